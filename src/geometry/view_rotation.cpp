#include "geometry/view_rotation.h"

#include <cmath>

#include "geometry/direction_indices.h"

namespace kyrenite {
namespace {

// tan of a little over 5 degrees: the size of one tilt step
constexpr double kStep = 0.0875;

struct TiltRow {
  Vec3 tilted;      // the new projection direction, in the current view frame
  bool unit;        // only "↑" normalises its direction
  Vec3 kept;        // the screen axis whose crystal direction keeps its place
  bool kept_is_up;  // up: the kept direction ends straight up, otherwise straight right
};

TiltRow row_for(Tilt tilt) {
  switch (tilt) {
    case Tilt::left:
      return {{-1, 0, kStep}, false, {0, 1, 0}, true};
    case Tilt::right:
      return {{-1, 0, -kStep}, false, {0, 1, 0}, true};
    case Tilt::down:
      return {{-1, kStep, 0}, false, {0, 0, 1}, false};
    case Tilt::up:
      break;
  }
  return {{-1, -kStep, 0}, true, {0, 0, 1}, false};
}

Vec3 coefficients(const Basis& turned, const Vec3& v) {
  return {coef_a(turned, v), coef_b(turned, v), coef_c(turned, v)};
}

bool all_finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TiltOutcome refused(TiltOutcome::Refusal why, std::optional<InputProblem> problem = {}) {
  TiltOutcome outcome;
  outcome.refusal = why;
  outcome.problem = std::move(problem);
  return outcome;
}

}  // namespace

double round_hundredths(double v) { return std::nearbyint(100 * v) / 100; }

TiltOutcome tilt_view(const ProjectionInputs& inputs, const ViewFrame& frame, Tilt tilt) {
  using Refusal = TiltOutcome::Refusal;
  if (auto problem = check_inputs(inputs)) return refused(Refusal::invalid_inputs, problem);

  // The kind chosen now names the basis the indices are read on.
  const bool plane = inputs.direction_kind == DirectionKind::plane;
  const Basis& turned = plane ? frame.turned_reciprocal : frame.turned_real;
  const Basis& unturned = plane ? frame.reciprocal : frame.real;

  const TiltRow row = row_for(tilt);
  Vec3 t = row.tilted;
  if (row.unit) {
    const double len = std::sqrt(1 + kStep * kStep);
    t = {t.x / len, t.y / len, t.z / len};
  }
  const Vec3 raw = coefficients(turned, t);
  const Vec3 hkl{round_hundredths(raw.x), round_hundredths(raw.y), round_hundredths(raw.z)};
  if (!all_finite(hkl) || (hkl.x == 0 && hkl.y == 0 && hkl.z == 0)) {
    return refused(Refusal::zero_indices);
  }

  // What was seen along the kept axis, as a crystal direction.
  const Vec3 c = coefficients(turned, row.kept);
  const Vec3 w = unturned.combine(c.x, c.y, c.z);

  ProjectionInputs tilted = inputs;
  tilted.direction = hkl;
  if (auto problem = check_inputs(tilted)) return refused(Refusal::invalid_inputs, problem);
  const Rotation rotation = calc_rotation_matrix(projection_direction(frame.incident(), hkl));
  const Vec3 turned_w = rotation.CS.multiply(w);
  const double y = turned_w.y;
  const double z = turned_w.z;
  const double rho = std::sqrt(y * y + z * z);
  // The kept direction along the new projection direction would leave the turn undefined.
  if (!(rho > 0) || !std::isfinite(rho)) return refused(Refusal::zero_indices);

  TiltOutcome outcome;
  outcome.direction = hkl;
  outcome.turn = {row.kept_is_up ? y / rho : z / rho, row.kept_is_up ? z / rho : -y / rho};
  return outcome;
}

}  // namespace kyrenite
