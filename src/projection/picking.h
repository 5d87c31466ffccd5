#pragma once

#include "model/devices.h"
#include "model/state.h"

namespace kyrenite {

// Mouse-down on the canvas at (x, y) twips: picks a listed zone axis or a free point and marks it.
void pick_on_canvas(State& s, Devices& devices, double x, double y);

// "▲": turns the picture in its plane so that the picked point stands at the top.
void turn_to_picked(State& s, Devices& devices);

}  // namespace kyrenite
