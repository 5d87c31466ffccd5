/*
 * Builds the frame a projection is drawn in: the real and reciprocal bases of the cell, the
 * rotation that puts the viewing direction on the first axis, and both bases carried into that
 * frame. build_view_frame calls the others in order, because the rotation needs the incident basis
 * and the turned bases need both the rotation and the turn.
 */
#include "geometry/projection_frame.h"

#include <cmath>

namespace kyrenite {

Vec3 projection_direction(const Basis& incident, const Vec3& hkl) {
  return incident.combine(hkl.x, hkl.y, hkl.z);
}

Rotation calc_rotation_matrix(const Vec3& d) {
  const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // SL is d reversed and scaled to unit length, so d = (0, 0, 2) gives SL = (0, 0, -1).
  const Vec3 SL{-d.x / length, -d.y / length, -d.z / length};

  const double n = std::sqrt(SL.x * SL.x + SL.y * SL.y + SL.z * SL.z);
  const double rho = std::sqrt(SL.x * SL.x + SL.y * SL.y);
  const double cos_t = rho / n;
  const double sin_t = SL.z / n;
  // Looking along the crystal z axis leaves the azimuth free; take the x axis.
  const double sin_p = rho == 0 ? 0.0 : SL.y / rho;
  const double cos_p = rho == 0 ? 1.0 : SL.x / rho;

  // The first row is SL itself, the second is the horizontal unit vector at right angles to it,
  // and the third completes the frame; for SL = (0, 0, -1) the rows are (0, 0, -1), (0, 1, 0) and
  // (1, 0, 0).
  return {SL, Mat33(cos_p * cos_t, cos_t * sin_p, sin_t,  //
                    -sin_p, cos_p, 0,                     //
                    -sin_t * cos_p, -sin_p * sin_t, cos_t)};
}

Vec3 turn_into_view(const Rotation& rotation, const Turn& turn, const Vec3& v) {
  const Vec3 r = rotation.CS.multiply(v);
  // The component along SL is kept, and y and z are turned in the screen plane by the stored
  // cosine and sine.
  return {r.x, turn.cos * r.y + turn.sin * r.z, turn.cos * r.z - turn.sin * r.y};
}

Basis turn_basis_into_view(const Rotation& rotation, const Turn& turn, const Basis& basis) {
  return {turn_into_view(rotation, turn, basis.a), turn_into_view(rotation, turn, basis.b),
          turn_into_view(rotation, turn, basis.c)};
}

ViewFrame build_view_frame(const ProjectionInputs& inputs) {
  ViewFrame frame;
  frame.real = calc_real_basis(inputs.cell);
  frame.reciprocal = calc_reci_basis(frame.real);
  frame.incident_kind = inputs.direction_kind;
  frame.rotation = calc_rotation_matrix(projection_direction(frame.incident(), inputs.direction));
  frame.turn = inputs.turn;
  frame.turned_reciprocal = turn_basis_into_view(frame.rotation, frame.turn, frame.reciprocal);
  frame.turned_real = turn_basis_into_view(frame.rotation, frame.turn, frame.real);
  return frame;
}

}  // namespace kyrenite
