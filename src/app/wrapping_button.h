#pragma once

#include <QPushButton>

namespace kyrenite {

// A command button whose caption wraps onto further lines when it is wider than the button.
class WrappingButton : public QPushButton {
  Q_OBJECT
 public:
  WrappingButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kyrenite
