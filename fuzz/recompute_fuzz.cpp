/*
 * Fuzzes one recompute from inputs read as the window holds them. A refusal from the input check
 * must carry both messages. Accepted inputs are drawn, and the result must leave at most two
 * report messages and tables no larger than kTableCapacity. Every zone must index the axis table,
 * and every coordinate, radius and angle on the canvas must be finite.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "geometry/input_check.h"
#include "model/display_list.h"
#include "recompute_input.h"
#include "scene/pipeline.h"

namespace {

using kyrenite::DisplayItem;

bool all_finite(const DisplayItem& item) {
  // Each numeric field of the item is tested, whatever its kind, so unused fields must stay finite
  // too.
  for (double v : {item.x1, item.y1, item.x2, item.y2, item.r, item.start, item.end}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kyrenite;
  fuzz::FuzzInput in(data, size);
  const fuzz::Recompute r = fuzz::read_recompute(in);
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
  // Each zone entry is an index into tables.axes, so it must fall in [0, axes size).
  for (const int axis : tables.zones) {
    if (axis < 0 || axis >= entries(tables.axes)) std::abort();
  }
  if (!std::all_of(canvas.items().begin(), canvas.items().end(), &all_finite)) std::abort();
  return 0;
}
