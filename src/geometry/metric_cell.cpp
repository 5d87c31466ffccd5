#include "geometry/metric_cell.h"

#include <cmath>
#include <gemmi/unitcell.hpp>

namespace kyrenite {

std::optional<InputProblem> check_cell(const Cell& cell) {
  // Every other input keeps its start value, which the check accepts.
  ProjectionInputs inputs;
  inputs.cell = cell;
  return check_inputs(inputs);
}

MetricCell::MetricCell(const Cell& cell) {
  const gemmi::UnitCell unit(cell.a, cell.b, cell.c, cell.alpha, cell.beta, cell.gamma);
  orth_ = unit.orth.mat;
  frac_ = unit.frac.mat;
}

Vec3 MetricCell::cartesian(const LatticeVector& v) const {
  return v.kind == DirectionKind::plane ? frac_.left_multiply(v.index) : orth_.multiply(v.index);
}

namespace {

// Normalised through hypot and divided component by component, so that neither a huge nor a tiny
// vector overflows.
std::optional<Vec3> unit_vector(const Vec3& v) {
  const double length = std::hypot(v.x, v.y, v.z);
  if (!(length > 0) || !std::isfinite(length)) return std::nullopt;
  return Vec3(v.x / length, v.y / length, v.z / length);
}

}  // namespace

std::optional<double> MetricCell::angle_deg(const LatticeVector& first,
                                            const LatticeVector& second) const {
  const auto u = unit_vector(cartesian(first));
  const auto v = unit_vector(cartesian(second));
  if (!u || !v) return std::nullopt;
  // atan2 keeps full precision near 0 and 180 degrees, where acos of the dot product loses it.
  return gemmi::deg(std::atan2(u->cross(*v).length(), u->dot(*v)));
}

std::optional<double> MetricCell::d_spacing(const Vec3& hkl) const {
  const Vec3 normal = cartesian({DirectionKind::plane, hkl});
  const double length = std::hypot(normal.x, normal.y, normal.z);
  if (!(length > 0)) return std::nullopt;
  return 1 / length;
}

double MetricCell::length(const Vec3& uvw) const {
  const Vec3 direction = cartesian({DirectionKind::axis, uvw});
  return std::hypot(direction.x, direction.y, direction.z);
}

}  // namespace kyrenite
