#pragma once

#include <vector>

#include "geometry/lattice_basis.h"
#include "model/vec.h"

namespace kyrenite {

// Operations W on fractional coordinates as rotations R = O W O⁻¹ of Cartesian vectors, O the
// real basis as columns.
std::vector<Mat33> cartesian_operations(const std::vector<Mat33>& fractional, const Basis& real);

}  // namespace kyrenite
