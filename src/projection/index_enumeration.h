#pragma once

#include "geometry/index_arithmetic.h"
#include "geometry/lattice_basis.h"
#include "model/inputs.h"
#include "model/vec.h"

namespace kyrenite {

// skr rounded to the nearest integer, halves to the even neighbour. Values far beyond any range
// the entry allows are clamped so that the index arithmetic stays inside int; NaN searches nothing.
int rounded_search_range(double skr);

// The enumerated vectors may be at most this many times as long as each basis vector.
double length_cut_off_factor(const ProjectionInputs& inputs);

enum class Visit { next, stop };

// Relative slack on the squared length cut-off.
inline constexpr double kLengthTolerance = 1e-9;

// Calls visit(i, j, k, v) for every reduced triple within the search range whose vector
// v = i a + j b + k c passes the length cut-off, in loop order (i outermost, all ascending),
// until visit answers Visit::stop.
template <class Visitor>
void for_each_index_vector(const ProjectionInputs& inputs, const Basis& basis, Visitor&& visit) {
  const double L = length_cut_off_factor(inputs);
  // A vector exactly on the cut-off comes out a few ulps longer or shorter depending on rounding;
  // it belongs inside.
  const auto limit = [L](const Vec3& e) {
    return ((L * e.x) * (L * e.x) + (L * e.y) * (L * e.y) + (L * e.z) * (L * e.z)) *
           (1 + kLengthTolerance);
  };
  const double Ta = limit(basis.a), Tb = limit(basis.b), Tc = limit(basis.c);
  const int S = rounded_search_range(inputs.skr);
  for (int i = -S; i <= S; ++i) {
    for (int j = -S; j <= S; ++j) {
      for (int k = -S; k <= S; ++k) {
        if (!chk_ijk(i, j, k, S)) continue;
        const Vec3 v = basis.combine(i, j, k);
        const double length2 = v.x * v.x + v.y * v.y + v.z * v.z;
        if (length2 > Ta || length2 > Tb || length2 > Tc) continue;
        if (visit(i, j, k, v) == Visit::stop) return;
      }
    }
  }
}

}  // namespace kyrenite
