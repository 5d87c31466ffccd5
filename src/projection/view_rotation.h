#pragma once

#include "model/devices.h"
#include "model/state.h"

namespace kyrenite {

enum class Tilt { left, right, down, up };  // 左回転 "←", 右回転 "→", 下回転 "↓", 上回転 "↑"

enum class TiltResult {
  not_computed,    // no projection yet: nothing happened
  zero_indices,    // the rounded indices are all zero: refused, nothing changed
  invalid_inputs,  // the entered values fail check_inputs: refused, nothing changed
  done,            // ht, kt, lt, Coss, Sins set and the picture redrawn
};

// Tilts the projection direction by about 5 degrees and redraws. The caller writes ht, kt, lt
// into the boxes and refreshes the four-index display when the result is done.
TiltResult tilt_view(State& s, Devices& devices, Tilt tilt);

}  // namespace kyrenite
