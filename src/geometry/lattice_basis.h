#pragma once

#include "model/inputs.h"
#include "model/vec.h"

namespace kyrenite {

// Three basis vectors in Cartesian coordinates.
struct Basis {
  Vec3 a, b, c;

  // i a + j b + k c.
  Vec3 combine(double i, double j, double k) const { return a * i + b * j + c * k; }
};

// a along x, b in the xy plane, c completing the cell; components below 0.00001 snap to 0.
Basis calc_real_basis(const Cell& cell);

// a* = b × c / V, b* = c × a / V, c* = a × b / V.
Basis calc_reci_basis(const Basis& real);

// 1 - cos²α - cos²β - cos²γ + 2 cosα cosβ cosγ as the real basis evaluates it: negative when the
// three angles cannot meet in a cell.
double cell_radicand(const Cell& cell);

// a · (b × c), the scale of the reciprocal basis.
double cell_volume(const Basis& real);

}  // namespace kyrenite
