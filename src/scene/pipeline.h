#pragma once

#include "geometry/projection_frame.h"
#include "model/inputs.h"
#include "model/net_style.h"
#include "model/surface.h"
#include "model/tables.h"
#include "projection/second_crystal.h"

namespace kyrenite {

// One recompute: the frame it was seen in, the tables it filled and what it could not do.
struct Projection {
  ViewFrame frame;
  Tables tables;
  RecomputeReport report;
  SecondTables second = {};  // crystal B's marks, when a second crystal is drawn
};

// Recomputes the projection: the view frame, the pole and axis tables and the zone list. Draws
// nothing. The inputs must have passed check_inputs.
Projection recompute(const ProjectionInputs& inputs);
// The same into `projection`, whose tables keep their room: a drag recomputes many times a second
// and fresh tables would each cost their pages again.
void recompute(const ProjectionInputs& inputs, Projection& projection);

// Redraws the canvas from a recompute: the net underneath, the marks of the table shown with
// their labels, the zone traces, the primitive and the centre mark. limit_r is the radius (twips)
// above which circles become chains.
void draw_canvas(const Projection& projection, const ProjectionInputs& inputs, const WulffNet& net,
                 double limit_r, Surface& canvas);

// A click on 計算: recompute, then redraw the canvas from it.
Projection calc_and_draw(const ProjectionInputs& inputs, const WulffNet& net, double limit_r,
                         Surface& canvas);
void calc_and_draw(const ProjectionInputs& inputs, const WulffNet& net, double limit_r,
                   Surface& canvas, Projection& projection);

}  // namespace kyrenite
