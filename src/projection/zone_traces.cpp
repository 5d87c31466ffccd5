#include "projection/zone_traces.h"

#include <cmath>
#include <vector>

#include "model/constants.h"
#include "projection/equal_area.h"
#include "projection/plot_coordinates.h"
#include "projection/shorter_arc.h"
#include "projection/stereographic.h"

namespace kyrenite {
namespace {

constexpr double kPrimitive = kPrimitiveRadius;
constexpr double kPrimitive2 = kPrimitive * kPrimitive;
constexpr double kOnZoneTolerance = 0.0001;
constexpr int kNone = -1;
constexpr int kEqualAreaSteps = 180;  // one a degree along the half circle
constexpr int kDashed = 2;

using Point = MapPoint;

double distance2(const Point& p, const Point& q) {
  return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
}

bool is(double u, double v, double w, double eu, double ev, double ew) {
  return u == eu && v == ev && w == ew;
}

// Zones beyond the low-index ones are drawn only for the directions that matter on a hexagonal
// cell.
bool zone_is_drawn(const TableEntry& axis, bool hexagonal) {
  const double u = axis.i, v = axis.j, w = axis.k;
  if (std::fabs(u) + std::fabs(v) + std::fabs(w) <= 2) return true;
  if (!hexagonal) return false;
  return is(u, v, w, 1, 2, 0) || is(u, v, w, -1, -2, 0) || is(u, v, w, 2, 1, 0) ||
         is(u, v, w, -2, -1, 0) || is(u, v, w, 1, 1, 1) || is(u, v, w, 1, 1, -1) ||
         is(u, v, w, -1, -1, 1) || is(u, v, w, -1, -1, -1);
}

// The poles of one zone, each slot emptied (kNone) once the chain has passed it.
using ZonePoles = std::vector<int>;

class ZoneTracer {
 public:
  ZoneTracer(const Tables& tables, double limit_r, const Target& target)
      : tables_(tables), limit_r_(limit_r), target_(target) {}

  void trace(int axis);
  void trace_equal_area(int axis);

 private:
  Point pole(int entry) const { return tables_.poles[entry].p; }
  double x(double map_x) const { return 座標変換x(target_.placement, map_x); }
  double y(double map_y) const { return 座標変換y(target_.placement, map_y); }
  void line(const Point& from, const Point& to) {
    target_.surface.Line(x(from.x), y(from.y), x(to.x), y(to.y));
  }
  ZonePoles collect_poles_on_zone(const TableEntry& axis, int& nearest, double& best) const;
  void draw_arc(const Point& centre, double rho, double theta1, double theta2);
  bool draw_chain(ZonePoles& poles, const Point& e1, const Point& e2);
  int nearest_unvisited(const ZonePoles& poles, const Point& from) const;

  const Tables& tables_;
  double limit_r_;
  const Target& target_;
};

// The zone's poles, and its nearest pole strictly inside the primitive (kNone when there is none).
ZonePoles ZoneTracer::collect_poles_on_zone(const TableEntry& axis, int& nearest,
                                            double& best) const {
  ZonePoles poles;
  nearest = kNone;
  best = kPrimitive2;
  for (int j = 0; j < static_cast<int>(tables_.poles.size()); ++j) {
    const TableEntry& p = tables_.poles[j];
    if (p.lower != axis.lower) continue;  // the other hemisphere's poles lie on the other trace
    const double dot = p.v.x * axis.v.x + p.v.y * axis.v.y + p.v.z * axis.v.z;
    if (std::fabs(dot) >= kOnZoneTolerance) continue;
    poles.push_back(j);
    const double d2 = p.p.x * p.p.x + p.p.y * p.p.y;
    if (d2 < best) {
      best = d2;
      nearest = j;
    }
  }
  return poles;
}

void ZoneTracer::trace(int axis_entry) {
  const TableEntry& axis = tables_.axes[axis_entry];
  const double px = axis.p.x, py = axis.p.y;
  const double r = std::sqrt(px * px + py * py);
  if (r > 99 && r < 102) {
    line({-py, px}, {py, -px});
    return;
  }
  if (r <= 0.001) return;

  double best = 0;
  int nearest = kNone;
  ZonePoles poles = collect_poles_on_zone(axis, nearest, best);
  if (nearest == kNone) return;  // no pole inside the primitive to carry the circle

  const Point e1{-kPrimitive * (py / r), kPrimitive * (px / r)};
  const Point e2{-e1.x, -e1.y};
  const Point p = pole(nearest);
  const double dl = best - kPrimitive2;
  const Point centre{中心a(p.x, p.y, e2.x, e2.y, dl), 中心b(p.x, p.y, e2.x, e2.y, dl)};
  const double rho = 円r(p.x, p.y, e2.x, e2.y, kPrimitive2, dl, centre.x, centre.y);
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(rho)) return;

