#pragma once

#include <QPushButton>

namespace kyrenite {

// A command button whose caption wraps onto further lines when it is wider than the button:
// between words where it can, anywhere in a word too long for a line.
class WrappingButton : public QPushButton {
  Q_OBJECT
 public:
  WrappingButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kyrenite
