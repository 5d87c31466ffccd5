#pragma once

#include <optional>

#include "geometry/metric_cell.h"
#include "geometry/zone_law.h"

namespace kyrenite {

// One plane (h k l) or lattice direction [u v w] with whole-number indices.
struct IndexedVector {
  DirectionKind kind = DirectionKind::plane;
  Indices index{};
};

// What two marks have in common on the stereogram.
struct Measurement {
  double angle_deg = 0;
  // The zone [u v w] of two planes or the plane (h k l) of two directions; none when they are
  // parallel, and for a plane with a direction, which share no lattice zone in general.
  std::optional<Indices> common;
};

// None when either vector is zero.
std::optional<Measurement> measure(const MetricCell& cell, const IndexedVector& first,
                                   const IndexedVector& second);

}  // namespace kyrenite
