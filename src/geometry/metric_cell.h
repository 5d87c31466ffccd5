#pragma once

#include <optional>

#include "geometry/input_check.h"
#include "model/inputs.h"
#include "model/vec.h"

namespace kyrenite {

// The input check's verdict on the cell alone, so a measurement refuses exactly the cells the
// picture refuses.
std::optional<InputProblem> check_cell(const Cell& cell);

// A plane normal (h k l) or a lattice direction [u v w]. The indices may be fractional, as a typed
// projection direction may be.
struct LatticeVector {
  DirectionKind kind = DirectionKind::plane;
  Vec3 index;
};

// The metric of a cell, with the true pi: these are measurements, not drawings. Build it only from
// a cell check_cell accepts.
class MetricCell {
 public:
  explicit MetricCell(const Cell& cell);

  // h a* + k b* + l c* for a plane, u a + v b + w c for a direction, in one Cartesian frame.
  Vec3 cartesian(const LatticeVector& v) const;

  // 0 ... 180 degrees between the two vectors: plane normals, directions, or a plane normal and a
  // direction. None when either is the zero vector.
  std::optional<double> angle_deg(const LatticeVector& first, const LatticeVector& second) const;

  // The spacing of the planes (h k l), in the cell's length unit. None for (0 0 0).
  std::optional<double> d_spacing(const Vec3& hkl) const;

  // The length of [u v w], in the cell's length unit.
  double length(const Vec3& uvw) const;

 private:
  Mat33 orth_;  // columns a, b, c
  Mat33 frac_;  // rows a*, b*, c*
};

}  // namespace kyrenite
