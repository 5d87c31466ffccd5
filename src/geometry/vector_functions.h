#pragma once

#include "model/vec.h"

namespace kyrenite {

double d_sin(double degrees);
double d_cos(double degrees);
double zero_adj(double x);

// The determinant of the rows a, b, c, summed in the program's order. Inline: the enumerations
// call it for each of up to 68921 triples.
inline double determinant(const Vec3& a, const Vec3& b, const Vec3& c) {
  const double plus = a.x * b.y * c.z + a.z * b.x * c.y + a.y * b.z * c.x;
  const double minus = a.z * b.y * c.x + a.y * b.x * c.z + a.x * b.z * c.y;
  return plus - minus;
}

// Each component divided by d (not multiplied by 1/d, which rounds differently).
inline Vec3 divided(const Vec3& v, double d) { return {v.x / d, v.y / d, v.z / d}; }

}  // namespace kyrenite
