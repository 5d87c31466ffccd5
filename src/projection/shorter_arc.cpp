#include "projection/shorter_arc.h"

#include "model/constants.h"

namespace kyrenite {

void draw_shorter_arc(Surface& dev, double xc, double yc, double r, double a1, double a2) {
  // Arcs run counter-clockwise from start to end, so the order picks which of the two is drawn.
  const bool a1_first = a1 < a2 ? a2 - a1 < kDrawingPi : !(a1 - a2 < kDrawingPi);
  if (a1_first) {
    dev.Circle(xc, yc, r, a1, a2);
  } else {
    dev.Circle(xc, yc, r, a2, a1);
  }
}

}  // namespace kyrenite
