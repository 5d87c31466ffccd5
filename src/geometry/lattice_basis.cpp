#include "geometry/lattice_basis.h"

#include <cmath>

#include "geometry/vector_functions.h"

namespace kyrenite {

double cell_radicand(const Cell& cell) {
  const double ca = d_cos(cell.alphat), cb = d_cos(cell.betat), cg = d_cos(cell.gammat);
  const double sg = d_sin(cell.gammat);
  return sg * sg - cb * cb - ca * ca + 2 * ca * cb * cg;
}

Basis calc_real_basis(const Cell& cell) {
  const double sg = d_sin(cell.gammat);
  return {
      {cell.at, 0, 0},
      {zero_adj(cell.bt * d_cos(cell.gammat)), zero_adj(cell.bt * d_sin(cell.gammat)), 0},
      {zero_adj(cell.ct * d_cos(cell.betat)),
       zero_adj((cell.ct * (d_cos(cell.alphat) - d_cos(cell.betat) * d_cos(cell.gammat))) / sg),
       zero_adj((cell.ct * std::sqrt(cell_radicand(cell))) / sg)},
  };
}

double cell_volume(const Basis& real) { return real.a.dot(real.b.cross(real.c)); }

Basis calc_reci_basis(const Basis& real) {
  const double V = cell_volume(real);
  return {divided(real.b.cross(real.c), V), divided(real.c.cross(real.a), V),
          divided(real.a.cross(real.b), V)};
}

}  // namespace kyrenite
