/*
 * Tests chk_ijk, which decides whether an integer triple is accepted for a given n, together with
 * the hexagonal index helpers hex_axis_index and hex_plane_index. The case table agrees with
 * acceptance meaning the triple has a common divisor of 1 and i² + j² + k² does not exceed n². A
 * broad sweep compares chk_ijk with std::gcd and with a local reduction by repeated remainders.
 * The hexagonal tests also demand that no result is a negative zero.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <utility>

#include "geometry/index_arithmetic.h"

namespace kyrenite {
namespace {

struct ChkCase {
  int i, j, k, n;
  bool accepted;
};

// (3, 0, 4) with n = 5 is accepted, since 9 + 16 = 25 is not above 25; (2, 0, 0) is refused for
// its common factor 2, and (0, 0, 0) is refused too.
TEST(ChkIjk, AcceptsReducedTriplesInsideTheSphere) {
  const ChkCase cases[] = {
      {0, 0, 0, 3, false},    {1, 0, 0, 1, true},        {0, 0, -1, 1, true},
      {2, 0, 0, 3, false},    {1, 1, 1, 1, false},       {1, 1, 1, 2, true},
      {3, 0, 4, 5, true},     {2, 4, 6, 10, false},      {-2, 3, 0, 4, true},
      {6, 10, 15, 20, true},  {0, -1, 0, 0, false},      {-1, 0, 0, 1, true},
      {0, 5, 0, 20, false},   {-3, -4, 0, 5, true},      {4, 6, 9, 20, true},
      {12, 18, 6, 30, false}, {12, -18, 30, 100, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chk_ijk(c.i, c.j, c.k, c.n), c.accepted)
        << c.i << ' ' << c.j << ' ' << c.k << " n=" << c.n;
  }
}

// Squaring INT_MIN or 2000000000 would overflow an int, yet the answer must still be a plain
// false.
TEST(ChkIjk, FarOutsideTheSphereIsRefusedWithoutOverflow) {
  EXPECT_FALSE(chk_ijk(std::numeric_limits<int>::min(), 1, 0, std::numeric_limits<int>::max()));
  EXPECT_FALSE(chk_ijk(2000000000, 2000000000, 1, 20));
}

// The reduction by repeated remainders: sort the magnitudes (the largest last), take the rest
// modulo the first non-zero one, until only the last is left. It ends with the common divisor.
int reduced_by_remainders(int i, int j, int k) {
  // Works on magnitudes, so signs never change the result.
  std::array<int, 3> v{std::abs(i), std::abs(j), std::abs(k)};
  // Two bubble passes over three entries, enough to put them in ascending order.
  const auto sort = [&v] {
    for (int pass = 0; pass <= 1; ++pass) {
      for (int q = pass; q <= 1; ++q) {
        if (v[q + 1] < v[q]) std::swap(v[q], v[q + 1]);
      }
    }
  };
  // Returns the index of the first non-zero among the first two entries, or 2 when both are zero,
  // which ends the loop.
  const auto first_non_zero = [&v] {
    int m = 0;
    while (v[m] == 0 && m < 2) ++m;
    return m;
  };
  sort();
  for (int m = first_non_zero(); m < 2; m = first_non_zero()) {
    // For (4, 6, 9): 6 % 4 = 2 and 9 % 4 = 1 give (1, 2, 4) after sorting, the next round gives
    // (0, 0, 1), and 1 is returned.
    for (int n = m + 1; n <= 2; ++n) v[n] %= v[m];
    sort();
  }
  // An all-zero triple returns 0, which counts as not coprime, just as gcd(0, 0, 0) = 0 does.
  return v[2];
}

// chk_ijk must answer exactly as the reduction by repeated remainders does.
TEST(ChkIjk, WithALargeRangeAgreesWithGcdAndWithTheReduction) {
  // With n = 100 every triple lies within the bound, since 3 · 20² = 1200 ≤ 10000, so acceptance
  // here depends on the common divisor alone.
  for (int i = -20; i <= 20; ++i) {
    for (int j = -20; j <= 20; ++j) {
      for (int k = -20; k <= 20; ++k) {
        const bool coprime = std::gcd(std::gcd(std::abs(i), std::abs(j)), std::abs(k)) == 1;
        ASSERT_EQ(chk_ijk(i, j, k, 100), coprime) << i << ' ' << j << ' ' << k;
        ASSERT_EQ(reduced_by_remainders(i, j, k) != 1, !coprime) << i << ' ' << j << ' ' << k;
      }
    }
  }
}

// (1, 0, 0) must give (2, -1, -1, 0), while (2, 1, 0) gives (1, 0, -1, 0) with its common factor
// removed.
TEST(HexAxisIndex, ConvertsToFourIndices) {
  const struct {
    double U, V, W, u, v, t, w;
  } cases[] = {
      {1, 0, 0, 2, -1, -1, 0}, {1, 1, 0, 1, 1, -2, 0},   {2, 1, 0, 1, 0, -1, 0},
      {1, 2, 0, 0, 1, -1, 0},  {0, 0, 1, 0, 0, 0, 1},    {1, 1, 1, 1, 1, -2, 3},
      {1, -1, 1, 1, -1, 0, 1}, {2, -1, 0, 5, -4, -1, 0}, {0, 0, -1, 0, 0, 0, -1},
  };
  for (const auto& c : cases) {
    const HexAxisIndices hex = hex_axis_index(c.U, c.V, c.W);
    EXPECT_EQ(hex.u, c.u) << c.U << ' ' << c.V << ' ' << c.W;
    EXPECT_EQ(hex.v, c.v) << c.U << ' ' << c.V << ' ' << c.W;
    EXPECT_EQ(hex.t, c.t) << c.U << ' ' << c.V << ' ' << c.W;
    EXPECT_EQ(hex.w, c.w) << c.U << ' ' << c.V << ' ' << c.W;
    // EXPECT_EQ treats -0.0 as equal to 0.0, so the sign bit is checked separately to refuse a
    // negative zero.
    for (double x : {hex.u, hex.v, hex.t, hex.w}) EXPECT_FALSE(std::signbit(x) && x == 0);
  }
}

TEST(HexPlaneIndex, GivesTheThirdIndex) {
  const struct { double h, k, t; } cases[] = {{1, 0, -1}, {1, -1, 0}, {2, 3, -5}, {0, 0, 0}};
  for (const auto& c : cases) {
    // The third index is -(h + k); for h = k = 0 it must still be +0, not the -0 that negating a
    // zero sum would give.
    const double t = hex_plane_index(c.h, c.k);
    EXPECT_EQ(t, c.t);
    EXPECT_FALSE(std::signbit(t) && t == 0);
  }
}

}  // namespace
}  // namespace kyrenite
