/*
 * Recomputes a projection and draws it on the canvas. recompute builds the view frame first, since
 * each table fill reads it, then fills the pole, axis and second-crystal tables and records in the
 * report which of them came back full. draw_canvas only reads a Projection: it clears the canvas,
 * lays the net under everything else, then draws the marks, zone traces, crystal B, overlays,
 * primitive, centre and symmetry. The by-value overloads and calc_and_draw just chain these steps
 * in that order.
 */
#include "scene/pipeline.h"

#include <cfloat>
#include <cmath>

#include "model/constants.h"
#include "projection/poles_and_axes.h"
#include "projection/zone_traces.h"
#include "scene/layers.h"
#include "scene/overlays.h"
#include "scene/second_crystal_layer.h"
#include "scene/symmetry_overlay.h"
#include "wulffnet/schmidt_net.h"

namespace kyrenite {
namespace {

// Where the canvas's text settings are left once the traces are drawn.
constexpr double kTraceFontSize = 7;
constexpr double kTraceEndX = 10, kTraceEndY = 510;

// The primitive's radius is kept in single precision; a value no float can hold stays as it is.
double single_precision(double value) {
  // Written as a negated <= so that NaN, which fails every comparison, comes back unchanged along
  // with the infinities.
  if (!(std::fabs(value) <= FLT_MAX)) return value;
  // Rounds to the nearest float: 0.1 comes back as 0.100000001490116.
  return static_cast<float>(value);
}

}  // namespace

Projection recompute(const ProjectionInputs& inputs) {
  Projection result;
  recompute(inputs, result);
  return result;
}

void recompute(const ProjectionInputs& inputs, Projection& result) {
  result.frame = build_view_frame(inputs);
  // Cleared so that no report field from an earlier recompute into the same Projection survives.
  result.report = {};
  result.report.pole_table_full =
      fill_plane_poles(inputs, result.frame, result.tables) == Fill::full;
  result.report.axis_table_full = fill_zone_axes(inputs, result.frame, result.tables) == Fill::full;
  result.report.second_table_full =
      fill_second_crystal(inputs, result.frame, result.second) == Fill::full;
}

void draw_canvas(const Projection& projection, const ProjectionInputs& inputs, const WulffNet& net,
                 double limit_r, Surface& canvas) {
  const Target display{canvas, display_placement(inputs.map_diameter), Device::canvas};
  canvas.Cls();
  if (net.on) {
    draw_net(inputs.projection, net.style, limit_r, display);
    canvas.mark_underlay();
  }
  canvas.FontSize = inputs.label_size;
  draw_marks(display, projection.tables, inputs);
  // A full axis table means no zone traces are drawn on the canvas; the text settings below are
  // moved only in the same case.
  if (!projection.report.axis_table_full) {
    draw_zone_traces(projection.tables, is_hexagonal(inputs.cell), limit_r, display,
                     inputs.projection, inputs.hemisphere);
  }
  draw_second_crystal(display, projection.second, inputs);
  if (!projection.report.axis_table_full) {
    canvas.FontSize = kTraceFontSize;
    canvas.CurrentX = kTraceEndX;
    canvas.CurrentY = kTraceEndY;
  }
  draw_overlays(display, projection.frame, projection.tables, inputs);
  draw_primitive(display, single_precision(kDisplayScale * inputs.map_diameter * kPrimitiveRadius));
  draw_centre(display);
  draw_symmetry_overlay(display, inputs);
}

Projection calc_and_draw(const ProjectionInputs& inputs, const WulffNet& net, double limit_r,
                         Surface& canvas) {
  Projection projection;
  calc_and_draw(inputs, net, limit_r, canvas, projection);
  return projection;
}

void calc_and_draw(const ProjectionInputs& inputs, const WulffNet& net, double limit_r,
                   Surface& canvas, Projection& projection) {
  recompute(inputs, projection);
  draw_canvas(projection, inputs, net, limit_r, canvas);
}

}  // namespace kyrenite
