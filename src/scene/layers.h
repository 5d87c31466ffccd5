#pragma once

#include "model/inputs.h"
#include "model/tables.h"
#include "projection/plot_coordinates.h"

namespace kyrenite {

// The layers the canvas and the printed page are made of, each drawn in its role from the tables
// of a recompute; the net and the zone traces are drawn by their own modules.

// The marks of the table shown, poles or axes, each with its label in the surface's font.
void draw_marks(const Target& target, const Tables& tables, const ProjectionInputs& inputs);

// The primitive circle of `radius` twips round the map's centre.
void draw_primitive(const Target& target, double radius);

// The small circle that marks the map's centre.
void draw_centre(const Target& target);

}  // namespace kyrenite
