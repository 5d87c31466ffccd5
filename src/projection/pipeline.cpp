#include "projection/pipeline.h"
#include "model/canvas_geometry.h"

#include <cfloat>
#include <cmath>

#include "geometry/projection_frame.h"
#include "projection/plane_poles.h"
#include "projection/zone_axes.h"
#include "wulffnet/wulff_net.h"

namespace kyrenite {
namespace {

constexpr double kCentreMarkRadius = 30;

// The primitive's radius is kept in single precision; a value no float can hold stays as it is.
double single_precision(double value) {
  if (!(std::fabs(value) <= FLT_MAX)) return value;
  return static_cast<float>(value);
}

}  // namespace

void calc_and_draw(State& s, Devices& devices) {
  s.fincalc = 1;
  devices.canvas->Cls();
  if (s.wulff_on == 1) draw_wulff_net(s, devices);
  build_view_frame(s);
  plot_plane_poles(s, devices);
  plot_zone_axes(s, devices);
  devices.canvas->Circle(kDisplayCentreX, kDisplayCentreY, single_precision(2 * s.MapD * 100));
  devices.canvas->Circle(kDisplayCentreX, kDisplayCentreY, kCentreMarkRadius);
}

}  // namespace kyrenite
