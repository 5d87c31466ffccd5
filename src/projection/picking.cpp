/*
 * Turns canvas clicks into picks and keeps them as the view changes. pick_point takes either the
 * nearest listed zone axis or the map point under the click, and draw_pick marks it.
 * picked_view_vector and picked_map_point convert a pick between map point and view vector, both
 * falling back to the rim in the point's direction, and turn_to_picked gives the in-plane turn
 * that brings a pick to the top.
 */
#include "projection/picking.h"

#include <cmath>

#include "model/constants.h"
#include "projection/plot_coordinates.h"
#include "projection/projections.h"

namespace kyrenite {
namespace {

constexpr double kPickMarkRadius = 30;
constexpr int kDashed = 2;

// Needs at least one zone, which pick_point checks; tables.zones holds indices into tables.axes.
MapPoint nearest_zone_axis(const Tables& tables, double map_diameter, double x, double y) {
  const Placement display = display_placement(map_diameter);
  const double radius = kDisplayScale * map_diameter * kPrimitiveRadius;
  double best = radius * radius;
  // k starts at 0, so when no zone axis lies within the primitive's radius of the click the first
  // listed one is returned.
  int k = 0;
  for (int i = 0; i < static_cast<int>(tables.zones.size()); ++i) {
    const MapPoint& p = tables.axes[tables.zones[i]].p;
    const double dx = x - 座標変換x(display, p.x);
    const double dy = y - 座標変換y(display, p.y);
    const double dist = dx * dx + dy * dy;
    if (dist < best) {
      best = dist;
      k = i;
    }
  }
  return tables.axes[tables.zones[k]].p;
}

}  // namespace

std::optional<MapPoint> pick_point(PickMode mode, const Tables& tables, double map_diameter,
                                   double x, double y) {
  if (mode == PickMode::zone_axis) {
    if (tables.zones.empty()) return std::nullopt;
    return nearest_zone_axis(tables, map_diameter, x, y);
  }
  const MapPoint p{逆座標変換x(map_diameter, x), 逆座標変換y(map_diameter, y)};
  // An exact centre click, or a zero map diameter, reads as (0, 0) and picks nothing.
  if (p.x == 0 && p.y == 0) return std::nullopt;
  return p;
}

void draw_pick(PickMode mode, Surface& canvas, double map_diameter, const MapPoint& picked) {
  const Placement display = display_placement(map_diameter);
  const InRole as_pick(canvas, Role::pick);
  if (mode == PickMode::zone_axis) {
    canvas.Circle(座標変換x(display, picked.x), 座標変換y(display, picked.y), kPickMarkRadius);
    return;
  }
  const double r = std::sqrt(picked.x * picked.x + picked.y * picked.y);
  canvas.DrawStyle = kDashed;
  // The dashed line runs from the rim point in the pick's direction to the centre; a free pick is
  // never the centre, as pick_point refuses it.
  canvas.Line(座標変換x(display, kPrimitiveRadius * picked.x / r),
              座標変換y(display, kPrimitiveRadius * picked.y / r), 座標変換x(display, 0),
              座標変換y(display, 0));
  canvas.DrawStyle = 0;
}

std::optional<Turn> turn_to_picked(const Turn& current, const MapPoint& picked) {
  const double r = std::sqrt(picked.x * picked.x + picked.y * picked.y);
  if (!(r > 0) || !std::isfinite(r)) return std::nullopt;
  const double u = picked.x / r;
  const double v = picked.y / r;
  // Adds the pick's angle from the vertical to the current turn: with current {1, 0} and the pick
  // at (1, 0), u = 1 and v = 0 give {0, 1}.
  return Turn{v * current.cos - u * current.sin, u * current.cos + v * current.sin};
}

Vec3 picked_view_vector(ProjectionKind kind, Hemisphere hemisphere, const MapPoint& picked) {
  // The lower map is the point reflection of the upper one.
  const bool lower = hemisphere == Hemisphere::lower;
  const MapPoint seen = lower ? MapPoint{-picked.x, -picked.y} : picked;
  if (const auto v = unproject(kind, seen)) return lower ? Vec3{-v->x, -v->y, -v->z} : *v;
  const double r = std::hypot(picked.x, picked.y);
  if (!(r > 0)) return {-1, 0, 0};
  // The rim fallback puts map x in z and map y in y, the same reading picked_map_point uses on the
  // way back.
  return {0, picked.y / r, picked.x / r};
}

MapPoint picked_map_point(ProjectionKind kind, Hemisphere hemisphere, const Vec3& v) {
  if (const auto placed = place(kind, hemisphere, v)) return placed->p;
  const double r = std::hypot(v.y, v.z);
  if (!(r > 0)) return {};
  const double sign = hemisphere == Hemisphere::lower ? -1 : 1;
  // The lower map's point reflection flips both coordinates here too; a vector along x gives the
  // centre.
  return {sign * kPrimitiveRadius * v.z / r, sign * kPrimitiveRadius * v.y / r};
}

}  // namespace kyrenite
