/*
 * Prints the projection on devices.printer, working from the tables already held in State. It
 * writes a header of cell constants and projection direction at the page's top-left, then the
 * primitive circle. Each pole and axis follows as a small circle and its indices, with a
 * four-index label in hex mode, and then a centre circle. The zone traces and, when wulff_on is 1,
 * the Wulff net come next with out_mode set to "pr". A guard object sets out_mode back to "ds"
 * however the function leaves.
 */
#include "projection/print_page.h"

#include <algorithm>
#include <vector>

#include "geometry/index_arithmetic.h"
#include "projection/zone_traces.h"
#include "wulffnet/wulff_net.h"

namespace kyrenite {
namespace {

// Whatever happens while the page is drawn, the canvas is the output again afterwards.
class DisplayModeAfterwards {
 public:
  explicit DisplayModeAfterwards(State& s) : s_(s) {}
  // Runs on every exit from print_projection's scope, an exception included, so out_mode never
  // stays "pr".
  ~DisplayModeAfterwards() { s_.out_mode = "ds"; }
  DisplayModeAfterwards(const DisplayModeAfterwards&) = delete;
  DisplayModeAfterwards& operator=(const DisplayModeAfterwards&) = delete;

 private:
  State& s_;
};

void print_header(const State& s, Surface& pr) {
  pr.CurrentX = 0;
  pr.CurrentY = 0;
  pr.Print({{"  ", '\n'}});
  pr.Print({{" ", '\n'}});
  pr.Print({{"　　　　Kyrenite　Ver. 1.0", '\n'}});
  pr.Print({"　　　　格子定数 a:", s.at, " b:", s.bt, " c", {s.ct, '\n'}});
  pr.Print({"　　　　軸間角 alpha:", s.alphat, " beta:", s.betat, " gamma:", {s.gammat, '\n'}});
  pr.Print({{"　　　　投影方位", ','},
            {s.ht, ','},
            {s.kt, ','},
            s.lt,
            s.面方位投影 ? "   面方位投影" : "   軸方位投影",
            {s.面方位 ? "　　　　面方位表示" : "　　　　軸方位表示", '\n'}});
}

struct Table {
  const std::vector<double>& px;
  const std::vector<double>& py;
  const std::vector<double>& i1;
  const std::vector<double>& i2;
  const std::vector<double>& i3;
  int count;
};

// The four-index label of an entry in hexagonal cells: (h k t l) for poles, [u v t w] for axes.
using HexLabel = std::vector<PrintItem> (*)(State& s, double, double, double);

// hex_plane_index leaves the t index in s.hex_t, so it must run before the label reads it.
std::vector<PrintItem> hex_plane_label(State& s, double h, double k, double l) {
  hex_plane_index(s, h, k, l);
  return {"(", h, k, s.hex_t, l, {")", '\n'}};
}

std::vector<PrintItem> hex_axis_label(State& s, double u, double v, double w) {
  hex_axis_index(s, u, v, w);
  return {"[", s.hex_u, s.hex_v, s.hex_t, s.hex_w, {"]", '\n'}};
}

void print_marks(State& s, Surface& pr, const Table& t, HexLabel hex_label) {
  // Only indices present in all five vectors are used. The count is clamped to 0..n, so a negative
  // count prints nothing, and a count of 5 with three-long vectors prints 3.
  const std::size_t n = std::min({t.px.size(), t.py.size(), t.i1.size(), t.i2.size(), t.i3.size()});
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(t.count, 0)), n);
  for (std::size_t i = 0; i < count; ++i) {
    // The scale 2.81 * MapD is the one the primitive circle's radius uses with 100, so a map point
    // at distance 100 lands on that circle.
    pr.Circle(s.pr_cnt_x + 2.81 * s.MapD * t.px[i], s.pr_cnt_y - 2.81 * s.MapD * t.py[i], 10);
    pr.Print({t.i1[i], t.i2[i], t.i3[i]});
    // The label function writes the four-index results into s, so it must match the table: planes
    // with poles, axes with axes.
    if (s.hex_mode) pr.Print(hex_label(s, t.i1[i], t.i2[i], t.i3[i]));
  }
}

}  // namespace

void print_projection(State& s, Devices& devices) {
  DisplayModeAfterwards restore(s);
  Surface& pr = *devices.printer;

  pr.FontSize = 12;
  pr.FontName = "MS Mincho";
  print_header(s, pr);
  pr.Circle(s.pr_cnt_x, s.pr_cnt_y, 2.81 * s.MapD * 100);

  pr.FontSize = s.pr_font_size;
  if (s.面方位) {
    print_marks(s, pr, {s.pole_px, s.pole_py, s.pole_h, s.pole_k, s.pole_l, s.pole_count},
                hex_plane_label);
  }
  if (s.軸方位) {
    print_marks(s, pr, {s.axis_px, s.axis_py, s.axis_u, s.axis_v, s.axis_w, s.axis_count},
                hex_axis_label);
  }
  pr.Circle(s.pr_cnt_x, s.pr_cnt_y, 30);

  s.out_mode = "pr";
  draw_zone_traces(s, devices);
  if (s.wulff_on == 1) {
    // Set again before the net, so the net does not depend on what draw_zone_traces leaves in
    // out_mode.
    s.out_mode = "pr";
    draw_wulff_net(s, devices);
  }
  pr.EndDoc();
}

}  // namespace kyrenite
