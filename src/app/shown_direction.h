#pragma once

#include <QObject>

#include "app/core_for_qt.h"

namespace kyrenite {

class StereogramForm;

// The projection direction as the boxes h, k, l show it, and the moves between orientations:
// a direction turned by hand stays exact in the state and is shown rounded.
class ShownDirection : public QObject {
  Q_OBJECT
 public:
  // Reaches the state as held: it runs inside the confirmation of typed values.
  ShownDirection(StereogramForm& window, WindowState& held);

  // The direction as the boxes show it: rounded to four decimals while it comes
  // from a drag.
  Vec3 shown() const;
  // Writes the shown direction into h, k, l.
  void write_boxes();
  // Goes to an orientation and redraws; the boxes show its direction.
  void show_orientation(const ViewOrientation& orientation);
  // Typing or stepping an index starts from what the boxes show, not from a drag's exact value.
  void settle();
  // The direction in force becomes the one 元の向き returns to.
  void take_as_home();

 private:
  StereogramForm& window_;
  WindowState& state_;
};

}  // namespace kyrenite
