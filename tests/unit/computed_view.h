#pragma once

#include "model/devices.h"
#include "model/display_list.h"
#include "model/state.h"
#include "projection/pipeline.h"

namespace kyrenite {

// A state with its canvas and window surfaces, ready to be computed once.
struct ComputedView {
  State s;
  DisplayList canvas{9255, 8295};
  DisplayList window{10275, 12115};
  Devices devices{&canvas, &window, nullptr};

  void compute() { calc_and_draw(s, devices); }
};

}  // namespace kyrenite
