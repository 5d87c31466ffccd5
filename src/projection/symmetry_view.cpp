/*
 * Places a point group's symmetry elements on the projected map and finds which one lies under a
 * map point. glyph_reference picks, for each axis, another axis line that its glyph points at.
 * place_axes turns both ends of every axis into the view frame, projects them, and converts the
 * reference into an on-map angle by projecting a tiny step along the sphere. mirror_trace samples
 * each mirror's great circle as a polyline. symmetry_element_at rebuilds both on every call and
 * tests axes before mirrors.
 */
#include "projection/symmetry_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "model/constants.h"
#include "projection/projections.h"
#include "projection/stereographic.h"

namespace kyrenite {
namespace {

// Lines closer than this (radians) count as the same distance, or as one line.
constexpr double kSameAngle = 1e-6;
// The step along the sphere that shows which way a glyph points on the map.
constexpr double kNudge = 1e-4;
// Below this sine the mirror's normal is the projection axis, and its trace the primitive.
constexpr double kOnAxisSine = 1e-9;

// The glyph's fold count: a three-fold line that also carries -6 draws as six-fold.
int fold(const SymmetryAxis& axis) { return std::max(axis.order, -axis.rotoinversion); }

int index_sum(const IndexTriple& t) { return std::abs(t[0]) + std::abs(t[1]) + std::abs(t[2]); }

double line_angle(const Vec3& x, const Vec3& y) {
  // Angle between lines, not vectors: the absolute dot product makes v and -v one line, so the
  // result runs from 0 to π/2. The clamp keeps rounding above 1 out of acos. Both inputs are taken
  // to be unit vectors.
  return std::acos(std::min(1.0, std::abs(x.dot(y))));
}

// Whether candidate c is a better reference than the best so far.
bool better(const SymmetryAxis& c, const SymmetryAxis& best, const Vec3& from) {
  const double dc = line_angle(from, c.direction), db = line_angle(from, best.direction);
  // A clearly nearer line wins. Within kSameAngle the larger index sum wins, then the larger |w|,
  // |v|, |u| in that order, so [1 1 0] beats [1 0 0] at the same angle.
  if (std::abs(dc - db) > kSameAngle) return dc < db;
  if (index_sum(c.axis) != index_sum(best.axis)) return index_sum(c.axis) > index_sum(best.axis);
  for (int i = 2; i >= 0; --i)
    if (std::abs(c.axis[i]) != std::abs(best.axis[i]))
      return std::abs(c.axis[i]) > std::abs(best.axis[i]);
  // Equal on every test: the candidate found first stays.
  return false;
}

Vec3 view(const ViewFrame& frame, const Vec3& crystal) {
  return turn_into_view(frame.rotation, frame.turn, crystal);
}

// The hemisphere whose map an axis end or a trace is placed on: both shows the upper one.
Hemisphere shown(Hemisphere hemisphere) {
  return hemisphere == Hemisphere::lower ? Hemisphere::lower : Hemisphere::upper;
}

std::optional<MapPoint> at(ProjectionKind kind, Hemisphere hemisphere, const Vec3& v) {
  const auto placed = place(kind, shown(hemisphere), v);
  if (!placed) return std::nullopt;
  return placed->p;
}

// The direction on the map, from the end's point, of the great circle towards `towards`.
double map_angle(ProjectionKind kind, Hemisphere hemisphere, const Vec3& end, const Vec3& towards,
                 const MapPoint& p) {
  // The tangent at end towards `towards` is the part of towards orthogonal to end, which needs end
  // to be of unit length. A near-zero result means towards lies along end, so no direction is
  // defined and 0 is returned.
  const Vec3 along = towards - end * end.dot(towards);
  if (along.length() < kOnAxisSine) return 0;
  const Vec3 t = along / along.length();
  // Steps kNudge radians along the sphere. When the forward step does not project, the backward
  // step's direction turned by π points the same way.
  for (const double side : {1.0, -1.0}) {
    const auto q = at(kind, hemisphere, end * std::cos(kNudge) + t * (side * std::sin(kNudge)));
    if (!q) continue;
    const double angle = std::atan2(q->y - p.y, q->x - p.x);
    return side > 0 ? angle : angle + std::numbers::pi;
  }
  // Neither step projects.
  return 0;
}

double distance_to_segment(const MapPoint& p, const MapPoint& a, const MapPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  // Parameter of the foot of the perpendicular. A zero-length segment measures to a, and the clamp
  // keeps the foot on the segment, so a point beyond b measures to b.
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

Vec3 glyph_reference(const SymmetryElements& elements, std::size_t axis, const Basis& real) {
  const SymmetryAxis& self = elements.axes[axis];
  const SymmetryAxis* best = nullptr;
  // When any other axis has more than two folds, two-folds are not eligible as references.
  const bool any_higher =
      std::any_of(elements.axes.begin(), elements.axes.end(),
                  [&](const SymmetryAxis& c) { return &c != &self && fold(c) > 2; });
  for (const SymmetryAxis& c : elements.axes) {
    if (&c == &self || (any_higher && fold(c) <= 2)) continue;
    // Another entry on the same line gives no direction to point to.
    if (line_angle(self.direction, c.direction) < kSameAngle) continue;
    if (best == nullptr || better(c, *best, self.direction)) best = &c;
  }
  if (best != nullptr) return best->direction;
  // Fallback lines on the real basis, tried in order; the first one not along this axis is used.
  // The zero vector comes back only if none qualifies.
  for (const Vec3& uvw : {Vec3(0, 0, 1), Vec3(1, 1, 0), Vec3(1, 0, 0)}) {
    const Vec3 d = real.combine(uvw.x, uvw.y, uvw.z).normalized();
    if (line_angle(self.direction, d) > kSameAngle) return d;
  }
  return {};
}

std::vector<PlacedAxis> place_axes(const SymmetryElements& elements, const ViewFrame& frame,
                                   ProjectionKind kind, Hemisphere hemisphere) {
  std::vector<PlacedAxis> placed;
  for (std::size_t i = 0; i < elements.axes.size(); ++i) {
    const Vec3 line = view(frame, elements.axes[i].direction);
    // The reference is found afresh for each axis, which scans every axis again.
    const Vec3 reference = view(frame, glyph_reference(elements, i, frame.real));
    // The far end is normally refused, so one end stays; an axis on the primitive keeps both.
    for (const Vec3& end : {line, -line}) {
      const auto p = at(kind, hemisphere, end);
      if (!p) continue;
      // The reference is a line, so the end on the same side as this end is taken, and each glyph
      // points to the nearer reference end.
      const Vec3 towards = end.dot(reference) < 0 ? -reference : reference;
      placed.push_back({*p, map_angle(kind, hemisphere, end, towards, *p), i});
    }
  }
  return placed;
}

std::vector<MapPoint> mirror_trace(const Vec3& view_normal, ProjectionKind kind,
                                   Hemisphere hemisphere, int segments) {
  std::vector<MapPoint> points;
  // The negated test also rejects a NaN length.
  if (!(view_normal.length() > 0) || segments < 1) return points;
  const Vec3 n = view_normal.normalized();
  // across is normal to both n and the projection axis, so it lies in the mirror plane and on the
  // primitive.
  const Vec3 across = n.cross(Vec3(1, 0, 0));
  Vec3 e1, e2;
  double sweep = kDrawingPi;
  // With n along the projection axis the trace is the primitive, swept a full turn with twice the
  // segments to keep the same step.
  if (across.length() < kOnAxisSine) {
    e1 = {0, 1, 0};
    e2 = {0, 0, 1};
    sweep = 2 * kDrawingPi;
    segments *= 2;
  } else {
    // e1 meets the primitive; e2 is the trace's point farthest from it, on the near side.
    e1 = across.normalized();
    e2 = n.cross(e1);
    // Keeps the half with negative x, the near side; t from 0 to π then runs e1, e2, -e1.
    if (e2.x > 0) e2 = -e2;
  }
  // The lower map is the point reflection of the upper one.
  const double sign = shown(hemisphere) == Hemisphere::lower ? -1 : 1;
  for (int s = 0; s <= segments; ++s) {
    const double t = sweep * s / segments;
    // Samples that do not project are dropped, so fewer than segments + 1 points can come back.
    if (const auto prj = project(kind, e1 * std::cos(t) + e2 * std::sin(t))) {
      const MapPoint m = map_point(*prj);
      points.push_back({sign * m.x, sign * m.y});
    }
  }
  return points;
}

ElementAt symmetry_element_at(const SymmetryElements& elements, const ViewFrame& frame,
                              ProjectionKind kind, Hemisphere hemisphere, const MapPoint& p,
                              double reach) {
  ElementAt found;
  // Starting at reach makes reach the cut-off; the <= test lets a later element at the same
  // distance replace an earlier one.
  double nearest = reach;
  for (const PlacedAxis& a : place_axes(elements, frame, kind, hemisphere)) {
    const double d = std::hypot(a.p.x - p.x, a.p.y - p.y);
    if (d <= nearest) {
      nearest = d;
      found.axis = a.axis;
    }
  }
  // Axes take priority: a glyph within reach hides any trace, even a closer one.
  if (found.axis) return found;
  for (std::size_t i = 0; i < elements.mirrors.size(); ++i) {
    const auto trace =
        mirror_trace(view(frame, elements.mirrors[i].direction), kind, hemisphere, 120);
    for (std::size_t s = 1; s < trace.size(); ++s) {
      const double d = distance_to_segment(p, trace[s - 1], trace[s]);
      if (d <= nearest) {
        nearest = d;
        found.mirror = i;
      }
    }
  }
  return found;
}

}  // namespace kyrenite
