/*
 * Measures the angle between two whole-number planes or directions through a MetricCell. When both
 * are the same kind, it also adds their common zone or plane from the zone law; a mixed pair
 * leaves that part empty.
 */
#include "geometry/measurement.h"

namespace kyrenite {
namespace {

LatticeVector lattice_vector(const IndexedVector& v) {
  return {v.kind, Vec3(static_cast<double>(v.index[0]), static_cast<double>(v.index[1]),
                       static_cast<double>(v.index[2]))};
}

}  // namespace

std::optional<Measurement> measure(const MetricCell& cell, const IndexedVector& first,
                                   const IndexedVector& second) {
  const auto angle = cell.angle_deg(lattice_vector(first), lattice_vector(second));
  if (!angle) return std::nullopt;
  Measurement m{*angle, std::nullopt};
  if (first.kind == second.kind) m.common = common_zone(first.index, second.index);
  return m;
}

}  // namespace kyrenite
