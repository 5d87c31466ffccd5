/*
 * Highlights the selected marks on the canvas: each one that still has a position gets a ring, and
 * exactly two selected marks also get the great circle through them. A mark with variant 0 belongs
 * to crystal A and is looked up in the recompute's own tables and frame. Any other variant number
 * refers to crystal B's tables and orientations, which need the SecondCrystal. The pen state is
 * captured before the role and colour change and restored at the end.
 */
#include "scene/selection_overlay.h"

#include <cstddef>

#include "projection/great_circle.h"
#include "projection/mark_hit.h"
#include "projection/plot_coordinates.h"
#include "projection/second_mark_hit.h"

namespace kyrenite {
namespace {

constexpr double kRingRadius = 60;
constexpr int kHighlightWidth = 2;
constexpr int kCircleSegments = 120;
// A bound on the sine of the angle between the two vectors, below which they count as parallel.
constexpr double kParallelSine = 1e-9;

// The pen and current point the picture left, given back once the selection is drawn.
struct PenAndPoint {
  explicit PenAndPoint(const Surface& s)
      : x(s.CurrentX), y(s.CurrentY), width(s.DrawWidth), style(s.DrawStyle), color(s.ForeColor) {}
  void restore(Surface& s) const {
    s.CurrentX = x;
    s.CurrentY = y;
    s.DrawWidth = width;
    s.DrawStyle = style;
    s.ForeColor = color;
  }
  double x, y;
  int width, style, color;
};

std::optional<MapPoint> selected_position(const MarkSelection& selection, std::size_t i,
                                          const Projection& projection, ShownKind shown) {
  const IndexedVector& mark = selection.marks()[i];
  // Variant 0 is crystal A; an empty position means the mark is not on the picture, and ring_marks
  // gives it no ring.
  if (selection.variant(i) == 0) return mark_position(projection.tables, shown, mark);
  return second_mark_position(projection.second, shown, {mark, selection.variant(i)});
}

std::optional<Vec3> selected_vector(const MarkSelection& selection, std::size_t i,
                                    const Projection& projection, const SecondCrystal* second) {
  const IndexedVector& mark = selection.marks()[i];
  if (selection.variant(i) == 0) return view_vector(projection.frame, mark);
  // Without a SecondCrystal a crystal-B mark has no vector, so no great circle is drawn.
  if (second == nullptr) return std::nullopt;
  return second_view_vector(projection.frame, *second, {mark, selection.variant(i)});
}

void ring_marks(const MarkSelection& selection, const Projection& projection, ShownKind shown,
                const Placement& display, Surface& canvas) {
  for (std::size_t i = 0; i < selection.marks().size(); ++i) {
    const auto p = selected_position(selection, i, projection, shown);
    if (p) canvas.Circle(座標変換x(display, p->x), 座標変換y(display, p->y), kRingRadius);
  }
}

void draw_great_circle(const Vec3& pole, const Placement& display, Surface& canvas) {
  const std::vector<MapPoint> points = great_circle_points(pole, kCircleSegments);
  for (std::size_t s = 1; s < points.size(); ++s) {
    const MapPoint& a = points[s - 1];
    const MapPoint& b = points[s];
    canvas.Line(座標変換x(display, a.x), 座標変換y(display, a.y), 座標変換x(display, b.x),
                座標変換y(display, b.y));
  }
}

}  // namespace

Vec3 view_vector(const ViewFrame& frame, const IndexedVector& v) {
  // Plane indices combine the turned reciprocal basis and direction indices the turned real one:
  // (1 1 0) as a plane gives a* + b*.
  const Basis& basis = v.kind == DirectionKind::plane ? frame.turned_reciprocal : frame.turned_real;
  return basis.combine(static_cast<double>(v.index[0]), static_cast<double>(v.index[1]),
                       static_cast<double>(v.index[2]));
}

void draw_selection(const MarkSelection& selection, const Projection& projection, ShownKind shown,
                    double map_diameter, Surface& canvas, const SecondCrystal* second) {
  if (selection.empty()) return;
  const PenAndPoint before(canvas);
  const InRole as_selection(canvas, Role::selection);
  canvas.ForeColor = kHighlightColor;
  canvas.DrawWidth = kHighlightWidth;
  canvas.DrawStyle = 0;
  const Placement display = display_placement(map_diameter);
  ring_marks(selection, projection, shown, display, canvas);
  if (selection.marks().size() == 2) {
    const auto first = selected_vector(selection, 0, projection, second);
    const auto other = selected_vector(selection, 1, projection, second);
    // Marks of two crystals may lie on one spot, their vectors parallel but for rounding: no
    // great circle passes through them alone.
    if (first && other) {
      const Vec3 pole = first->cross(*other);
      // The cross product's length is |a||b| sin θ, so this keeps only pairs with sin θ above
      // 1e-9; two marks whose vectors are 1e-12 radians apart are skipped.
      if (pole.length() > kParallelSine * first->length() * other->length()) {
        draw_great_circle(pole, display, canvas);
      }
    }
  }
  before.restore(canvas);
}

}  // namespace kyrenite
