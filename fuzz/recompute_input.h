#pragma once

// The inputs of one recompute, read from fuzz bytes as the window would hold them; shared by the
// targets that fuzz the recompute and what is made from it.
#include <algorithm>
#include <cmath>

#include "fuzz_input.h"
#include "model/constants.h"
#include "model/inputs.h"
#include "model/net_style.h"

namespace kyrenite::fuzz {

// The window caps these three at 20 when they are entered.
inline double capped(double value) { return value > 20 ? 20 : value; }

// Everything one recompute reads, as the window would hold it.
struct Recompute {
  ProjectionInputs inputs;
  WulffNet net;
  double limit_r = 15000;
};

inline Recompute read_recompute(FuzzInput& in) {
  Recompute r;
  Cell& c = r.inputs.cell;
  c.a = in.number(0.1, 20);
  c.b = in.number(0.1, 20);
  c.c = in.number(0.1, 20);
  c.alpha = in.number(1, 179);
  c.beta = in.number(1, 179);
  c.gamma = in.flag() ? 120 : in.number(1, 179);
  r.inputs.direction.x = in.number(-5, 5);
  r.inputs.direction.y = in.number(-5, 5);
  r.inputs.direction.z = in.number(-5, 5);
  r.inputs.direction_kind = in.flag() ? DirectionKind::plane : DirectionKind::axis;
  r.inputs.shown = in.flag() ? ShownKind::planes : ShownKind::axes;
  r.inputs.symmetric = in.flag();
  r.inputs.range = capped(in.number(-2, 8));
  r.inputs.diameter = capped(in.number(-2, 8));
  r.inputs.map_diameter = capped(in.number(0.5, 20));
  const double turn = in.number(0, 360) * kDrawingPi / 180;
  r.inputs.turn = {std::cos(turn), std::sin(turn)};
  r.net.on = in.flag();
  NetStyle& n = r.net.style;
  n.thin_interval = in.integer(1, 100);
  n.thick_interval = std::max(n.thin_interval + 1, in.integer(1, 120));
  n.thin_width = in.integer(1, 10);
  n.thick_width = std::max(n.thin_width + 1, in.integer(1, 12));
  n.thin_color = in.integer(0, 15);
  n.thick_color = in.integer(0, 15);
  n.thin_style = in.integer(0, 6);
  n.thick_style = in.integer(0, 6);
  r.limit_r = in.integer(0, 32767);
  r.inputs.label_size = in.integer(1, 50);
  return r;
}

}  // namespace kyrenite::fuzz
