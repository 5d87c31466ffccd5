/*
 * Draws the equal-angle (Wulff) net. NetPainter projects graticule points stereographically and
 * draws each meridian and parallel as a circular arc through three known points. When the arc's
 * radius on the output reaches limit_r, it falls back to line segments two degrees apart.
 * draw_wulff_net calls it in a fixed order: axes, thin meridians, thick meridians, then the thin
 * and thick parallels of each hemisphere.
 */
#include "wulffnet/wulff_net.h"

#include <cmath>

#include "model/constants.h"
#include "projection/shorter_arc.h"
#include "projection/stereographic.h"
#include "wulffnet/net_parts.h"

namespace kyrenite {
namespace {

double radians(double degrees) { return degrees * kDrawingPi / 180; }

class NetPainter {
 public:
  NetPainter(const Placement& placement, double limit_r, Surface& dev)
      : placement_(placement), limit_r_(limit_r), dev_(dev) {}

  // The plane point of a net direction. A rejected direction keeps the previous point, which is
  // then used as it stands.
  const Vec3& project(double theta, double lambda) {
    if (const auto prj = calc_projected_r_point(net_direction(theta, lambda))) last_ = *prj;
    return last_;
  }

  void segment(double theta1, double lambda1, double theta2, double lambda2) {
    const Vec3 from = project(theta1, lambda1);
    const Vec3 to = project(theta2, lambda2);
    dev_.Line(x(from.y), y(from.z), x(to.y), y(to.z));
  }

  // True when a circle of this plane radius is small enough on the output to be drawn as an arc.
  bool fits_arc(double r) const { return 座標変換r(placement_, r) < limit_r_; }

  void arc(double cx, double cy, double r, double a1, double a2) {
    draw_shorter_arc(dev_, x(cx), y(cy), 座標変換r(placement_, r), a1, a2);
  }

  void thin_meridian(double lambda) {
    const Vec3 top = project(80, lambda);
    const double y1 = top.y;
    const double z1 = top.z;
    const double y2 = project(0, lambda).y;
    const double d = y1 - y2;
    // The centre (c, 0) lies on the horizontal axis, equidistant from the latitude-80 point (y1,
    // z1) and the equator point (y2, 0). r is then |c - y2|, and the circle also passes through
    // (y1, -z1).
    const double c = (z1 * z1 + y1 * y1 - y2 * y2) / (2 * d);
    const double r = std::abs((z1 * z1 + d * d) / (2 * d));
    if (fits_arc(r)) {
      arc(c, 0, r, pi2rad(y1, z1, c, 0), pi2rad(y1, -z1, c, 0));
    } else {
      for (int theta = -80; theta <= 78; theta += 2) segment(theta, lambda, theta + 2, lambda);
    }
  }

  void thick_meridian(int side, double i) {
    const Vec3 equator = project(0, i);
    const double y = side * equator.y;
    const double z = equator.z;
    // The thick meridian runs through the equator point and both poles, which sit at (0, 100) and
    // (0, -100) on the plane; side mirrors the equator point into the left half.
    const double a = y * y - 10000;
    const double cx = 中心a(y, z, 0, 100, a);
    const double cy = 中心b(y, z, 0, 100, a);
    const double r = 円r(y, z, 0, 100, 10000, a, cx, cy);
    if (fits_arc(r)) {
      arc(cx, cy, r, pi2rad(0, 100, cx, cy), pi2rad(0, -100, cx, cy));
    } else {
      for (int theta = -90; theta <= 88; theta += 2) segment(theta, side * i, theta + 2, side * i);
    }
  }

  void parallel(int side, double phi) {
    const double x = 100 * std::cos(radians(phi));
    const double zs = side * 100 * std::sin(radians(phi));
    const double ms = side * project(phi, 0).z;
    // The circle passes through the primitive's points (±x, zs) at latitude phi and through the
    // central point (0, ms). Its centre lies on the vertical axis, r beyond ms on the pole's side.
    const double r = std::abs((x * x + (zs - ms) * (zs - ms)) / (2 * (zs - ms)));
    const double cy = ms + side * r;
    if (fits_arc(r)) {
      arc(0, cy, r, pi2rad(x, zs, 0, cy), pi2rad(-x, zs, 0, cy));
    } else {
      // The chain runs outwards from the central meridian in each direction of longitude.
      const double latitude = side * phi;
      for (int lambda = 0; lambda <= 90; lambda += 2) {
        segment(latitude, lambda, latitude, lambda + 2);
      }
      for (int lambda = 0; lambda <= 90; lambda += 2) {
        segment(latitude, -lambda, latitude, -(lambda + 2));
      }
    }
  }

 private:
  double x(double map_x) const { return 座標変換x(placement_, map_x); }
  double y(double map_y) const { return 座標変換y(placement_, map_y); }

  Placement placement_;
  double limit_r_;
  Surface& dev_;
  // This starts at the origin, so a rejected first direction is drawn from the centre.
  Vec3 last_{0, 0, 0};
};

}  // namespace

void draw_wulff_net(const NetStyle& s, double limit_r, const Target& target) {
  const InRole as_net(target.surface, Role::net);
  NetPainter net(target.placement, limit_r, target.surface);
  const NetPens pens = net_pens(s, target.device);
  draw_net_axes(pens, target);
  set_pen(target.surface, pens.thin);
  for (int side : {1, -1}) {
    // Negative longitudes draw the left half. A thin meridian at a multiple of the thick interval
    // is drawn again later in the thick pen.
    for_each_multiple(s.thin_interval, 89, [&](int i) { net.thin_meridian(side * i); });
  }
  set_pen(target.surface, pens.thick);
  for (int side : {1, -1}) {
    for_each_multiple(s.thick_interval, 89, [&](int i) { net.thick_meridian(side, i); });
  }
  for (int side : {1, -1}) {
    set_pen(target.surface, pens.thin);
    for_each_multiple(s.thin_interval, 80, [&](int phi) { net.parallel(side, phi); });
    set_pen(target.surface, pens.thick);
    for_each_multiple(s.thick_interval, 89, [&](int phi) { net.parallel(side, phi); });
  }
  finish_net(target);
}

}  // namespace kyrenite
