#include "projection/stereographic.h"

#include <cmath>

#include "geometry/vector_functions.h"
#include "model/constants.h"

namespace kyrenite {
namespace {

constexpr double kMinLength = 0.00001;
constexpr double kFarSideCosine = 0.01;
// The input is already in the view frame, so the projection axis is its first axis.
const Vec3 kAxis{1, 0, 0};

}  // namespace

std::optional<Vec3> calc_projected_r_point(const Vec3& rec) {
  // Half of all directions lie on the far side; those clearly beyond the cut-off are known
  // without the root and the division. Near the cut-off the exact test below decides.
  const double r2 = rec.x * rec.x + rec.y * rec.y + rec.z * rec.z;
  constexpr double kClearlyFar = kFarSideCosine * (1 + 1e-6);
  if (rec.x > 0 && std::isfinite(r2) && rec.x * rec.x >= kClearlyFar * kClearlyFar * r2) {
    return std::nullopt;
  }
  const double r = std::sqrt(r2);
  if (r < kMinLength) return std::nullopt;
  const double c = (kAxis.x * rec.x + kAxis.y * rec.y + kAxis.z * rec.z) / r;
  if (c >= kFarSideCosine) return std::nullopt;

  const double d1 = rec.x / r - kAxis.x;
  const double d2 = rec.y / r - kAxis.y;
  const double d3 = rec.z / r - kAxis.z;
  const Vec3 p{-kPrimitiveRadius * kAxis.x, -kPrimitiveRadius * kAxis.y,
               -kPrimitiveRadius * kAxis.z};
  const double rhs = kPrimitiveRadius * kPrimitiveRadius;

  // Cramer's rule: X parallel to d (two rows of X x d = 0) and on the tangent plane at P.
  const double D = determinant({d2, -d1, 0}, {-d3, 0, d1}, p);
  const double Dx = determinant({0, -d1, 0}, {0, 0, d1}, {rhs, p.y, p.z});
  const double Dy = determinant({d2, 0, 0}, {-d3, 0, d1}, {p.x, rhs, p.z});
  const double Dz = determinant({d2, -d1, 0}, {-d3, 0, 0}, {p.x, p.y, rhs});
  return Vec3{Dx / D - p.x, Dy / D - p.y, Dz / D - p.z};
}

}  // namespace kyrenite
