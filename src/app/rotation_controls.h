#pragma once

#include <QObject>

#include "app/core_for_qt.h"
#include "geometry/view_rotation.h"

namespace kyrenite {

class CanvasWidget;
class StereogramForm;

// The four tilt buttons 左回転, 右回転, 下回転, 上回転, and the arrow keys wherever the window has
// the keyboard and no text box is being edited.
class RotationControls : public QObject {
  Q_OBJECT
 public:
  explicit RotationControls(StereogramForm& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void on_tilt(Tilt tilt);

  StereogramForm& window_;
  // Compared by address only: key events may still arrive while the window is being destroyed.
  const QWidget* top_;
};

}  // namespace kyrenite
