#include "geometry/hand_turn.h"

#include <cmath>

#include "geometry/direction_indices.h"
#include "geometry/vector_functions.h"

namespace kyrenite {
namespace {

// The drag's turn in the view frame: first about the up axis, then about the right axis.
Mat33 drag_matrix(double right_degrees, double down_degrees) {
  const double cr = d_cos(right_degrees), sr = d_sin(right_degrees);
  const double cd = d_cos(down_degrees), sd = d_sin(down_degrees);
  // The centre of the picture is (-1, 0, 0). Content moving right takes it towards +right,
  // content moving down towards -up.
  const Mat33 about_up(cr, 0, sr,  //
                       0, 1, 0,    //
                       -sr, 0, cr);
  const Mat33 about_right(cd, -sd, 0,  //
                          sd, cd, 0,   //
                          0, 0, 1);
  return about_right.multiply(about_up);
}

bool finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Mat33 view_matrix(const Rotation& rotation, const Turn& turn) {
  const Mat33 in_plane(1, 0, 0,                //
                       0, turn.cos, turn.sin,  //
                       0, -turn.sin, turn.cos);
  return in_plane.multiply(rotation.CS);
}

Vec3 turn_view_vector(const Vec3& v, double right_degrees, double down_degrees) {
  return drag_matrix(right_degrees, down_degrees).multiply(v);
}

std::optional<Orientation> view_from_matrix(const Basis& basis, const Mat33& view) {
  // The projection direction points away from the viewer.
  const Vec3 towards = view.row_copy(0);
  const Vec3 along{-towards.x, -towards.y, -towards.z};
  const Vec3 hkl{coef_a(basis, along), coef_b(basis, along), coef_c(basis, along)};
  if (!finite(hkl) || (hkl.x == 0 && hkl.y == 0 && hkl.z == 0)) return std::nullopt;

  // The frame the pipeline will build from these indices differs from the wanted one only by an
  // in-plane turn; that turn is read off the up axes.
  const Rotation rebuilt = calc_rotation_matrix(projection_direction(basis, hkl));
  const Vec3 up = view.row_copy(1);
  double c = up.dot(rebuilt.CS.row_copy(1));
  double s = up.dot(rebuilt.CS.row_copy(2));
  const double length = std::sqrt(c * c + s * s);
  if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
  c /= length;
  s /= length;
  return Orientation{hkl, Turn{c, s}};
}

std::optional<Orientation> turn_by_hand(const ViewFrame& frame, DirectionKind kind,
                                        double right_degrees, double down_degrees) {
  const Mat33 turned =
      drag_matrix(right_degrees, down_degrees).multiply(view_matrix(frame.rotation, frame.turn));
  return view_from_matrix(kind == DirectionKind::plane ? frame.reciprocal : frame.real, turned);
}

}  // namespace kyrenite
