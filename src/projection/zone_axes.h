/*
 * Declares the pass that rebuilds the zone-axis table and draws its zones.
 */
#pragma once

#include "model/devices.h"
#include "model/state.h"

namespace kyrenite {

void plot_zone_axes(State& s, Devices& devices);

}  // namespace kyrenite
