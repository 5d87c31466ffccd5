#include "geometry/direction_indices.h"

#include "geometry/vector_functions.h"

namespace kyrenite {

namespace {

struct Basis {
  double ax, ay, az, bx, by, bz, cx, cy, cz;
};

// The turned basis the projection kind names; the plane-normal option wins when both are set.
Basis chosen_basis(const State& s) {
  if (s.面方位投影) {
    return {s.xatt, s.yatt, s.zatt, s.xbtt, s.ybtt, s.zbtt, s.xctt, s.yctt, s.zctt};
  }
  return {s.z_xatt, s.z_yatt, s.z_zatt, s.z_xbtt, s.z_ybtt, s.z_zbtt, s.z_xctt, s.z_yctt, s.z_zctt};
}

double basis_determinant(const Basis& m) {
  return determinant(m.ax, m.ay, m.az, m.bx, m.by, m.bz, m.cx, m.cy, m.cz);
}

}  // namespace

double coef_a(const State& s, double x, double y, double z) {
  const Basis m = chosen_basis(s);
  return determinant(x, y, z, m.bx, m.by, m.bz, m.cx, m.cy, m.cz) / basis_determinant(m);
}

double coef_b(const State& s, double x, double y, double z) {
  const Basis m = chosen_basis(s);
  return determinant(m.ax, m.ay, m.az, x, y, z, m.cx, m.cy, m.cz) / basis_determinant(m);
}

double coef_c(const State& s, double x, double y, double z) {
  const Basis m = chosen_basis(s);
  return determinant(m.ax, m.ay, m.az, m.bx, m.by, m.bz, x, y, z) / basis_determinant(m);
}

}  // namespace kyrenite
