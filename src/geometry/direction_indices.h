#pragma once

#include "geometry/lattice_basis.h"
#include "model/vec.h"

namespace kyrenite {

// The coefficients of v on a basis (Cramer's rule), one function each as the tilt reads them.
double coef_a(const Basis& basis, const Vec3& v);
double coef_b(const Basis& basis, const Vec3& v);
double coef_c(const Basis& basis, const Vec3& v);

}  // namespace kyrenite
