#pragma once

#include <vector>

#include "geometry/lattice_basis.h"
#include "model/vec.h"

namespace kyrenite {

// Point-group operations W on fractional coordinates as rotations R = O W O⁻¹ of the Cartesian
// crystal frame, O having the real basis vectors as its columns.
std::vector<Mat33> cartesian_operations(const std::vector<Mat33>& fractional, const Basis& real);

}  // namespace kyrenite
