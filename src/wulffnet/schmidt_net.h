#pragma once

#include "model/inputs.h"
#include "model/net_style.h"
#include "projection/plot_coordinates.h"

namespace kyrenite {

// The equal-area net of the style: meridians and parallels as chains of points a degree apart,
// in the Wulff net's pens and intervals.
void draw_schmidt_net(const NetStyle& style, const Target& target);

// The net that belongs to the projection: Wulff for equal-angle, Schmidt for equal-area.
void draw_net(ProjectionKind projection, const NetStyle& style, double limit_r,
              const Target& target);

}  // namespace kyrenite
