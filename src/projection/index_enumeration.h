#pragma once

#include <cmath>
#include <span>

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

// The search range: index triples within S of the origin whose vector passes the length cut-off
// (a bound of L times each basis vector's length).
class SearchBounds {
 public:
  SearchBounds(const ProjectionInputs& inputs, const Basis& basis);

  int S() const { return S_; }
  bool index_within(int i, int j, int k) const {
    // In doubles, so that no square of a large index can overflow.
    const double di = i, dj = j, dk = k;
    return std::sqrt(di * di + dj * dj + dk * dk) <= S_;
  }
  bool length_within(const Vec3& v) const {
    const double length2 = v.x * v.x + v.y * v.y + v.z * v.z;
    return !(length2 > Ta_ || length2 > Tb_ || length2 > Tc_);
  }

 private:
  int S_;
  double Ta_, Tb_, Tc_;
};

// The search ranges whose reduced triples are kept once made: every range the entry allows.
inline constexpr int kLargestKeptRange = 20;

struct ReducedTriple {
  int i, j, k;
};

// Every reduced triple (no common factor) within S of the origin, in loop order (i outermost,
// all ascending), for 0 <= S <= kLargestKeptRange. The list is the same for every lattice and
// orientation, so it is made once per range: a drag then spends nothing on the tests.
std::span<const ReducedTriple> reduced_triples(int S);

// Calls visit(i, j, k, v) for every reduced triple within the search range whose vector
// v = i a + j b + k c passes the length cut-off, in loop order (i outermost, all ascending),
// until visit answers Visit::stop.
template <class Visitor>
void for_each_index_vector(const ProjectionInputs& inputs, const Basis& basis, Visitor&& visit) {
  const SearchBounds bounds(inputs, basis);
  const int S = bounds.S();
  if (S >= 0 && S <= kLargestKeptRange) {
    for (const ReducedTriple& t : reduced_triples(S)) {
      const Vec3 v = basis.combine(t.i, t.j, t.k);
      if (!bounds.length_within(v)) continue;
      if (visit(t.i, t.j, t.k, v) == Visit::stop) return;
    }
    return;
  }
  for (int i = -S; i <= S; ++i) {
    for (int j = -S; j <= S; ++j) {
      for (int k = -S; k <= S; ++k) {
        if (!chk_ijk(i, j, k, S)) continue;
        const Vec3 v = basis.combine(i, j, k);
        if (!bounds.length_within(v)) continue;
        if (visit(i, j, k, v) == Visit::stop) return;
      }
    }
  }
}

}  // namespace kyrenite
