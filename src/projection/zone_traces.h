#pragma once

#include "model/devices.h"
#include "model/state.h"

namespace kyrenite {

void draw_zone_traces(State& s, Devices& devices);

}  // namespace kyrenite
