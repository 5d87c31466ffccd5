#include "scene/pipeline.h"

#include <cfloat>
#include <cmath>

#include "model/constants.h"
#include "projection/poles_and_axes.h"
#include "projection/zone_traces.h"
#include "wulffnet/schmidt_net.h"

namespace kyrenite {
namespace {

constexpr double kCentreMarkRadius = 30;
// Where the canvas's text settings are left once the traces are drawn.
constexpr double kTraceFontSize = 7;
constexpr double kTraceEndX = 10, kTraceEndY = 510;

// The primitive's radius is kept in single precision; a value no float can hold stays as it is.
double single_precision(double value) {
  if (!(std::fabs(value) <= FLT_MAX)) return value;
  return static_cast<float>(value);
}

}  // namespace

Projection calc_and_draw(const ProjectionInputs& inputs, const WulffNet& net, double limit_r,
                         Surface& canvas) {
  const Target display{canvas, display_placement(inputs.map_diameter), Device::canvas};
  canvas.Cls();
  if (net.on) {
    draw_net(inputs.projection, net.style, limit_r, display);
    canvas.mark_underlay();
  }
  Projection result{build_view_frame(inputs), {}, {}};
  result.report.pole_table_full =
      plot_plane_poles(inputs, result.frame, canvas, result.tables) == Fill::full;
  result.report.axis_table_full =
      plot_zone_axes(inputs, result.frame, canvas, result.tables) == Fill::full;
  if (!result.report.axis_table_full) {
    draw_zone_traces(result.tables, is_hexagonal(inputs.cell), limit_r, display, inputs.projection,
                     inputs.hemisphere);
    canvas.FontSize = kTraceFontSize;
    canvas.CurrentX = kTraceEndX;
    canvas.CurrentY = kTraceEndY;
  }
  {
    const InRole as_primitive(canvas, Role::primitive);
    canvas.Circle(kDisplayCentreX, kDisplayCentreY,
                  single_precision(kDisplayScale * inputs.map_diameter * kPrimitiveRadius));
  }
  const InRole as_centre(canvas, Role::centre);
  canvas.Circle(kDisplayCentreX, kDisplayCentreY, kCentreMarkRadius);
  return result;
}

}  // namespace kyrenite
