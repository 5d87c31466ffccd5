#pragma once

#include "model/tables.h"
#include "projection/plot_coordinates.h"

namespace kyrenite {

// Draws the great circle of every listed zone through its poles, as an arc or, when its radius on
// the target exceeds limit_r, as a chain of lines.
void draw_zone_traces(const Tables& tables, bool hexagonal, double limit_r, const Target& target);

// The same in the chosen projection and hemisphere. In equal-area a trace is a chain of points
// along the great circle; a lower zone is traced through its lower poles, and where both
// hemispheres are drawn its trace is dashed.
void draw_zone_traces(const Tables& tables, bool hexagonal, double limit_r, const Target& target,
                      ProjectionKind projection, Hemisphere hemisphere);

}  // namespace kyrenite
