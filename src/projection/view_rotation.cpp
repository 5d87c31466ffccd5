#include "projection/view_rotation.h"

#include <cmath>

#include "geometry/direction_indices.h"
#include "geometry/input_check.h"
#include "geometry/projection_frame.h"
#include "geometry/vector_functions.h"
#include "projection/pipeline.h"

namespace kyrenite {
namespace {

// tan of a little over 5 degrees: the size of one tilt step
constexpr double kStep = 0.0875;

struct TiltRow {
  Vec3 tilted;      // the new projection direction, in the current view frame
  bool unit;        // only "↑" normalises its direction
  Vec3 kept;        // the screen axis whose crystal direction keeps its place
  bool kept_is_up;  // up: the kept direction ends straight up, otherwise straight right
};

TiltRow row_for(Tilt tilt) {
  switch (tilt) {
    case Tilt::left:
      return {{-1, 0, kStep}, false, {0, 1, 0}, true};
    case Tilt::right:
      return {{-1, 0, -kStep}, false, {0, 1, 0}, true};
    case Tilt::down:
      return {{-1, kStep, 0}, false, {0, 0, 1}, false};
    case Tilt::up:
      break;
  }
  return {{-1, -kStep, 0}, true, {0, 0, 1}, false};
}

// To hundredths, a value exactly halfway going to the even neighbour.
double round_hundredths(double v) { return std::nearbyint(100 * v) / 100; }

Vec3 coefficients(const State& s, const Vec3& v) {
  return {coef_a(s, v.x, v.y, v.z), coef_b(s, v.x, v.y, v.z), coef_c(s, v.x, v.y, v.z)};
}

// The crystal's Cartesian direction with these coefficients on the unturned basis of the option.
Vec3 on_unturned_basis(const State& s, const Vec3& c) {
  if (s.面方位投影) {
    return {c.x * s.reci_xa + c.y * s.reci_xb + c.z * s.reci_xc,
            c.x * s.reci_ya + c.y * s.reci_yb + c.z * s.reci_yc,
            c.x * s.reci_za + c.y * s.reci_zb + c.z * s.reci_zc};
  }
  return {c.x * s.real_xa + c.y * s.real_xb + c.z * s.real_xc,
          c.x * s.real_ya + c.y * s.real_yb + c.z * s.real_yc,
          c.x * s.real_za + c.y * s.real_zb + c.z * s.real_zc};
}

// What calc_rotation_matrix overwrites, so that a refused step leaves the state as it was.
struct SavedFrame {
  explicit SavedFrame(const State& s)
      : ht(s.ht), kt(s.kt), lt(s.lt), SL1(s.SL1), SL2(s.SL2), SL3(s.SL3),
        CS{s.CS11, s.CS12, s.CS13, s.CS21, s.CS22, s.CS23, s.CS31, s.CS32, s.CS33} {}

  void restore(State& s) const {
    s.ht = ht;
    s.kt = kt;
    s.lt = lt;
    s.SL1 = SL1;
    s.SL2 = SL2;
    s.SL3 = SL3;
    double* const rows[9] = {&s.CS11, &s.CS12, &s.CS13, &s.CS21, &s.CS22,
                             &s.CS23, &s.CS31, &s.CS32, &s.CS33};
    for (int i = 0; i < 9; ++i) *rows[i] = CS[i];
  }

  double ht, kt, lt, SL1, SL2, SL3;
  double CS[9];
};

bool all_finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

TiltResult tilt_view(State& s, Devices& devices, Tilt tilt) {
  if (s.fincalc != 1) return TiltResult::not_computed;
  if (check_inputs(s)) return TiltResult::invalid_inputs;

  const TiltRow row = row_for(tilt);
  Vec3 t = row.tilted;
  if (row.unit) {
    const double len = std::sqrt(1 + kStep * kStep);
    t = {t.x / len, t.y / len, t.z / len};
  }
  const Vec3 raw = coefficients(s, t);
  const Vec3 hkl{round_hundredths(raw.x), round_hundredths(raw.y), round_hundredths(raw.z)};
  if (!all_finite(hkl) || (hkl.x == 0 && hkl.y == 0 && hkl.z == 0)) {
    return TiltResult::zero_indices;
  }

  // The turned bases still describe the old view here: w is what was seen along the kept axis.
  const Vec3 w = on_unturned_basis(s, coefficients(s, row.kept));

  const SavedFrame saved(s);
  s.ht = hkl.x;
  s.kt = hkl.y;
  s.lt = hkl.z;
  if (check_inputs(s)) {
    saved.restore(s);
    return TiltResult::invalid_inputs;
  }
  calc_rotation_matrix(s);
  const double y = rotay(s, w.x, w.y, w.z);
  const double z = rotaz(s, w.x, w.y, w.z);
  const double rho = std::sqrt(y * y + z * z);
  // The kept direction along the new projection direction would leave the turn undefined.
  if (!(rho > 0) || !std::isfinite(rho)) {
    saved.restore(s);
    return TiltResult::zero_indices;
  }

  s.Coss = row.kept_is_up ? y / rho : z / rho;
  s.Sins = row.kept_is_up ? z / rho : -y / rho;
  calc_and_draw(s, devices);
  return TiltResult::done;
}

}  // namespace kyrenite
