#pragma once

#include "geometry/lattice_basis.h"
#include "model/cell.h"

namespace kyrenite {

// The real basis on the Cartesian crystal frame (x ∥ a, z ∥ c*) with the true pi: relationships,
// symmetry and misorientations are measurements, and a hexagonal cell's symmetry operations are
// rotations only on an exact basis.
Basis crystal_frame_basis(const Cell& cell);

}  // namespace kyrenite
