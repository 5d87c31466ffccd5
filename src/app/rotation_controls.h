#pragma once

#include "app/core_for_qt.h"

#include <QObject>

#include "geometry/view_rotation.h"

namespace kyrenite {

class CanvasWidget;
class Form1Stereo;

// The four tilt buttons 左回転, 右回転, 下回転, 上回転, and the arrow keys on the focused canvas.
class RotationControls : public QObject {
  Q_OBJECT
 public:
  explicit RotationControls(Form1Stereo& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void on_tilt(Tilt tilt);

  Form1Stereo& window_;
  // Kept apart from the window: key events may still arrive while the window is being destroyed.
  CanvasWidget* canvas_;
};

}  // namespace kyrenite
