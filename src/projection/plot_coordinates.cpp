/*
 * Converts between map units and surface twips and draws pole marks. A Placement gives the centre
 * and scale; the 座標変換 functions map forward with y flipped because surface y grows downward, and
 * the inverse ones assume the display scale. mark_for, mark_radius and draw_mark choose and draw
 * the three mark styles, and the last helpers give a circle's centre and radius and a point's
 * angle.
 */
#include "projection/plot_coordinates.h"

#include <cmath>

#include "model/constants.h"

namespace kyrenite {
namespace {

constexpr double kMarkRadius = 10;
// A lower ring is wider than an upper dot, so a pair on one spot shows both.
constexpr double kUpperMarkRadius = 30;
constexpr double kLowerMarkRadius = 50;
constexpr int kSolidFill = 0, kNoFill = 1;

}  // namespace

Placement display_placement(double map_diameter) {
  return {kDisplayCentreX, kDisplayCentreY, kDisplayScale, map_diameter};
}

Placement printer_placement(double map_diameter, const PrinterSettings& printer) {
  return {printer.centre_x, printer.centre_y, kPrinterScale, map_diameter};
}

double 座標変換x(const Placement& p, double x) {
  // With factor · map_diameter = 1000, x = 0.5 lands 500 twips right of the centre.
  return p.centre_x + (p.factor * p.map_diameter) * x;
}

double 座標変換y(const Placement& p, double y) {
  // Subtracted because map y points up and surface y points down.
  return p.centre_y - (p.factor * p.map_diameter) * y;
}

double 座標変換r(const Placement& p, double r) { return p.factor * (p.map_diameter * r); }

// The input check refuses map_diameter <= 0; a zero scale still must not divide by zero here.
double 逆座標変換x(double map_diameter, double X) {
  if (map_diameter == 0) return 0;
  return (X - kDisplayCentreX) / (kDisplayScale * map_diameter);
}

double 逆座標変換y(double map_diameter, double Y) {
  if (map_diameter == 0) return 0;
  return (kDisplayCentreY - Y) / (kDisplayScale * map_diameter);
}

Mark mark_for(Hemisphere drawn, bool lower) {
  // With one hemisphere drawn every mark is plain.
  if (drawn != Hemisphere::both) return Mark::plain;
  return lower ? Mark::lower : Mark::upper;
}

double mark_radius(Mark mark) {
  if (mark == Mark::plain) return kMarkRadius;
  return mark == Mark::upper ? kUpperMarkRadius : kLowerMarkRadius;
}

void draw_mark(Surface& dev, double X, double Y, Mark mark) {
  if (mark == Mark::plain) {
    dev.Circle(X, Y, kMarkRadius);
    return;
  }
  const bool upper = mark == Mark::upper;
  dev.FillStyle = upper ? kSolidFill : kNoFill;
  dev.Circle(X, Y, upper ? kUpperMarkRadius : kLowerMarkRadius);
  // The fill is reset so later circles are drawn open.
  dev.FillStyle = kNoFill;
  // A lower pole often shares its spot with an upper one: its label goes a line lower.
  if (!upper) dev.CurrentY += dev.TextHeight();
}

MapPoint plot_point(Surface& canvas, double map_diameter, const MapPoint& p, Mark mark) {
  const Placement display = display_placement(map_diameter);
  const MapPoint at{座標変換x(display, p.x), 座標変換y(display, p.y)};
  draw_mark(canvas, at.x, at.y, mark);
  return at;
}

double 中心a(double Px, double Py, double Ex, double Ey, double dl) {
  const double q = 2 * (Py * Ex - Px * Ey);
  // The centre is dl/q times (−Ey, Ex), the perpendicular of E, with q = 2(Py·Ex − Px·Ey).
  return -Ey * dl / q;
}

double 中心b(double Px, double Py, double Ex, double Ey, double dl) {
  const double q = 2 * (Py * Ex - Px * Ey);
  return Ex * dl / q;
}

// The four unnamed arguments are unused; the radius is the distance from P to the centre.
double 円r(double Px, double Py, double, double, double, double, double cx, double cy) {
  return std::sqrt((Px - cx) * (Px - cx) + (Py - cy) * (Py - cy));
}

double pi2rad(double x, double y, double a, double b) {
  const double dx = x - a;
  const double dy = y - b;
  if (dx == 0) {
    if (dy > 0) return kDrawingPi / 2;
    if (dy < 0) return 3 * kDrawingPi / 2;
    return 0;
  }
  const double t = std::atan(dy / dx);
  if (dx < 0) return kDrawingPi + t;
  // Gives the angle in [0, 2π): dx = −1, dy = 1 gives −π/4 + π = 3π/4; dx = 1, dy = −1 gives 2π −
  // π/4 = 7π/4; a coincident point gives 0.
  return dy >= 0 ? t : 2 * kDrawingPi + t;
}

}  // namespace kyrenite
