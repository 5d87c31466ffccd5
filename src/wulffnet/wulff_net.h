#pragma once

#include "model/devices.h"
#include "model/state.h"

namespace kyrenite {

void draw_wulff_net(State& s, Devices& devices);

}  // namespace kyrenite
