#include "projection/zone_traces.h"

#include <cmath>

#include "projection/plot_coordinates.h"
#include "projection/shorter_arc.h"

namespace kyrenite {
namespace {

constexpr double kPrimitive = 100;
constexpr double kPrimitive2 = kPrimitive * kPrimitive;
constexpr double kOnZoneTolerance = 0.0001;
constexpr int kFirstPoleSlot = 2;
constexpr int kNone = -1;

struct Point {
  double x = 0, y = 0;
};

double distance2(const Point& p, const Point& q) {
  return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
}

bool is(double u, double v, double w, double eu, double ev, double ew) {
  return u == eu && v == ev && w == ew;
}

// Zones beyond the low-index ones are drawn only for the directions that matter on a hexagonal
// cell.
bool zone_is_drawn(const State& s, int axis) {
  const double u = s.axis_u[axis], v = s.axis_v[axis], w = s.axis_w[axis];
  if (std::fabs(u) + std::fabs(v) + std::fabs(w) <= 2) return true;
  if (!s.hex_mode) return false;
  return is(u, v, w, 1, 2, 0) || is(u, v, w, -1, -2, 0) || is(u, v, w, 2, 1, 0) ||
         is(u, v, w, -2, -1, 0) || is(u, v, w, 1, 1, 1) || is(u, v, w, 1, 1, -1) ||
         is(u, v, w, -1, -1, 1) || is(u, v, w, -1, -1, -1);
}

class ZoneTracer {
 public:
  ZoneTracer(State& s, Surface& device) : s_(s), device_(device) {}

  void trace(int zone);

 private:
  Point pole(int slot) const { return {s_.pole_px[slot], s_.pole_py[slot]}; }
  void line(const Point& from, const Point& to) {
    device_.Line(座標変換x(s_, from.x), 座標変換y(s_, from.y), 座標変換x(s_, to.x),
                 座標変換y(s_, to.y));
  }
  int collect_poles_on_zone(int zone, int axis, double& best);
  void draw_arc(const Point& centre, double rho, double theta1, double theta2);
  bool draw_chain(int zone, int end_slot, const Point& e1, const Point& e2);
  int nearest_unvisited(int zone, int end_slot, const Point& from);

  State& s_;
  Surface& device_;
};

// Lists the zone's poles from slot 2 on and its nearest pole strictly inside the primitive in
// slot 1. Answers one past the last slot used, or kNone when no pole lies strictly inside the
// primitive.
int ZoneTracer::collect_poles_on_zone(int zone, int axis, double& best) {
  int n = kFirstPoleSlot;
  int nearest = kNone;
  best = kPrimitive2;
  for (int j = 0; j < s_.pole_count; ++j) {
    const double dot = s_.pole_vx[j] * s_.axis_vx[axis] + s_.pole_vy[j] * s_.axis_vy[axis] +
                       s_.pole_vz[j] * s_.axis_vz[axis];
    if (std::fabs(dot) >= kOnZoneTolerance) continue;
    s_.zone_list(n, zone) = j;
    const double d2 = s_.pole_px[j] * s_.pole_px[j] + s_.pole_py[j] * s_.pole_py[j];
    if (d2 < best) {
      best = d2;
      nearest = j;
    }
    ++n;
  }
  s_.zone_list(1, zone) = nearest;
  return nearest == kNone ? kNone : n;
}

void ZoneTracer::trace(int zone) {
  const int axis = s_.zone_list(0, zone);
  if (!zone_is_drawn(s_, axis)) return;
  const double px = s_.axis_px[axis], py = s_.axis_py[axis];
  const double r = std::sqrt(px * px + py * py);
  if (r > 99 && r < 102) {
    line({-py, px}, {py, -px});
    s_.zone_list(1, zone) = kNone;
    return;
  }
  if (r <= 0.001) {
    s_.zone_list(1, zone) = kNone;
    return;
  }

  double best = 0;
  const int end_slot = collect_poles_on_zone(zone, axis, best);
  if (end_slot == kNone) return;  // no pole inside the primitive to carry the circle

  const Point e1{-kPrimitive * (py / r), kPrimitive * (px / r)};
  const Point e2{-e1.x, -e1.y};
  const Point p = pole(s_.zone_list(1, zone));
  const double dl = best - kPrimitive2;
  const Point centre{中心a(p.x, p.y, e2.x, e2.y, dl), 中心b(p.x, p.y, e2.x, e2.y, dl)};
  const double rho = 円r(p.x, p.y, e2.x, e2.y, kPrimitive2, dl, centre.x, centre.y);
  if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(rho)) return;

  const double theta1 = pi2rad(e1.x, e1.y, centre.x, centre.y);
  const double theta2 = pi2rad(e2.x, e2.y, centre.x, centre.y);
  // A chain needs a pole near E1 to start from; without one, a line E1-E2 would cut across the
  // map off the zone, so the zone keeps its arc.
  if (座標変換r(s_, rho) > s_.limit_r && draw_chain(zone, end_slot, e1, e2)) return;
  draw_arc(centre, rho, theta1, theta2);
}

// The part inside the primitive is the arc shorter than a half-turn.
void ZoneTracer::draw_arc(const Point& centre, double rho, double theta1, double theta2) {
  draw_shorter_arc(device_, 座標変換x(s_, centre.x), 座標変換y(s_, centre.y), 座標変換r(s_, rho),
                   theta1, theta2);
}

int ZoneTracer::nearest_unvisited(int zone, int end_slot, const Point& from) {
  int found = kNone;
  double best = kPrimitive2;
  for (int slot = kFirstPoleSlot; slot < end_slot; ++slot) {
    const int j = s_.zone_list(slot, zone);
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
bool ZoneTracer::draw_chain(int zone, int end_slot, const Point& e1, const Point& e2) {
  const int first = nearest_unvisited(zone, end_slot, e1);
  if (first == kNone) return false;
  Point current = pole(s_.zone_list(first, zone));
  line(e1, current);
  s_.zone_list(first, zone) = kNone;
  for (int step = 0; step < end_slot - 3; ++step) {
    const int next = nearest_unvisited(zone, end_slot, current);
    if (next == kNone) break;
    const Point p = pole(s_.zone_list(next, zone));
    line(p, current);
    s_.zone_list(next, zone) = kNone;
    current = p;
  }
  line(e2, current);
  return true;
}

}  // namespace

void draw_zone_traces(State& s, Devices& devices) {
  if (s.out_mode == "ds") s.out_dev = OutDevice::canvas;
  if (s.out_mode == "pr") s.out_dev = OutDevice::printer;
  devices.canvas->FontSize = 7;
  ZoneTracer tracer(s, devices.get(s.out_dev));
  for (int zone = 0; zone < s.zone_count; ++zone) tracer.trace(zone);
  devices.canvas->CurrentX = 10;
  devices.canvas->CurrentY = 510;
}

}  // namespace kyrenite
