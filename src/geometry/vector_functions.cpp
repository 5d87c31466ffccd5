#include "geometry/vector_functions.h"

#include <cmath>

#include "model/constants.h"

namespace kyrenite {

namespace {

// Product before division: with the program's pi this decides the last digits of every angle.
double to_radians(double degrees) { return degrees * kDrawingPi / 180; }

}  // namespace

double d_sin(double degrees) { return std::sin(to_radians(degrees)); }

double d_cos(double degrees) { return std::cos(to_radians(degrees)); }

double zero_adj(double x) { return std::fabs(x) < 0.00001 ? 0.0 : x; }

}  // namespace kyrenite
