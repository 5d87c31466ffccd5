#pragma once

#include <QObject>

#include "app/core_for_qt.h"
#include "model/vec.h"

class QTimer;

namespace kyrenite {

class StereogramForm;

// Turning the crystal by dragging on the canvas, as a trackball: the canvas's width is 180
// degrees. Moves are gathered and drawn once per turn of the event loop, so the picture keeps up
// with the hand however fast the pointer reports.
class DragControls : public QObject {
  Q_OBJECT
 public:
  explicit DragControls(StereogramForm& window);

 private:
  void on_started();
  void on_dragged(double right_twips, double down_twips);
  void on_finished();
  void draw_frame();

  StereogramForm& window_;
  QTimer* frame_ = nullptr;
  double right_degrees_ = 0, down_degrees_ = 0;  // gathered since the last frame
  bool recorded_ = false;                        // the orientation left is in the history
  Vec3 pick_{-1, 0, 0};                          // the pick, carried with the crystal
};

}  // namespace kyrenite
