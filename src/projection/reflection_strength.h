#pragma once

#include <vector>

#include "model/inputs.h"
#include "model/surface.h"
#include "model/tables.h"

namespace kyrenite {

// |F| of each pole over the strongest pole's, in table order; empty when the inputs carry no
// structure factors. An extinct reflection has strength 0.
std::vector<double> pole_strengths(const ProjectionInputs& inputs,
                                   const std::vector<TableEntry>& poles);

// Leaves out the poles weaker than inputs.min_intensity of the strongest; nothing without
// structure factors or a fraction.
void drop_weak_poles(const ProjectionInputs& inputs, std::vector<TableEntry>& poles);

// Whether a pole of this strength is extinct: below kExtinctFraction of F(0 0 0).
bool is_extinct_pole(const ProjectionInputs& inputs, const TableEntry& pole);

// A reflection's mark: a filled disc whose area is proportional to its strength, so that a
// stronger reflection never has the smaller mark, with a floor that keeps the weakest visible.
double strength_radius(double strength);
void draw_strength_mark(Surface& dev, double X, double Y, double strength);
// An extinct reflection's mark: a faint open circle.
void draw_ghost_mark(Surface& dev, double X, double Y);

}  // namespace kyrenite
