/*
 * Draws the specimen holder's tilt range over the map. The outline of what the holder can reach is
 * drawn in a thick pen, and the two constant-angle lines in a thin one; each path is sampled at
 * kSteps points. draw_path projects each sample-frame direction into the view and joins
 * neighbouring points only when both are shown and lie in the same hemisphere. draw_holder_reach
 * saves the pen and the current position first and restores them afterwards.
 */
#include "scene/holder_overlay.h"

#include <optional>
#include <vector>

#include "geometry/holder_reach.h"
#include "geometry/view_orientation.h"
#include "projection/plot_coordinates.h"
#include "projection/projections.h"

namespace kyrenite {
namespace {

constexpr int kHolderColor = 2;
constexpr int kOutlineWidth = 2;
constexpr int kLineWidth = 1;
// The sample count passed to each path generator.
constexpr int kSteps = 90;
constexpr int kDashed = 2;

// A polyline of sample-frame directions, broken where it leaves the hemisphere shown or crosses
// from one hemisphere to the other.
void draw_path(const std::vector<Vec3>& path, const ProjectionInputs& inputs, int solid_style,
               Surface& canvas) {
  const Placement display = display_placement(inputs.map_diameter);
  std::optional<Placed> previous;
  for (const Vec3& v : path) {
    const std::optional<Placed> at = place(inputs.projection, inputs.hemisphere, sample_to_view(v));
    // A gap appears wherever place gives nothing or the hemisphere flips, because no segment is
    // drawn into or out of such a point.
    if (previous && at && previous->lower == at->lower) {
      // Uses the dashed style only for lower-hemisphere segments when both hemispheres are shown;
      // otherwise it uses solid_style.
      canvas.DrawStyle = at->lower && inputs.hemisphere == Hemisphere::both ? kDashed : solid_style;
      canvas.Line(座標変換x(display, previous->p.x), 座標変換y(display, previous->p.y),
                  座標変換x(display, at->p.x), 座標変換y(display, at->p.y));
    }
    // Set even when empty, so that the next point does not join across a gap.
    previous = at;
  }
}

}  // namespace

void draw_holder_reach(const HolderSettings& holder, const HolderTilt& now,
                       const ProjectionInputs& inputs, Surface& canvas) {
  const int width = canvas.DrawWidth, style = canvas.DrawStyle, color = canvas.ForeColor;
  // The current position is saved with the pen and restored at the end.
  const double x = canvas.CurrentX, y = canvas.CurrentY;
  {
    const InRole as_holder(canvas, Role::holder);
    canvas.ForeColor = kHolderColor;
    canvas.DrawWidth = kOutlineWidth;
    // Every path uses style 0; only the width sets the outline apart from the lines.
    draw_path(holder_reach_outline(holder, now, kSteps), inputs, 0, canvas);
    canvas.DrawWidth = kLineWidth;
    draw_path(constant_alpha_line(holder, now, kSteps), inputs, 0, canvas);
    draw_path(constant_beta_line(holder, now, kSteps), inputs, 0, canvas);
  }
  canvas.DrawWidth = width;
  canvas.DrawStyle = style;
  canvas.ForeColor = color;
  canvas.CurrentX = x;
  canvas.CurrentY = y;
}

}  // namespace kyrenite
