/*
 * Shared pieces of the Wulff and Schmidt nets: the choice of pens for canvas or printer, the
 * conversion of graticule angles to unit vectors, the two axis lines and the closing primitive
 * circle. Both net painters call draw_net_axes first and finish_net last.
 */
#include "wulffnet/net_parts.h"

#include <cmath>

#include "model/constants.h"

namespace kyrenite {

NetPens net_pens(const NetStyle& s, Device device) {
  if (device == Device::printer)
    return {{s.thick_width, s.thick_color, 0}, {s.thin_width, s.thin_color, 0}};
  return {{1, s.thick_color, s.thick_style}, {1, s.thin_color, s.thin_style}};
}

void set_pen(Surface& dev, const Pen& pen) {
  dev.DrawWidth = pen.width;
  dev.ForeColor = pen.color;
  dev.DrawStyle = pen.style;
}

Vec3 net_direction(double theta, double lambda) {
  const double t = theta * kDrawingPi / 180;
  const double l = lambda * kDrawingPi / 180;
  // Latitude 90 gives (0, 0, 1), the top. Latitude 0 with longitude 90 gives (0, 1, 0), the
  // right-hand edge, because the nets plot y across and z up.
  return {-std::cos(t) * std::cos(l), std::cos(t) * std::sin(l), std::sin(t)};
}

void draw_net_axes(const NetPens& pens, const Target& target) {
  const Placement& at = target.placement;
  const double cx = at.centre_x;
  const double cy = at.centre_y;
  // The half-axes, in the order the program always multiplied them.
  const double half = target.device == Device::printer
                          ? kPrinterScale * (at.map_diameter * kPrimitiveRadius)
                          : kDisplayScale * kPrimitiveRadius * at.map_diameter;
  set_pen(target.surface, pens.thick);
  target.surface.Line(cx, cy - half, cx, cy + half);
  target.surface.Line(cx - half, cy, cx + half, cy);
}

void finish_net(const Target& target) {
  const Placement& at = target.placement;
  Surface& dev = target.surface;
  dev.Circle(at.centre_x, at.centre_y, 座標変換r(at, kPrimitiveRadius));
  dev.ForeColor = 0;
  dev.DrawStyle = 0;
  dev.DrawWidth = 1;
}

}  // namespace kyrenite
