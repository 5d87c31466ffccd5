#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "model/canvas_geometry.h"
#include "geometry/input_check.h"
#include "model/display_list.h"
#include "projection/pipeline.h"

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

void fill_state(kyrenite::State& s, kyrenite::fuzz::FuzzInput& in) {
  s.at = in.number(0.1, 20);
  s.bt = in.number(0.1, 20);
  s.ct = in.number(0.1, 20);
  s.alphat = in.number(1, 179);
  s.betat = in.number(1, 179);
  s.gammat = in.flag() ? 120 : in.number(1, 179);
  s.ht = in.number(-5, 5);
  s.kt = in.number(-5, 5);
  s.lt = in.number(-5, 5);
  s.面方位投影 = in.flag();
  s.軸方位投影 = !s.面方位投影;
  s.面方位 = in.flag();
  s.軸方位 = !s.面方位;
  s.対称表示機能 = in.flag();
  s.非対称表示機能 = !s.対称表示機能;
  s.skr = capped(in.number(-2, 8));
  s.skr1 = capped(in.number(-2, 8));
  s.MapD = capped(in.number(0.5, 20));
  const double turn = in.number(0, 360) * kyrenite::kPi / 180;
  s.Coss = std::cos(turn);
  s.Sins = std::sin(turn);
  s.hex_mode = s.alphat == 90 && s.betat == 90 && s.gammat == 120;
  s.wulff_on = in.flag() ? 1 : 0;
  s.thin_interval = in.integer(1, 100);
  s.thick_interval = std::max(s.thin_interval + 1, in.integer(1, 120));
  s.thin_width = in.integer(1, 10);
  s.thick_width = std::max(s.thin_width + 1, in.integer(1, 12));
  s.thin_color = in.integer(0, 15);
  s.thick_color = in.integer(0, 15);
  s.thin_style = in.integer(0, 6);
  s.thick_style = in.integer(0, 6);
  s.limit_r = in.integer(0, 32767);
  s.ds_font_size = in.integer(1, 50);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kyrenite;
  fuzz::FuzzInput in(data, size);
  static State s;  // the tables are large; reuse one record as the window does
  fill_state(s, in);
  if (const auto problem = check_inputs(s)) {
    if (problem->message_ja.empty() || problem->message_en.empty()) std::abort();
    return 0;
  }
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  DisplayList window(10275, 12115);
  Devices devices{&canvas, &window, nullptr};
  calc_and_draw(s, devices);
  if (s.pole_count > kTableCapacity || s.axis_count > kTableCapacity) std::abort();
  if (!std::all_of(canvas.items().begin(), canvas.items().end(), &all_finite)) std::abort();
  return 0;
}
