/*
 * Draws the equal-area net by sampling the graticule at one-degree steps, projecting each point
 * with the equal-area projection and joining neighbours with straight lines. SchmidtPainter turns
 * one meridian or parallel into such a chain. draw_schmidt_net calls it in the same order and pens
 * as the Wulff net: axes, thin meridians, thick meridians, then the parallels of each hemisphere.
 */
#include "wulffnet/schmidt_net.h"

#include "projection/equal_area.h"
#include "wulffnet/net_parts.h"
#include "wulffnet/wulff_net.h"

namespace kyrenite {
namespace {

constexpr int kStep = 1;              // degrees between chained points
constexpr int kThinMeridianEnd = 80;  // thin meridians stop short of the poles, as on a Wulff net

class SchmidtPainter {
 public:
  explicit SchmidtPainter(const Target& target) : target_(target) {}

  // A graticule line from (theta1, lambda1) to (theta2, lambda2), along one coordinate only.
  void chain(double theta1, double lambda1, double theta2, double lambda2) {
    // Only one coordinate changes, so the sum equals that change: -80 to 80 gives 160 steps. The
    // end must be the larger value; otherwise steps is negative and nothing is drawn.
    const int steps = static_cast<int>((theta2 - theta1) + (lambda2 - lambda1)) / kStep;
    for (int i = 0; i < steps; ++i) {
      // Both ends come from the index rather than a running sum, so the last segment ends exactly
      // at the given end point.
      const double f0 = static_cast<double>(i) / steps, f1 = static_cast<double>(i + 1) / steps;
      segment(theta1 + (theta2 - theta1) * f0, lambda1 + (lambda2 - lambda1) * f0,
              theta1 + (theta2 - theta1) * f1, lambda1 + (lambda2 - lambda1) * f1);
    }
  }

 private:
  // The net takes prj_y to the right and prj_z upwards; every net direction lies on the near side.
  MapPoint point(double theta, double lambda) const {
    const auto prj = calc_equal_area_point(net_direction(theta, lambda));
    return prj ? MapPoint{prj->y, prj->z} : MapPoint{};
  }

  void segment(double theta1, double lambda1, double theta2, double lambda2) {
    const MapPoint a = point(theta1, lambda1), b = point(theta2, lambda2);
    const Placement& at = target_.placement;
    target_.surface.Line(座標変換x(at, a.x), 座標変換y(at, a.y), 座標変換x(at, b.x),
                         座標変換y(at, b.y));
  }

  const Target& target_;
};

}  // namespace

void draw_schmidt_net(const NetStyle& s, const Target& target) {
  const InRole as_net(target.surface, Role::net);
  SchmidtPainter net(target);
  const NetPens pens = net_pens(s, target.device);
  draw_net_axes(pens, target);
  set_pen(target.surface, pens.thin);
  // The zero meridian and the equator are the axis lines, and longitude 90 is the primitive, so
  // the multiples start at the interval and stop at 89.
  for (int side : {1, -1}) {
    for_each_multiple(s.thin_interval, 89, [&](int i) {
      net.chain(-kThinMeridianEnd, side * i, kThinMeridianEnd, side * i);
    });
  }
  set_pen(target.surface, pens.thick);
  for (int side : {1, -1}) {
    for_each_multiple(s.thick_interval, 89, [&](int i) { net.chain(-90, side * i, 90, side * i); });
  }
  for (int side : {1, -1}) {
    set_pen(target.surface, pens.thin);
    for_each_multiple(s.thin_interval, 80,
                      [&](int phi) { net.chain(side * phi, -90, side * phi, 90); });
    set_pen(target.surface, pens.thick);
    for_each_multiple(s.thick_interval, 89,
                      [&](int phi) { net.chain(side * phi, -90, side * phi, 90); });
  }
  finish_net(target);
}

void draw_net(ProjectionKind projection, const NetStyle& style, double limit_r,
              const Target& target) {
  if (projection == ProjectionKind::equal_area) {
    draw_schmidt_net(style, target);
  } else {
    draw_wulff_net(style, limit_r, target);
  }
}

}  // namespace kyrenite
