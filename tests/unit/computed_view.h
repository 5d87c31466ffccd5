#pragma once

#include "model/constants.h"
#include "model/display_list.h"
#include "model/inputs.h"
#include "model/net_style.h"
#include "scene/pipeline.h"
#include "support/report_surface.h"

namespace kyrenite {

// Inputs with their canvas and window surfaces and the projection last computed from them.
struct ComputedView {
  ProjectionInputs inputs;
  WulffNet net;
  double limit_r = 15000;
  DisplayList canvas{kCanvasWidth, kCanvasHeight};
  DisplayList window{kWindowWidth, kWindowHeight};
  Projection projection;

  void compute() {
    projection = calc_and_draw(inputs, net, limit_r, canvas);
    print_report(projection.report, window);
  }
};

}  // namespace kyrenite
