#include "projection/index_enumeration.h"

#include <cmath>

namespace kyrenite {
namespace {
// Five times the entry cap of 20: keeps index arithmetic inside int and a run to a few seconds.
constexpr double kMaxSearchRange = 100;
}  // namespace

int rounded_search_range(double skr) {
  if (std::isnan(skr)) return 0;
  const double rounded = std::nearbyint(skr);
  if (rounded > kMaxSearchRange) return static_cast<int>(kMaxSearchRange);
  if (rounded < -kMaxSearchRange) return static_cast<int>(-kMaxSearchRange);
  return static_cast<int>(rounded);
}

double length_cut_off_factor(const State& s) { return s.対称表示機能 ? s.skr1 : 10 * s.skr; }

void store_entry(State& s, const TableColumns& t, int slot, int i, int j, int k, const Vec3& v) {
  (s.*t.py)[slot] = s.prj_y;
  (s.*t.px)[slot] = s.prj_z;
  (s.*t.i1)[slot] = i;
  (s.*t.i2)[slot] = j;
  (s.*t.i3)[slot] = k;
  (s.*t.vx)[slot] = v.x;
  (s.*t.vy)[slot] = v.y;
  (s.*t.vz)[slot] = v.z;
}

void report_table_full(Devices& devices) {
  if (devices.window != nullptr) devices.window->Print({PrintItem("err : data too many", '\n')});
}

}  // namespace kyrenite
