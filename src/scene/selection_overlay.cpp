#include "scene/selection_overlay.h"

#include <cstddef>

#include "projection/great_circle.h"
#include "projection/mark_hit.h"
#include "projection/plot_coordinates.h"

namespace kyrenite {
namespace {

constexpr double kRingRadius = 60;
constexpr int kHighlightWidth = 2;
constexpr int kCircleSegments = 120;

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

void ring_marks(const MarkSelection& selection, const Tables& tables, ShownKind shown,
                const Placement& display, Surface& canvas) {
  for (const IndexedVector& mark : selection.marks()) {
    const auto p = mark_position(tables, shown, mark);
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
  const Basis& basis = v.kind == DirectionKind::plane ? frame.turned_reciprocal : frame.turned_real;
  return basis.combine(static_cast<double>(v.index[0]), static_cast<double>(v.index[1]),
                       static_cast<double>(v.index[2]));
}

void draw_selection(const MarkSelection& selection, const Projection& projection, ShownKind shown,
                    double map_diameter, Surface& canvas) {
  if (selection.empty()) return;
  const PenAndPoint before(canvas);
  const InRole as_selection(canvas, Role::selection);
  canvas.ForeColor = kHighlightColor;
  canvas.DrawWidth = kHighlightWidth;
  canvas.DrawStyle = 0;
  const Placement display = display_placement(map_diameter);
  ring_marks(selection, projection.tables, shown, display, canvas);
  const auto& marks = selection.marks();
  if (marks.size() == 2) {
    const Vec3 pole =
        view_vector(projection.frame, marks[0]).cross(view_vector(projection.frame, marks[1]));
    draw_great_circle(pole, display, canvas);
  }
  before.restore(canvas);
}

}  // namespace kyrenite
