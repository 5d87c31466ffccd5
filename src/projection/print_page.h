#pragma once

#include "model/devices.h"
#include "model/state.h"

namespace kyrenite {

// Draws the printed page on devices.printer from the tables of the last recompute, ends the
// document and leaves out_mode at "ds".
void print_projection(State& s, Devices& devices);

}  // namespace kyrenite
