#pragma once

#include "model/devices.h"
#include "model/state.h"

namespace kyrenite {

// Recomputes the whole projection and redraws the canvas. The caller checks the inputs first
// (check_inputs) and shows the net button.
void calc_and_draw(State& s, Devices& devices);

}  // namespace kyrenite
