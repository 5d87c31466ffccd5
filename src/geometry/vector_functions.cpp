#include "geometry/vector_functions.h"

#include <cmath>

namespace kyrenite {

namespace {

// Product before division: with the program's pi this decides the last digits of every angle.
double to_radians(double degrees) { return degrees * kPi / 180; }

}  // namespace

double d_sin(double degrees) { return std::sin(to_radians(degrees)); }

double d_cos(double degrees) { return std::cos(to_radians(degrees)); }

double zero_adj(double x) { return std::fabs(x) < 0.00001 ? 0.0 : x; }

double CrossProX(double /*a1*/, double a2, double a3, double /*b1*/, double b2, double b3,
                 double dv) {
  return (a2 * b3 - a3 * b2) / dv;
}

double CrossProY(double a1, double /*a2*/, double a3, double b1, double /*b2*/, double b3,
                 double dv) {
  return (a3 * b1 - a1 * b3) / dv;
}

double CrossProZ(double a1, double a2, double /*a3*/, double b1, double b2, double /*b3*/,
                 double dv) {
  return (a1 * b2 - a2 * b1) / dv;
}

double DotPro(double x1, double y1, double z1, double x2, double y2, double z2) {
  return x1 * x2 + y1 * y2 + z1 * z2;
}

}  // namespace kyrenite
