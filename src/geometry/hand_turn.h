#pragma once

#include <optional>

#include "geometry/projection_frame.h"
#include "model/inputs.h"
#include "model/vec.h"

namespace kyrenite {

// An orientation of the view at full precision: projection indices, unrounded, and in-plane turn.
struct Orientation {
  Vec3 direction;
  Turn turn;
};

// The whole turn from the crystal's Cartesian frame into the view: rows towards the viewer, up,
// right.
Mat33 view_matrix(const Rotation& rotation, const Turn& turn);

// The projection indices on `basis` and the in-plane turn whose frame is `view` (rows as
// view_matrix gives them); nothing when the basis is degenerate.
std::optional<Orientation> view_from_matrix(const Basis& basis, const Mat33& view);

// A trackball turn of the view in `frame`: `right_degrees` about the screen's vertical axis (the
// picture's content moves right), `down_degrees` about its horizontal axis (content moves down).
// The new direction is given as coefficients on the basis of `kind`; nothing when that basis is
// degenerate.
std::optional<Orientation> turn_by_hand(const ViewFrame& frame, DirectionKind kind,
                                        double right_degrees, double down_degrees);

// The same turn applied to one vector given in the view frame.
Vec3 turn_view_vector(const Vec3& v, double right_degrees, double down_degrees);

}  // namespace kyrenite
