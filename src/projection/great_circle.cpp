#include "projection/great_circle.h"

#include <cmath>

#include "model/constants.h"
#include "projection/stereographic.h"

namespace kyrenite {
namespace {

// Below this sine the pole counts as the projection axis, and the circle as the primitive.
constexpr double kOnAxisSine = 1e-9;

}  // namespace

std::vector<MapPoint> great_circle_points(const Vec3& pole, int segments) {
  std::vector<MapPoint> points;
  const double length = pole.length();
  if (!(length > 0) || segments < 1) return points;
  const Vec3 n = pole / length;
  const Vec3 axis{1, 0, 0};
  const Vec3 across = n.cross(axis);
  // The visible hemisphere lies against the first axis; e1 is where the circle meets the
  // primitive, e2 its point farthest from it on the visible side.
  Vec3 e1, e2;
  if (across.length() < kOnAxisSine) {
    e1 = {0, 1, 0};
    e2 = {0, 0, 1};
    segments *= 2;  // the whole circle, all of it on the primitive
  } else {
    e1 = across / across.length();
    e2 = n.cross(e1);
    if (e2.x > 0) e2 = -e2;
  }
  const double step = (across.length() < kOnAxisSine ? 2 * kDrawingPi : kDrawingPi) / segments;
  for (int s = 0; s <= segments; ++s) {
    const double t = s * step;
    const Vec3 on_circle =
        e1 * (kPrimitiveRadius * std::cos(t)) + e2 * (kPrimitiveRadius * std::sin(t));
    if (const auto projected = calc_projected_r_point(on_circle)) {
      points.push_back(map_point(*projected));
    }
  }
  return points;
}

}  // namespace kyrenite
