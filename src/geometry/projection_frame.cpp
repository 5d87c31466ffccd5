#include "geometry/projection_frame.h"

#include <cmath>

#include "geometry/vector_functions.h"

namespace kyrenite {

Vec3 projection_direction(const State& s) {
  return {s.ht * s.xat + s.kt * s.xbt + s.lt * s.xct, s.ht * s.yat + s.kt * s.ybt + s.lt * s.yct,
          s.ht * s.zat + s.kt * s.zbt + s.lt * s.zct};
}

void calc_rotation_matrix(State& s) {
  const Vec3 d = projection_direction(s);
  const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  s.SL1 = -d.x / length;
  s.SL2 = -d.y / length;
  s.SL3 = -d.z / length;

  const double n = std::sqrt(s.SL1 * s.SL1 + s.SL2 * s.SL2 + s.SL3 * s.SL3);
  const double rho = std::sqrt(s.SL1 * s.SL1 + s.SL2 * s.SL2);
  const double cos_t = rho / n;
  const double sin_t = s.SL3 / n;
  // Looking along the crystal z axis leaves the azimuth free; take the x axis.
  const double sin_p = rho == 0 ? 0.0 : s.SL2 / rho;
  const double cos_p = rho == 0 ? 1.0 : s.SL1 / rho;

  s.CS11 = cos_p * cos_t;
  s.CS12 = cos_t * sin_p;
  s.CS13 = sin_t;
  s.CS21 = -sin_p;
  s.CS22 = cos_p;
  s.CS23 = 0;
  s.CS31 = -sin_t * cos_p;
  s.CS32 = -sin_p * sin_t;
  s.CS33 = cos_t;
}

Vec3 turn_into_view(const State& s, double vx, double vy, double vz) {
  const double x1 = rotax(s, vx, vy, vz);
  const double y1 = rotay(s, vx, vy, vz);
  const double z1 = rotaz(s, vx, vy, vz);
  return {x1, s.Coss * y1 + s.Sins * z1, s.Coss * z1 - s.Sins * y1};
}

}  // namespace kyrenite
