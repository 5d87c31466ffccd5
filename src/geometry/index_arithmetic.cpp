#include "geometry/index_arithmetic.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace kyrenite {

namespace {

unsigned magnitude(int x) {
  return x < 0 ? 0u - static_cast<unsigned>(x) : static_cast<unsigned>(x);
}

}  // namespace

bool chk_ijk(State& s, int i, int j, int k, int n) {
  // In doubles, so that no square of a large index can overflow.
  const double di = i, dj = j, dk = k;
  if (std::sqrt(di * di + dj * dj + dk * dk) > n) return false;
  // The reduction of div_same ends with 0, 0 and the greatest common divisor in the work array;
  // a binary gcd reaches the same answer and the same array without its divisions and
  // data-dependent branches, which cost most of an enumeration.
  const unsigned g = std::gcd(std::gcd(magnitude(i), magnitude(j)), magnitude(k));
  s.ijk_abs[0] = 0;
  s.ijk_abs[1] = 0;
  s.ijk_abs[2] = static_cast<int>(g);
  return g == 1;
}

bool div_same(State& s, int& n) {
  auto& v = s.ijk_abs;
  sort_ijk_abs(s);
  int m = get_m(s, 1);
  while (m < 2) {
    for (n = m + 1; n <= 2; ++n) v[n] = v[n] % v[m];
    sort_ijk_abs(s);
    m = get_m(s, 1);
  }
  return v[2] != 1;
}

int get_m(State& s, int /*ignored*/) {
  int m = 0;
  while (s.ijk_abs[m] == 0 && m < 2) ++m;
  return m;
}

void sort_ijk_abs(State& s) {
  auto& v = s.ijk_abs;
  for (int pass = 0; pass <= 1; ++pass) {
    for (int q = pass; q <= 1; ++q) {
      if (v[q + 1] < v[q]) std::swap(v[q], v[q + 1]);
    }
  }
}

namespace {

// Adding +0 turns a negative zero into zero, so a label never reads "-0".
double no_negative_zero(double x) { return x + 0.0; }

bool divisible_by_3(double x) { return std::fmod(x, 3) == 0; }

}  // namespace

int hex_plane_index(State& s, double h, double k, double /*l*/) {
  s.hex_t = no_negative_zero(-(h + k));
  return 0;
}

int hex_axis_index(State& s, double U, double V, double W) {
  s.hex_u = 2 * U - V;
  s.hex_v = 2 * V - U;
  s.hex_t = -(s.hex_u + s.hex_v);
  s.hex_w = 3 * W;
  if (divisible_by_3(s.hex_u) && divisible_by_3(s.hex_v) && divisible_by_3(s.hex_t)) {
    s.hex_u /= 3;
    s.hex_v /= 3;
    s.hex_t /= 3;
    s.hex_w /= 3;
  }
  for (double* x : {&s.hex_u, &s.hex_v, &s.hex_t, &s.hex_w}) *x = no_negative_zero(*x);
  return 0;
}

}  // namespace kyrenite
