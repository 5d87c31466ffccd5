/*
 * Solves v = x a + y b + z c by Cramer's rule, each coefficient a triple product with one basis
 * vector replaced by v.
 */
#include "geometry/direction_indices.h"

#include "geometry/vector_functions.h"

namespace kyrenite {

namespace {

// A degenerate basis gives zero here, so the coefficients come out infinite or NaN.
double basis_determinant(const Basis& m) { return determinant(m.a, m.b, m.c); }

}  // namespace

double coef_a(const Basis& m, const Vec3& v) {
  return determinant(v, m.b, m.c) / basis_determinant(m);
}

double coef_b(const Basis& m, const Vec3& v) {
  return determinant(m.a, v, m.c) / basis_determinant(m);
}

double coef_c(const Basis& m, const Vec3& v) {
  return determinant(m.a, m.b, v) / basis_determinant(m);
}

}  // namespace kyrenite
