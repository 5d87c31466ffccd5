/*
 * Declares the pole step of calc_and_draw.
 */
#pragma once

#include "model/devices.h"
#include "model/state.h"

namespace kyrenite {

void plot_plane_poles(State& s, Devices& devices);

}  // namespace kyrenite
