#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_input.h"
#include "geometry/input_check.h"
#include "model/constants.h"
#include "model/display_list.h"
#include "model/inputs.h"
#include "model/net_style.h"
#include "scene/pipeline.h"

namespace {

using kyrenite::DisplayItem;

bool all_finite(const DisplayItem& item) {
  for (double v : {item.x1, item.y1, item.x2, item.y2, item.r, item.start, item.end}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// The window caps these three at 20 when they are entered.
double capped(double value) { return value > 20 ? 20 : value; }

// Everything one recompute reads, as the window would hold it.
struct Recompute {
  kyrenite::ProjectionInputs inputs;
  kyrenite::WulffNet net;
  double limit_r = 15000;
};

Recompute read_recompute(kyrenite::fuzz::FuzzInput& in) {
  using namespace kyrenite;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kyrenite;
  fuzz::FuzzInput in(data, size);
  const Recompute r = read_recompute(in);
  if (const auto problem = check_inputs(r.inputs)) {
    if (problem->message_ja.empty() || problem->message_en.empty()) std::abort();
    return 0;
  }
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  const Projection projection = calc_and_draw(r.inputs, r.net, r.limit_r, canvas);
  if (projection.report.messages().size() > 2) std::abort();
  const Tables& tables = projection.tables;
  const auto entries = [](const std::vector<TableEntry>& table) {
    return static_cast<int>(table.size());
  };
  if (entries(tables.poles) > kTableCapacity || entries(tables.axes) > kTableCapacity) std::abort();
  for (const int axis : tables.zones) {
    if (axis < 0 || axis >= entries(tables.axes)) std::abort();
  }
  if (!std::all_of(canvas.items().begin(), canvas.items().end(), &all_finite)) std::abort();
  return 0;
}
