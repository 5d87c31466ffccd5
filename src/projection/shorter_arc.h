#pragma once

#include "model/surface.h"

namespace kyrenite {

// Draws, of the two arcs of the circle between the directions a1 and a2 (radians, 0 up to 2π,
// counter-clockwise as seen), the one shorter than a half-turn.
void draw_shorter_arc(Surface& dev, double xc, double yc, double r, double a1, double a2);

}  // namespace kyrenite
