#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "geometry/index_arithmetic.h"

namespace kyrenite {
namespace {

struct ChkCase {
  int i, j, k, n;
  bool accepted;
};

TEST(ChkIjk, AcceptsReducedTriplesInsideTheSphere) {
  const ChkCase cases[] = {
      {0, 0, 0, 3, false},  {1, 0, 0, 1, true},    {0, 0, -1, 1, true},  {2, 0, 0, 3, false},
      {1, 1, 1, 1, false},  {1, 1, 1, 2, true},    {3, 0, 4, 5, true},   {2, 4, 6, 10, false},
      {-2, 3, 0, 4, true},  {6, 10, 15, 20, true}, {0, -1, 0, 0, false}, {-1, 0, 0, 1, true},
      {0, 5, 0, 20, false}, {-3, -4, 0, 5, true},  {4, 6, 9, 20, true},  {12, 18, 6, 30, false},
  };
  for (const auto& c : cases) {
    State s;
    EXPECT_EQ(chk_ijk(s, c.i, c.j, c.k, c.n), c.accepted)
        << c.i << ' ' << c.j << ' ' << c.k << " n=" << c.n;
  }
}

TEST(ChkIjk, LeavesTheGcdInTheLastCellAndNeverTouchesCellThree) {
  State s;
  s.ijk_abs[3] = 77;
  chk_ijk(s, 12, -18, 30, 100);
  EXPECT_EQ(s.ijk_abs[2], 6);
  EXPECT_EQ(s.ijk_abs[0], 0);
  EXPECT_EQ(s.ijk_abs[1], 0);
  EXPECT_EQ(s.ijk_abs[3], 77);
}

TEST(ChkIjk, FarOutsideTheSphereIsRefusedWithoutOverflow) {
  State s;
  EXPECT_FALSE(chk_ijk(s, std::numeric_limits<int>::min(), 1, 0, std::numeric_limits<int>::max()));
  EXPECT_FALSE(chk_ijk(s, 2000000000, 2000000000, 1, 20));
}

// chk_ijk must answer and leave its work array exactly as the reduction of div_same does.
TEST(ChkIjk, WithALargeRangeAgreesWithGcdAndWithTheReduction) {
  State s, reduced;
  s.ijk_abs[3] = reduced.ijk_abs[3] = 77;
  for (int i = -20; i <= 20; ++i) {
    for (int j = -20; j <= 20; ++j) {
      for (int k = -20; k <= 20; ++k) {
        const bool coprime = std::gcd(std::gcd(std::abs(i), std::abs(j)), std::abs(k)) == 1;
        ASSERT_EQ(chk_ijk(s, i, j, k, 100), coprime) << i << ' ' << j << ' ' << k;
        reduced.ijk_abs = {std::abs(i), std::abs(j), std::abs(k), 77};
        int counter = 1;
        ASSERT_EQ(div_same(reduced, counter), !coprime) << i << ' ' << j << ' ' << k;
        ASSERT_EQ(s.ijk_abs, reduced.ijk_abs) << i << ' ' << j << ' ' << k;
      }
    }
  }
}

TEST(DivSame, UsesItsArgumentAsTheLoopCounter) {
  State s;
  s.ijk_abs = {4, 6, 8, 0};
  int counter = -5;
  EXPECT_TRUE(div_same(s, counter));
  EXPECT_EQ(counter, 3);
  s.ijk_abs = {0, 0, 0, 0};
  EXPECT_TRUE(div_same(s, counter));
  s.ijk_abs = {0, 0, 1, 0};
  EXPECT_FALSE(div_same(s, counter));
}

TEST(GetM, FindsTheFirstNonZeroOfTheFirstTwo) {
  const struct {
    std::array<int, 4> v;
    int m;
  } cases[] = {{{3, 0, 0, 0}, 0}, {{0, 3, 1, 0}, 1}, {{0, 0, 5, 0}, 2}, {{0, 0, 0, 0}, 2}};
  for (const auto& c : cases) {
    State s;
    s.ijk_abs = c.v;
    EXPECT_EQ(get_m(s, 99), c.m);
  }
}

TEST(SortIjkAbs, PutsTheLargestLastButMayLeaveTheFirstTwoOutOfOrder) {
  const struct {
    std::array<int, 4> in, out;
  } cases[] = {
      {{2, 3, 1, 9}, {2, 1, 3, 9}}, {{3, 5, 0, 9}, {3, 0, 5, 9}}, {{5, 3, 1, 9}, {3, 1, 5, 9}},
      {{1, 2, 3, 9}, {1, 2, 3, 9}}, {{3, 2, 1, 9}, {2, 1, 3, 9}}, {{0, 0, 0, 9}, {0, 0, 0, 9}},
      {{4, 1, 4, 9}, {1, 4, 4, 9}},
  };
  for (const auto& c : cases) {
    State s;
    s.ijk_abs = c.in;
    sort_ijk_abs(s);
    EXPECT_EQ(s.ijk_abs, c.out) << c.in[0] << ' ' << c.in[1] << ' ' << c.in[2];
  }
}

TEST(HexAxisIndex, ConvertsToFourIndices) {
  const struct {
    double U, V, W, u, v, t, w;
  } cases[] = {
      {1, 0, 0, 2, -1, -1, 0}, {1, 1, 0, 1, 1, -2, 0},   {2, 1, 0, 1, 0, -1, 0},
      {1, 2, 0, 0, 1, -1, 0},  {0, 0, 1, 0, 0, 0, 1},    {1, 1, 1, 1, 1, -2, 3},
      {1, -1, 1, 1, -1, 0, 1}, {2, -1, 0, 5, -4, -1, 0}, {0, 0, -1, 0, 0, 0, -1},
  };
  for (const auto& c : cases) {
    State s;
    EXPECT_EQ(hex_axis_index(s, c.U, c.V, c.W), 0);
    EXPECT_EQ(s.hex_u, c.u) << c.U << ' ' << c.V << ' ' << c.W;
    EXPECT_EQ(s.hex_v, c.v) << c.U << ' ' << c.V << ' ' << c.W;
    EXPECT_EQ(s.hex_t, c.t) << c.U << ' ' << c.V << ' ' << c.W;
    EXPECT_EQ(s.hex_w, c.w) << c.U << ' ' << c.V << ' ' << c.W;
    for (double x : {s.hex_u, s.hex_v, s.hex_t, s.hex_w}) EXPECT_FALSE(std::signbit(x) && x == 0);
  }
}

TEST(HexPlaneIndex, SetsTheThirdIndex) {
  const struct { double h, k, t; } cases[] = {{1, 0, -1}, {1, -1, 0}, {2, 3, -5}, {0, 0, 0}};
  for (const auto& c : cases) {
    State s;
    EXPECT_EQ(hex_plane_index(s, c.h, c.k, 7), 0);
    EXPECT_EQ(s.hex_t, c.t);
    EXPECT_FALSE(std::signbit(s.hex_t) && s.hex_t == 0);
  }
}

}  // namespace
}  // namespace kyrenite
