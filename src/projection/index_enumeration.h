#pragma once

#include <vector>

#include "geometry/index_arithmetic.h"
#include "geometry/projection_frame.h"
#include "model/devices.h"
#include "model/state.h"

namespace kyrenite {

// skr rounded to the nearest integer, halves to the even neighbour. Values far beyond any range
// the entry allows are clamped so that the index arithmetic stays inside int; NaN searches nothing.
int rounded_search_range(double skr);

// The enumerated vectors may be at most this many times as long as each basis vector.
double length_cut_off_factor(const State& s);

// Tells the user on the window that a pole or axis table is full.
void report_table_full(Devices& devices);

struct Basis {
  Vec3 a, b, c;
};

// The eight parallel columns of the pole table or of the axis table.
struct TableColumns {
  std::vector<double> State::*px, State::*py, State::*i1, State::*i2, State::*i3, State::*vx,
      State::*vy, State::*vz;
};

// Stores at slot the last projected point (prj_z to the right, prj_y upwards), the indices and
// the vector in the view frame.
void store_entry(State& s, const TableColumns& t, int slot, int i, int j, int k, const Vec3& v);

enum class Visit { next, stop };

// Relative slack on the squared length cut-off.
inline constexpr double kLengthTolerance = 1e-9;

// Calls visit(i, j, k, v) for every reduced triple within the search range whose vector
// v = i a + j b + k c passes the length cut-off, in loop order (i outermost, all ascending),
// until visit answers Visit::stop.
template <class Visitor>
void for_each_index_vector(State& s, const Basis& basis, Visitor&& visit) {
  const double L = length_cut_off_factor(s);
  // A vector exactly on the cut-off comes out a few ulps longer or shorter depending on rounding;
  // it belongs inside.
  const auto limit = [L](const Vec3& e) {
    return ((L * e.x) * (L * e.x) + (L * e.y) * (L * e.y) + (L * e.z) * (L * e.z)) *
           (1 + kLengthTolerance);
  };
  const double Ta = limit(basis.a), Tb = limit(basis.b), Tc = limit(basis.c);
  const int S = rounded_search_range(s.skr);
  for (int i = -S; i <= S; ++i) {
    for (int j = -S; j <= S; ++j) {
      for (int k = -S; k <= S; ++k) {
        if (!chk_ijk(s, i, j, k, S)) continue;
        const Vec3 v{i * basis.a.x + j * basis.b.x + k * basis.c.x,
                     i * basis.a.y + j * basis.b.y + k * basis.c.y,
                     i * basis.a.z + j * basis.b.z + k * basis.c.z};
        const double length2 = v.x * v.x + v.y * v.y + v.z * v.z;
        if (length2 > Ta || length2 > Tb || length2 > Tc) continue;
        if (visit(i, j, k, v) == Visit::stop) return;
      }
    }
  }
}

}  // namespace kyrenite
