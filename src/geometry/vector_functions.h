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
double determinant(double a1, double a2, double a3, double b1, double b2, double b3, double c1,
                   double c2, double c3);
double rotax(const State& s, double px, double py, double pz);
double rotay(const State& s, double px, double py, double pz);
double rotaz(const State& s, double px, double py, double pz);

}  // namespace kyrenite
