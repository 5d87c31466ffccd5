/*
 * Builds a cell's Cartesian real basis from its lengths and angles, and the reciprocal basis from
 * it through cross products divided by the volume. cell_radicand is the term under the square root
 * that gives c's z component.
 */
#include "geometry/lattice_basis.h"

#include <cmath>

#include "geometry/vector_functions.h"

namespace kyrenite {

double cell_radicand(const Cell& cell) {
  const double ca = d_cos(cell.alpha), cb = d_cos(cell.beta), cg = d_cos(cell.gamma);
  const double sg = d_sin(cell.gamma);
  // Uses sin²γ in place of 1 − cos²γ, the same form the z component of c is scaled by.
  return sg * sg - cb * cb - ca * ca + 2 * ca * cb * cg;
}

Basis calc_real_basis(const Cell& cell) {
  const double sg = d_sin(cell.gamma);
  return {
      {cell.a, 0, 0},
      {zero_adj(cell.b * d_cos(cell.gamma)), zero_adj(cell.b * d_sin(cell.gamma)), 0},
      {zero_adj(cell.c * d_cos(cell.beta)),
       zero_adj((cell.c * (d_cos(cell.alpha) - d_cos(cell.beta) * d_cos(cell.gamma))) / sg),
       zero_adj((cell.c * std::sqrt(cell_radicand(cell))) / sg)},
  };
}

double cell_volume(const Basis& real) { return real.a.dot(real.b.cross(real.c)); }

Basis calc_reci_basis(const Basis& real) {
  const double V = cell_volume(real);
  return {divided(real.b.cross(real.c), V), divided(real.c.cross(real.a), V),
          divided(real.a.cross(real.b), V)};
}

}  // namespace kyrenite
