#pragma once

#include "model/state.h"

namespace kyrenite {

void calc_real_basis(State& s);
void calc_reci_basis(State& s);

}  // namespace kyrenite
