#pragma once

#include "model/inputs.h"
#include "model/printer_settings.h"
#include "model/surface.h"
#include "model/vec.h"

namespace kyrenite {

// Where the map lies on a surface: its centre in twips and factor · map_diameter twips per map
// unit.
struct Placement {
  double centre_x = 0, centre_y = 0;
  double factor = 0;
  double map_diameter = 0;
};

Placement display_placement(double map_diameter);
Placement printer_placement(double map_diameter, const PrinterSettings& printer);

enum class Device { canvas, printer };

// A surface to draw on, with the map's placement on it.
struct Target {
  Surface& surface;
  Placement placement;
  Device device = Device::canvas;
};

double 座標変換x(const Placement& p, double x);
double 座標変換y(const Placement& p, double y);
double 座標変換r(const Placement& p, double r);
// Canvas positions back to the map, at the display scale.
double 逆座標変換x(double map_diameter, double X);
double 逆座標変換y(double map_diameter, double Y);

// How a pole is marked: the small open circle, or where both hemispheres are drawn, a larger
// filled circle for an upper pole and an open one for a lower pole, told apart in print too.
enum class Mark { plain, upper, lower };
Mark mark_for(Hemisphere drawn, bool lower);
double mark_radius(Mark mark);

// Draws a mark centred at (X, Y) twips, which leaves the surface's current point there for a
// label (a lower mark: a line below); the fill is off again afterwards.
void draw_mark(Surface& dev, double X, double Y, Mark mark);

// Marks a point on the canvas, which leaves the canvas's current point there for a label; answers
// the point's canvas position.
MapPoint plot_point(Surface& canvas, double map_diameter, const MapPoint& p,
                    Mark mark = Mark::plain);

double 中心a(double Px, double Py, double Ex, double Ey, double dl);
double 中心b(double Px, double Py, double Ex, double Ey, double dl);
double 円r(double Px, double Py, double, double, double, double, double cx, double cy);
double pi2rad(double x, double y, double a, double b);

}  // namespace kyrenite
