#include "geometry/projection_frame.h"

#include <cmath>

#include "geometry/lattice_basis.h"
#include "geometry/vector_functions.h"

namespace kyrenite {

Vec3 projection_direction(const State& s) {
  return {s.ht * s.xat + s.kt * s.xbt + s.lt * s.xct, s.ht * s.yat + s.kt * s.ybt + s.lt * s.yct,
          s.ht * s.zat + s.kt * s.zbt + s.lt * s.zct};
}

void calc_rotation_matrix(State& s) {
  const Vec3 d = projection_direction(s);
  const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  s.SL1 = -d.x / length;
  s.SL2 = -d.y / length;
  s.SL3 = -d.z / length;

  const double n = std::sqrt(s.SL1 * s.SL1 + s.SL2 * s.SL2 + s.SL3 * s.SL3);
  const double rho = std::sqrt(s.SL1 * s.SL1 + s.SL2 * s.SL2);
  const double cos_t = rho / n;
  const double sin_t = s.SL3 / n;
  // Looking along the crystal z axis leaves the azimuth free; take the x axis.
  const double sin_p = rho == 0 ? 0.0 : s.SL2 / rho;
  const double cos_p = rho == 0 ? 1.0 : s.SL1 / rho;

  s.CS11 = cos_p * cos_t;
  s.CS12 = cos_t * sin_p;
  s.CS13 = sin_t;
  s.CS21 = -sin_p;
  s.CS22 = cos_p;
  s.CS23 = 0;
  s.CS31 = -sin_t * cos_p;
  s.CS32 = -sin_p * sin_t;
  s.CS33 = cos_t;
}

Vec3 turn_into_view(const State& s, double vx, double vy, double vz) {
  const double x1 = rotax(s, vx, vy, vz);
  const double y1 = rotay(s, vx, vy, vz);
  const double z1 = rotaz(s, vx, vy, vz);
  return {x1, s.Coss * y1 + s.Sins * z1, s.Coss * z1 - s.Sins * y1};
}

namespace {

using Field = double State::*;

// A basis as the pipeline keeps it: working components, their saved copies, the turned result.
struct BasisFields {
  Field work[9], saved[9], turned[9];
};

constexpr BasisFields kReciprocal{
    {&State::reci_xa, &State::reci_ya, &State::reci_za, &State::reci_xb, &State::reci_yb,
     &State::reci_zb, &State::reci_xc, &State::reci_yc, &State::reci_zc},
    {&State::s_reci_xa, &State::s_reci_ya, &State::s_reci_za, &State::s_reci_xb, &State::s_reci_yb,
     &State::s_reci_zb, &State::s_reci_xc, &State::s_reci_yc, &State::s_reci_zc},
    {&State::xatt, &State::yatt, &State::zatt, &State::xbtt, &State::ybtt, &State::zbtt,
     &State::xctt, &State::yctt, &State::zctt}};

constexpr BasisFields kReal{
    {&State::real_xa, &State::real_ya, &State::real_za, &State::real_xb, &State::real_yb,
     &State::real_zb, &State::real_xc, &State::real_yc, &State::real_zc},
    {&State::s_real_xa, &State::s_real_ya, &State::s_real_za, &State::s_real_xb, &State::s_real_yb,
     &State::s_real_zb, &State::s_real_xc, &State::s_real_yc, &State::s_real_zc},
    {&State::z_xatt, &State::z_yatt, &State::z_zatt, &State::z_xbtt, &State::z_ybtt, &State::z_zbtt,
     &State::z_xctt, &State::z_yctt, &State::z_zctt}};

// Restores the basis from its saved copy, then turns a, b and c into the view frame in that order.
void restore_and_turn(State& s, const BasisFields& f) {
  for (int i = 0; i < 9; ++i) s.*f.work[i] = s.*f.saved[i];
  for (int i = 0; i < 9; i += 3) {
    const Vec3 t = turn_into_view(s, s.*f.work[i], s.*f.work[i + 1], s.*f.work[i + 2]);
    s.*f.turned[i] = t.x;
    s.*f.turned[i + 1] = t.y;
    s.*f.turned[i + 2] = t.z;
  }
}

}  // namespace

void choose_incident_basis(State& s) {
  if (s.面方位投影) {
    s.xat = s.reci_xa, s.yat = s.reci_ya, s.zat = s.reci_za;
    s.xbt = s.reci_xb, s.ybt = s.reci_yb, s.zbt = s.reci_zb;
    s.xct = s.reci_xc, s.yct = s.reci_yc, s.zct = s.reci_zc;
  } else {
    s.xat = s.real_xa, s.yat = s.real_ya, s.zat = s.real_za;
    s.xbt = s.real_xb, s.ybt = s.real_yb, s.zbt = s.real_zb;
    s.xct = s.real_xc, s.yct = s.real_yc, s.zct = s.real_zc;
  }
}

void build_view_frame(State& s) {
  calc_real_basis(s);
  calc_reci_basis(s);
  choose_incident_basis(s);
  calc_rotation_matrix(s);
  restore_and_turn(s, kReciprocal);
  restore_and_turn(s, kReal);
}

}  // namespace kyrenite
