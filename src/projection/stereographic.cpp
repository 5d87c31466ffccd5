#include "projection/stereographic.h"

#include <cmath>

#include "geometry/vector_functions.h"

namespace kyrenite {
namespace {

constexpr double kSphereRadius = 100;
constexpr double kMinLength = 0.00001;
constexpr double kFarSideCosine = 0.01;

// The input is already in the view frame, so the projection axis is the first axis for the
// duration of the call; the caller's SL1..SL3 come back on every path.
class ProjectionAxisGuard {
 public:
  explicit ProjectionAxisGuard(State& s) : s_(s), saved_{s.SL1, s.SL2, s.SL3} {
    s_.SL1 = 1;
    s_.SL2 = 0;
    s_.SL3 = 0;
  }
  ~ProjectionAxisGuard() {
    s_.SL1 = saved_[0];
    s_.SL2 = saved_[1];
    s_.SL3 = saved_[2];
  }
  ProjectionAxisGuard(const ProjectionAxisGuard&) = delete;
  ProjectionAxisGuard& operator=(const ProjectionAxisGuard&) = delete;

 private:
  State& s_;
  double saved_[3];
};

}  // namespace

bool calc_projected_r_point(State& s, double rec_x, double rec_y, double rec_z) {
  const ProjectionAxisGuard axis(s);
  const double r = std::sqrt(rec_x * rec_x + rec_y * rec_y + rec_z * rec_z);
  if (r < kMinLength) return false;
  const double c = (s.SL1 * rec_x + s.SL2 * rec_y + s.SL3 * rec_z) / r;
  if (c >= kFarSideCosine) return false;

  const double d1 = rec_x / r - s.SL1;
  const double d2 = rec_y / r - s.SL2;
  const double d3 = rec_z / r - s.SL3;
  const double p1 = -kSphereRadius * s.SL1;
  const double p2 = -kSphereRadius * s.SL2;
  const double p3 = -kSphereRadius * s.SL3;
  const double rhs = kSphereRadius * kSphereRadius;

  // Cramer's rule: X parallel to d (two rows of X x d = 0) and on the tangent plane at P.
  const double D = determinant(d2, -d1, 0, -d3, 0, d1, p1, p2, p3);
  const double Dx = determinant(0, -d1, 0, 0, 0, d1, rhs, p2, p3);
  const double Dy = determinant(d2, 0, 0, -d3, 0, d1, p1, rhs, p3);
  const double Dz = determinant(d2, -d1, 0, -d3, 0, 0, p1, p2, rhs);
  s.prj_x = Dx / D - p1;
  s.prj_y = Dy / D - p2;
  s.prj_z = Dz / D - p3;
  return true;
}

}  // namespace kyrenite