  const double theta1 = pi2rad(e1.x, e1.y, centre.x, centre.y);
  const double theta2 = pi2rad(e2.x, e2.y, centre.x, centre.y);
  // A chain needs a pole near E1 to start from; without one, a line E1-E2 would cut across the
  // map off the zone, so the zone keeps its arc.
  if (座標変換r(target_.placement, rho) > limit_r_ && draw_chain(poles, e1, e2)) return;
  draw_arc(centre, rho, theta1, theta2);
}

// The part inside the primitive is the arc shorter than a half-turn.
void ZoneTracer::draw_arc(const Point& centre, double rho, double theta1, double theta2) {
  draw_shorter_arc(target_.surface, x(centre.x), y(centre.y), 座標変換r(target_.placement, rho),
                   theta1, theta2);
}

int ZoneTracer::nearest_unvisited(const ZonePoles& poles, const Point& from) const {
  int found = kNone;
  double best = kPrimitive2;
  for (int slot = 0; slot < static_cast<int>(poles.size()); ++slot) {
    const int j = poles[slot];
    if (j == kNone) continue;
    const double d2 = distance2(pole(j), from);
    if (d2 < best) {
      best = d2;
      found = slot;
    }
  }
  return found;
}

// Straight segments from E1 through the zone's poles, always on to the nearest one not yet
// visited, then to E2. A gap wider than the primitive radius ends the walk early. False, with
// nothing drawn, when no pole lies near enough to E1 to start.
bool ZoneTracer::draw_chain(ZonePoles& poles, const Point& e1, const Point& e2) {
  const int first = nearest_unvisited(poles, e1);
  if (first == kNone) return false;
  Point current = pole(poles[first]);
  line(e1, current);
  poles[first] = kNone;
  for (int step = 0; step < static_cast<int>(poles.size()) - 1; ++step) {
    const int next = nearest_unvisited(poles, current);
    if (next == kNone) break;
    const Point p = pole(poles[next]);
    line(p, current);
    poles[next] = kNone;
    current = p;
  }
  line(e2, current);
  return true;
}

// The near half of the zone's great circle, from one end on the primitive to the other; a lower
// zone shows the point reflection of it.
void ZoneTracer::trace_equal_area(int axis_entry) {
  const TableEntry& axis = tables_.axes[axis_entry];
  if (std::hypot(axis.p.x, axis.p.y) <= 0.001) return;  // the zone is the primitive itself
  const Vec3 a = axis.v.normalized();
  const Vec3 e1 = Vec3{0, -a.z, a.y}.normalized();  // the view axis x a, on the primitive
  Vec3 e2 = a.cross(e1);
  if (e2.x > 0) e2 = -e2;
  const double sign = axis.lower ? -1 : 1;
  Point previous{};
  for (int step = 0; step <= kEqualAreaSteps; ++step) {
    const double t = kDrawingPi * step / kEqualAreaSteps;
    const auto prj = calc_equal_area_point(e1 * std::cos(t) + e2 * std::sin(t));
    if (!prj) continue;
    const MapPoint m = map_point(*prj);
    const Point here{sign * m.x, sign * m.y};
    if (step > 0) line(previous, here);
    previous = here;
  }
}

}  // namespace

void draw_zone_traces(const Tables& tables, bool hexagonal, double limit_r, const Target& target) {
  draw_zone_traces(tables, hexagonal, limit_r, target, ProjectionKind::stereographic,
                   Hemisphere::upper);
}

void draw_zone_traces(const Tables& tables, bool hexagonal, double limit_r, const Target& target,
                      ProjectionKind projection, Hemisphere hemisphere) {
  ZoneTracer tracer(tables, limit_r, target);
  Surface& dev = target.surface;
  const InRole as_trace(dev, Role::trace);
  const int style = dev.DrawStyle;
  for (const int axis : tables.zones) {
    const TableEntry& entry = tables.axes[axis];
    if (!zone_is_drawn(entry, hexagonal)) continue;
    dev.DrawStyle = hemisphere == Hemisphere::both && entry.lower ? kDashed : style;
    if (projection == ProjectionKind::equal_area) {
      tracer.trace_equal_area(axis);
    } else {
      tracer.trace(axis);
    }
  }
  dev.DrawStyle = style;
}

}  // namespace kyrenite
