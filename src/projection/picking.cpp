#include "projection/picking.h"

#include <cmath>

#include "geometry/input_check.h"
#include "projection/pipeline.h"
#include "projection/plot_coordinates.h"

namespace kyrenite {
namespace {

// Entered values that fail the check would reach the redraw or divide by a zero MapD.
bool usable(const State& s) { return s.fincalc == 1 && !check_inputs(s); }

// A free-mode click exactly on the centre has no direction to draw or turn to.
bool nothing_to_pick(const State& s, double x, double y) {
  if (s.方位指定Option) return s.zone_count <= 0;
  return 逆座標変換x(s, x) == 0 && 逆座標変換y(s, y) == 0;
}

void pick_zone_axis(State& s, Surface& canvas, double x, double y) {
  const double radius = 2 * s.MapD * 100;
  double best = radius * radius;
  int k = 0;
  for (int i = 0; i < s.zone_count; ++i) {
    const int n = s.zone_list(0, i);
    const double dx = x - 座標変換x(s, s.axis_px[n]);
    const double dy = y - 座標変換y(s, s.axis_py[n]);
    const double dist = dx * dx + dy * dy;
    if (dist < best) {
      best = dist;
      k = i;
    }
  }
  const int n = s.zone_list(0, k);
  s.pointedPx = s.axis_px[n];
  s.pointedPy = s.axis_py[n];
  canvas.Circle(座標変換x(s, s.pointedPx), 座標変換y(s, s.pointedPy), 30);
}

void pick_free_point(State& s, Surface& canvas, double x, double y) {
  s.pointedPx = 逆座標変換x(s, x);
  s.pointedPy = 逆座標変換y(s, y);
  const double r = std::sqrt(s.pointedPx * s.pointedPx + s.pointedPy * s.pointedPy);
  canvas.DrawStyle = 2;
  canvas.Line(座標変換x(s, 100 * s.pointedPx / r), 座標変換y(s, 100 * s.pointedPy / r),
              座標変換x(s, 0), 座標変換y(s, 0));
  canvas.DrawStyle = 0;
}

}  // namespace

void pick_on_canvas(State& s, Devices& devices, double x, double y) {
  if (!usable(s) || nothing_to_pick(s, x, y)) return;
  if (s.fMouseDown == 1) calc_and_draw(s, devices);
  s.fMouseDown = 1;
  if (s.方位指定Option) {
    pick_zone_axis(s, *devices.canvas, x, y);
  } else {
    pick_free_point(s, *devices.canvas, x, y);
  }
}

void turn_to_picked(State& s, Devices& devices) {
  if (!usable(s)) return;
  const double r = std::sqrt(s.pointedPx * s.pointedPx + s.pointedPy * s.pointedPy);
  // A picked point on the centre (or none yet) has no direction to turn to.
  if (!(r > 0) || !std::isfinite(r)) return;
  const double u = s.pointedPx / r;
  const double v = s.pointedPy / r;
  const double coss = s.Coss;
  const double sins = s.Sins;
  s.Coss = v * coss - u * sins;
  s.Sins = u * coss + v * sins;
  calc_and_draw(s, devices);
  s.fMouseDown = 0;
}

}  // namespace kyrenite
