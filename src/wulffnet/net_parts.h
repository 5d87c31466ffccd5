#pragma once

#include "model/net_style.h"
#include "projection/plot_coordinates.h"

namespace kyrenite {

struct Pen {
  int width;
  int color;
  int style;
};

// The two pens of a net: on the canvas in the display line styles, on paper in the widths.
struct NetPens {
  Pen thick, thin;
};
NetPens net_pens(const NetStyle& style, Device device);
void set_pen(Surface& dev, const Pen& pen);

// A direction of the net's graticule, latitude theta and longitude lambda in degrees; (0, 0) is
// the centre, latitude ±90 the top and bottom of the primitive.
Vec3 net_direction(double theta, double lambda);

// The two axis lines in the thick pen, drawn before the net's curves.
void draw_net_axes(const NetPens& pens, const Target& target);
// The primitive round the net; the pen is left black, solid and one unit wide.
void finish_net(const Target& target);

// Calls draw(angle) for interval, 2 * interval, ... up to limit; an interval below 1 draws nothing.
template <typename Draw>
void for_each_multiple(int interval, int limit, Draw draw) {
  if (interval < 1) return;
  for (int angle = interval; angle <= limit; angle += interval) draw(angle);
}

}  // namespace kyrenite
