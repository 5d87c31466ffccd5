#include "geometry/holder_tilt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kyrenite {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The right-handed turn by `degrees` about the unit vector n (Rodrigues' formula).
Mat33 turn_about(const Vec3& n, double degrees) {
  const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree), t = 1 - c;
  return Mat33(t * n.x * n.x + c, t * n.x * n.y - s * n.z, t * n.x * n.z + s * n.y,
               t * n.x * n.y + s * n.z, t * n.y * n.y + c, t * n.y * n.z - s * n.x,
               t * n.x * n.z - s * n.y, t * n.y * n.z + s * n.x, t * n.z * n.z + c);
}

Vec3 alpha_axis(const HolderSettings& holder) {
  const double a = holder.alpha_axis_deg * kDegree;
  return {std::cos(a), std::sin(a), 0};
}

// The β axis at α = 0: the α axis turned a quarter turn towards Y.
Vec3 beta_axis(const HolderSettings& holder) {
  const double a = holder.alpha_axis_deg * kDegree;
  return {-std::sin(a), std::cos(a), 0};
}

double sense(bool flipped) { return flipped ? -1.0 : 1.0; }

bool within(const HolderSettings& holder, const HolderTilt& tilt) {
  return std::fabs(tilt.alpha_deg) <= holder.alpha_limit_deg &&
         std::fabs(tilt.beta_deg) <= holder.beta_limit_deg;
}

// With x along the α axis, y along the β axis and z towards the viewer, R_b(β) takes s into the
// plane x = 0 and R_a(α) then takes it onto z.
HolderTilt centring(const HolderSettings& holder, const Vec3& s) {
  const double x = s.dot(alpha_axis(holder)), y = s.dot(beta_axis(holder)), z = s.z;
  const double beta = std::atan2(-x, z) / kDegree;
  const double alpha = std::atan2(y, std::sqrt(x * x + z * z)) / kDegree;
  return {sense(holder.alpha_flipped) * alpha, sense(holder.beta_flipped) * beta};
}

}  // namespace

Mat33 holder_rotation(const HolderSettings& holder, const HolderTilt& tilt) {
  const Mat33 ra = turn_about(alpha_axis(holder), sense(holder.alpha_flipped) * tilt.alpha_deg);
  const Mat33 rb = turn_about(beta_axis(holder), sense(holder.beta_flipped) * tilt.beta_deg);
  return ra.multiply(rb);
}

Mat33 tilted_orientation(const Mat33& g, const HolderSettings& holder, const HolderTilt& tilt) {
  return g.multiply(holder_rotation(holder, tilt).transpose());
}

double largest_tilt(const HolderTilt& tilt) {
  return std::max(std::fabs(tilt.alpha_deg), std::fabs(tilt.beta_deg));
}

std::optional<TiltSolution> tilt_to_centre(const HolderSettings& holder, const Vec3& s) {
  if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z)) return std::nullopt;
  if (s.x == 0 && s.y == 0 && s.z == 0) return std::nullopt;
  const TiltSolution as_given{centring(holder, s), within(holder, centring(holder, s)), false};
  const TiltSolution reversed{centring(holder, -s), within(holder, centring(holder, -s)), true};
  if (as_given.reachable != reversed.reachable) return as_given.reachable ? as_given : reversed;
  return largest_tilt(reversed.tilt) < largest_tilt(as_given.tilt) ? reversed : as_given;
}

}  // namespace kyrenite
