#pragma once

#include "model/state.h"

namespace kyrenite {

// Projects a view-frame vector; true (and prj_x, prj_y, prj_z set) when it is on the shown side.
bool calc_projected_r_point(State& s, double rec_x, double rec_y, double rec_z);

}  // namespace kyrenite
