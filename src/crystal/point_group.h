#pragma once

#include <string>
#include <vector>

#include "model/cell.h"
#include "model/vec.h"

namespace gemmi {
struct SpaceGroup;
}

namespace kyrenite {

// The point group of a crystal as operations W on fractional coordinates (x' = W x), each with
// integer entries, the identity first. A direction [u v w] goes to W [u v w]; a plane (h k l), a
// row, to (h k l) W⁻¹.
struct PointGroup {
  std::string symbol;         // Hermann–Mauguin: "m-3m", "6/mmm", "-43m"
  std::string laue_class;     // the point group with the inversion added
  bool from_lattice = false;  // no space group was given: the lattice's own symmetry
  std::vector<Mat33> operations;
};

// The point group of a space group in the cell's setting; without one (null), the holohedry of
// the cell: every integer W that keeps its metric, found to a relative 1e-5 so that a cell typed
// to five figures still counts as cubic or hexagonal.
PointGroup point_group_of(const gemmi::SpaceGroup* group, const Cell& cell);

// The holohedry of the cell alone.
PointGroup lattice_point_group(const Cell& cell);

// The operations of determinant +1: the rotations that variants and misorientations run over.
std::vector<Mat33> proper_operations(const PointGroup& group);

// Whether the group holds the inversion.
bool has_inversion(const PointGroup& group);

}  // namespace kyrenite
