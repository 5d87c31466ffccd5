#pragma once

#include "model/state.h"

namespace kyrenite {

void calc_real_basis(State& s);
void calc_reci_basis(State& s);

// 1 - cos²α - cos²β - cos²γ + 2 cosα cosβ cosγ as the real basis evaluates it: negative when the
// three angles cannot meet in a cell.
double cell_radicand(const State& s);

// a · (b × c) of the working real basis, the scale of the reciprocal basis.
double cell_volume(const State& s);

}  // namespace kyrenite
