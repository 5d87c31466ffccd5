#include "projection/plot_coordinates.h"
#include "model/canvas_geometry.h"

#include <cmath>

namespace kyrenite {
namespace {

constexpr double kPrinterScale = 2.81;
constexpr double kMarkRadius = 10;

bool printing(const State& s) { return s.out_mode == "pr"; }

double display_scale(const State& s) { return 2 * s.MapD; }

}  // namespace

double 座標変換x(const State& s, double x) {
  if (printing(s)) return s.pr_cnt_x + (kPrinterScale * s.MapD) * x;
  return kDisplayCentreX + display_scale(s) * x;
}

double 座標変換y(const State& s, double y) {
  if (printing(s)) return s.pr_cnt_y - (kPrinterScale * s.MapD) * y;
  return kDisplayCentreY - display_scale(s) * y;
}

double 座標変換r(const State& s, double r) {
  if (printing(s)) return kPrinterScale * (s.MapD * r);
  return 2 * (s.MapD * r);
}

// The input check refuses MapD <= 0; a zero scale still must not divide by zero here.
double 逆座標変換x(const State& s, double X) {
  if (s.MapD == 0) return 0;
  return (X - kDisplayCentreX) / display_scale(s);
}

double 逆座標変換y(const State& s, double Y) {
  if (s.MapD == 0) return 0;
  return (kDisplayCentreY - Y) / display_scale(s);
}

void plot_point(State& s, Devices& devices, double& x, double& y) {
  x = kDisplayCentreX + display_scale(s) * x;
  y = kDisplayCentreY - display_scale(s) * y;
  devices.canvas->Circle(x, y, kMarkRadius);
}

double 中心a(double Px, double Py, double Ex, double Ey, double dl) {
  const double q = 2 * (Py * Ex - Px * Ey);
  return -Ey * dl / q;
}

double 中心b(double Px, double Py, double Ex, double Ey, double dl) {
  const double q = 2 * (Py * Ex - Px * Ey);
  return Ex * dl / q;
}

double 円r(double Px, double Py, double, double, double, double, double cx, double cy) {
  return std::sqrt((Px - cx) * (Px - cx) + (Py - cy) * (Py - cy));
}

double pi2rad(double x, double y, double a, double b) {
  const double dx = x - a;
  const double dy = y - b;
  if (dx == 0) {
    if (dy > 0) return kPi / 2;
    if (dy < 0) return 3 * kPi / 2;
    return 0;
  }
  const double t = std::atan(dy / dx);
  if (dx < 0) return kPi + t;
  return dy >= 0 ? t : 2 * kPi + t;
}

}  // namespace kyrenite
