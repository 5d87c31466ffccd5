#pragma once

#include "model/state.h"

namespace kyrenite {

double d_sin(double degrees);
double d_cos(double degrees);
double zero_adj(double x);
double CrossProX(double a1, double a2, double a3, double b1, double b2, double b3, double dv);
double CrossProY(double a1, double a2, double a3, double b1, double b2, double b3, double dv);
double CrossProZ(double a1, double a2, double a3, double b1, double b2, double b3, double dv);
double DotPro(double x1, double y1, double z1, double x2, double y2, double z2);

// Inline: the index enumerations call these several times for each of up to 68921 triples.
inline double determinant(double a1, double a2, double a3, double b1, double b2, double b3,
                          double c1, double c2, double c3) {
  const double plus = a1 * b2 * c3 + a3 * b1 * c2 + a2 * b3 * c1;
  const double minus = a3 * b2 * c1 + a2 * b1 * c3 + a1 * b3 * c2;
  return plus - minus;
}

inline double rotax(const State& s, double px, double py, double pz) {
  return s.CS11 * px + s.CS12 * py + s.CS13 * pz;
}

inline double rotay(const State& s, double px, double py, double pz) {
  return s.CS21 * px + s.CS22 * py + s.CS23 * pz;
}

inline double rotaz(const State& s, double px, double py, double pz) {
  return s.CS31 * px + s.CS32 * py + s.CS33 * pz;
}

}  // namespace kyrenite
