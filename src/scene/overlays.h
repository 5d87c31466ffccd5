#pragma once

#include "geometry/projection_frame.h"
#include "model/inputs.h"
#include "model/tables.h"
#include "projection/plot_coordinates.h"
#include "projection/small_circle.h"

namespace kyrenite {

// Draws the pieces of a small circle on the target in the surface's pen; where both hemispheres
// are drawn, the far side's pieces dashed, as the traces are.
void draw_small_circle(const Target& target, const std::vector<CirclePiece>& pieces,
                       Hemisphere hemisphere);

// The cones (role cone) and the Kikuchi bands of the pole table's reflections (role kikuchi)
// that the inputs ask for, each small circle within a twip of the curve.
void draw_overlays(const Target& target, const ViewFrame& frame, const Tables& tables,
                   const ProjectionInputs& inputs);

}  // namespace kyrenite
