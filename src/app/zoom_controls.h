#pragma once

#include <QObject>

namespace kyrenite {

class StereogramForm;

// View ▸ Zoom in (Ctrl++), Zoom out (Ctrl+-) and Whole picture (Ctrl+0): the canvas magnified
// about the pointer when it is over the canvas, else about the canvas's middle. The wheel zooms
// in the canvas itself.
class ZoomControls : public QObject {
  Q_OBJECT
 public:
  explicit ZoomControls(StereogramForm& window);

 private:
  void zoom_by(double factor);

  StereogramForm& window_;
};

}  // namespace kyrenite
