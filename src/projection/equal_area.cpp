#include "projection/equal_area.h"

#include <cmath>

#include "model/constants.h"

namespace kyrenite {
namespace {

constexpr double kMinLength = 0.00001;
constexpr double kFarSideCosine = 0.01;

}  // namespace

std::optional<Vec3> calc_equal_area_point(const Vec3& rec) {
  const double r = std::sqrt(rec.x * rec.x + rec.y * rec.y + rec.z * rec.z);
  if (r < kMinLength) return std::nullopt;
  const double c = rec.x / r;
  if (c >= kFarSideCosine) return std::nullopt;
  // |u⊥| = √(1 − c²), so u⊥/√(1 − c) has length √(1 + c) = √2·sin(θ/2), with cos θ = −c.
  const double scale = kPrimitiveRadius / (r * std::sqrt(1 - c));
  return Vec3{0, rec.y * scale, rec.z * scale};
}

}  // namespace kyrenite
