#include "geometry/lattice_basis.h"

#include <cmath>

#include "geometry/vector_functions.h"

namespace kyrenite {

double cell_radicand(const State& s) {
  const double ca = d_cos(s.alphat), cb = d_cos(s.betat), cg = d_cos(s.gammat);
  const double sg = d_sin(s.gammat);
  return sg * sg - cb * cb - ca * ca + 2 * ca * cb * cg;
}

void calc_real_basis(State& s) {
  s.real_xa = s.at;
  s.real_ya = 0;
  s.real_za = 0;
  s.s_real_xa = s.real_xa;
  s.s_real_ya = s.real_ya;
  s.s_real_za = s.real_za;

  s.real_xb = zero_adj(s.bt * d_cos(s.gammat));
  s.real_yb = zero_adj(s.bt * d_sin(s.gammat));
  s.real_zb = 0;
  s.s_real_xb = s.real_xb;
  s.s_real_yb = s.real_yb;
  s.s_real_zb = s.real_zb;

  const double sg = d_sin(s.gammat);
  s.real_xc = zero_adj(s.ct * d_cos(s.betat));
  s.real_yc = zero_adj((s.ct * (d_cos(s.alphat) - d_cos(s.betat) * d_cos(s.gammat))) / sg);
  s.real_zc = zero_adj((s.ct * std::sqrt(cell_radicand(s))) / sg);
  s.s_real_xc = s.real_xc;
  s.s_real_yc = s.real_yc;
  s.s_real_zc = s.real_zc;
}

double cell_volume(const State& s) {
  const double wx = CrossProX(s.real_xb, s.real_yb, s.real_zb, s.real_xc, s.real_yc, s.real_zc, 1);
  const double wy = CrossProY(s.real_xb, s.real_yb, s.real_zb, s.real_xc, s.real_yc, s.real_zc, 1);
  const double wz = CrossProZ(s.real_xb, s.real_yb, s.real_zb, s.real_xc, s.real_yc, s.real_zc, 1);
  return DotPro(s.real_xa, s.real_ya, s.real_za, wx, wy, wz);
}

namespace {

// u × v / dv into three fields and their saved copies.
void cross_into(double u1, double u2, double u3, double v1, double v2, double v3, double dv,
                double& x, double& sx, double& y, double& sy, double& z, double& sz) {
  x = CrossProX(u1, u2, u3, v1, v2, v3, dv);
  sx = x;
  y = CrossProY(u1, u2, u3, v1, v2, v3, dv);
  sy = y;
  z = CrossProZ(u1, u2, u3, v1, v2, v3, dv);
  sz = z;
}

}  // namespace

void calc_reci_basis(State& s) {
  const double V = cell_volume(s);
  const double ax = s.real_xa, ay = s.real_ya, az = s.real_za;
  const double bx = s.real_xb, by = s.real_yb, bz = s.real_zb;
  const double cx = s.real_xc, cy = s.real_yc, cz = s.real_zc;
  cross_into(bx, by, bz, cx, cy, cz, V, s.reci_xa, s.s_reci_xa, s.reci_ya, s.s_reci_ya, s.reci_za,
             s.s_reci_za);
  cross_into(cx, cy, cz, ax, ay, az, V, s.reci_xb, s.s_reci_xb, s.reci_yb, s.s_reci_yb, s.reci_zb,
             s.s_reci_zb);
  cross_into(ax, ay, az, bx, by, bz, V, s.reci_xc, s.s_reci_xc, s.reci_yc, s.s_reci_yc, s.reci_zc,
             s.s_reci_zc);
}

}  // namespace kyrenite
