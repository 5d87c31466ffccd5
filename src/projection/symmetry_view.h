#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "geometry/projection_frame.h"
#include "model/inputs.h"
#include "projection/symmetry_elements.h"

namespace kyrenite {

// An axis's glyph where the map shows it.
struct PlacedAxis {
  MapPoint p;        // map units
  double angle = 0;  // radians, counter-clockwise on the map: where a vertex or a lens's tip points
  std::size_t axis = 0;  // in SymmetryElements::axes
};

// The unit Cartesian direction a glyph points to along the sphere: the nearest other axis whose
// glyph has more than two folds, else the nearest two-fold, the one with the larger indices on a
// tie (which keeps the squares of cubic and tetragonal groups square to a and b); without other
// axes [0 0 1], or [1 1 0] for an axis along c. The reference is a line; an end takes the side
// nearer to it.
Vec3 glyph_reference(const SymmetryElements& elements, std::size_t axis, const Basis& real);

// Each axis at the end the hemisphere shows (one end for upper and both, the lower end for
// lower), both ends of an axis on the primitive.
std::vector<PlacedAxis> place_axes(const SymmetryElements& elements, const ViewFrame& frame,
                                   ProjectionKind kind, Hemisphere hemisphere);

// The half of the great circle of a mirror with unit view-frame normal that the hemisphere
// shows, as segments + 1 map points from the primitive round to the primitive; the whole
// primitive when the normal is the projection axis.
std::vector<MapPoint> mirror_trace(const Vec3& view_normal, ProjectionKind kind,
                                   Hemisphere hemisphere, int segments);

// The axis whose glyph is within `reach` map units of p, the nearest; or the mirror whose trace
// passes within reach. Nothing when neither.
struct ElementAt {
  std::optional<std::size_t> axis;
  std::optional<std::size_t> mirror;
};
ElementAt symmetry_element_at(const SymmetryElements& elements, const ViewFrame& frame,
                              ProjectionKind kind, Hemisphere hemisphere, const MapPoint& p,
                              double reach);

}  // namespace kyrenite
