/*
 * Builds the real basis from gemmi's orthogonalisation matrix, whose three columns are the a, b
 * and c vectors.
 */
#include "geometry/crystal_frame.h"

#include <gemmi/unitcell.hpp>

namespace kyrenite {

Basis crystal_frame_basis(const Cell& cell) {
  const gemmi::UnitCell unit(cell.a, cell.b, cell.c, cell.alpha, cell.beta, cell.gamma);
  const Mat33& o = unit.orth.mat;
  return {o.column_copy(0), o.column_copy(1), o.column_copy(2)};
}

}  // namespace kyrenite
