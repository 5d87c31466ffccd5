#pragma once

#include "geometry/projection_frame.h"
#include "model/inputs.h"
#include "model/net_style.h"
#include "model/surface.h"
#include "model/tables.h"

namespace kyrenite {

// One recompute: the frame it was seen in, the tables it filled and what it could not do.
struct Projection {
  ViewFrame frame;
  Tables tables;
  RecomputeReport report;
};

// Recomputes the whole projection and redraws the canvas: the net underneath, the poles and axes
// with their labels, the zone traces, the primitive and the centre mark. The inputs must have
// passed check_inputs. limit_r is the radius (twips) above which circles become chains.
Projection calc_and_draw(const ProjectionInputs& inputs, const WulffNet& net, double limit_r,
                         Surface& canvas);

}  // namespace kyrenite
