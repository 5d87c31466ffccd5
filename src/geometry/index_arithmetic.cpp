#include "geometry/index_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>

namespace kyrenite {

namespace {

unsigned magnitude(int x) {
  return x < 0 ? 0u - static_cast<unsigned>(x) : static_cast<unsigned>(x);
}

// Adding +0 turns a negative zero into zero, so a label never reads "-0".
double no_negative_zero(double x) { return x + 0.0; }

bool divisible_by_3(double x) { return std::fmod(x, 3) == 0; }

}  // namespace

bool chk_ijk(int i, int j, int k, int n) {
  // In doubles, so that no square of a large index can overflow.
  const double di = i, dj = j, dk = k;
  if (std::sqrt(di * di + dj * dj + dk * dk) > n) return false;
  // A binary gcd: the reduction by repeated remainders gives the same answer, but its divisions
  // and data-dependent branches cost most of an enumeration.
  return std::gcd(std::gcd(magnitude(i), magnitude(j)), magnitude(k)) == 1;
}

double hex_plane_index(double h, double k) { return no_negative_zero(-(h + k)); }

HexAxisIndices hex_axis_index(double U, double V, double W) {
  HexAxisIndices hex;
  hex.u = 2 * U - V;
  hex.v = 2 * V - U;
  hex.t = -(hex.u + hex.v);
  hex.w = 3 * W;
  if (divisible_by_3(hex.u) && divisible_by_3(hex.v) && divisible_by_3(hex.t)) {
    hex.u /= 3;
    hex.v /= 3;
    hex.t /= 3;
    hex.w /= 3;
  }
  for (double* x : {&hex.u, &hex.v, &hex.t, &hex.w}) *x = no_negative_zero(*x);
  return hex;
}

namespace {

// Typed indices are decimals; a third index within rounding of −(first + second) is taken as meant.
bool third_index_fits(const TypedFourIndices& n) {
  const double expected = -(n.first + n.second);
  const double scale = std::max({1.0, std::fabs(n.first), std::fabs(n.second)});
  return std::fabs(n.third - expected) <= 1e-9 * scale;
}

}  // namespace

std::optional<Vec3> plane_from_four_indices(const TypedFourIndices& n) {
  if (!third_index_fits(n)) return std::nullopt;
  return Vec3{n.first, n.second, n.fourth};
}

// The inverse of hex_axis_index: [u v t w] is [2U − V, 2V − U, −(U + V), 3W] (divided by 3 where
// all of u, v, t allow), so U = u − t, V = v − t, W = w, divided by 3 where all three allow.
std::optional<Vec3> direction_from_four_indices(const TypedFourIndices& n) {
  if (!third_index_fits(n)) return std::nullopt;
  Vec3 uvw{n.first - n.third, n.second - n.third, n.fourth};
  if (divisible_by_3(uvw.x) && divisible_by_3(uvw.y) && divisible_by_3(uvw.z))
    uvw = {uvw.x / 3, uvw.y / 3, uvw.z / 3};
  for (double* x : {&uvw.x, &uvw.y, &uvw.z}) *x = no_negative_zero(*x);
  return uvw;
}

}  // namespace kyrenite
