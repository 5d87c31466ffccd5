#pragma once

#include "model/inputs.h"
#include "projection/plot_coordinates.h"

namespace kyrenite {

// Palette numbers of the overlays.
inline constexpr int kSymmetryColor = 1;
inline constexpr int kFamilyColor = 13;

// With inputs.symmetry, the point group's mirrors as heavy great circles and its axes as their
// glyphs, with the group's symbol in the map's corner (saying when it is the lattice's own);
// with inputs.family, a ring round every member of the form. Nothing otherwise. The surface's pen,
// font and current point are left as they were found.
void draw_symmetry_overlay(const Target& target, const ProjectionInputs& inputs);

}  // namespace kyrenite
