/*
 * Tests conversion between three-index and four-index forms of hexagonal directions and planes. A
 * table of directions is converted both ways, with results compared after reduced() because
 * converting back does not divide out common factors. A sweep over small triples checks that every
 * reduced direction round-trips. Conversions from four indices give an empty result when the third
 * index is not minus the sum of the first two.
 */
#include <gtest/gtest.h>

#include "geometry/four_index.h"

namespace kyrenite {
namespace {

// One direction in three-index form and the four-index form it must convert to.
struct DirectionCase {
  Indices three;
  FourIndices four;
};

// Each direction and its four-index form; every one reads back as the same vector.
const DirectionCase kDirections[] = {
    {{1, 0, 0}, {2, -1, -1, 0}}, {{1, 1, 0}, {1, 1, -2, 0}},   {{2, 1, 0}, {1, 0, -1, 0}},
    {{1, 2, 0}, {0, 1, -1, 0}},  {{0, 0, 1}, {0, 0, 0, 1}},    {{1, 1, 1}, {1, 1, -2, 3}},
    {{1, -1, 1}, {1, -1, 0, 1}}, {{2, -1, 0}, {5, -4, -1, 0}}, {{1, 0, 1}, {2, -1, -1, 3}},
};

TEST(FourIndex, DirectionsBothWays) {
  for (const auto& d : kDirections) {
    EXPECT_EQ(direction_to_four(d.three), d.four);
    const auto back = direction_from_four(d.four);
    ASSERT_TRUE(back);
    // Converting back may carry a common factor, for example (3, 0, 0) for (2, -1, -1, 0), so the
    // check compares only the reduced triple.
    EXPECT_EQ(reduced(*back), d.three);
  }
}

TEST(FourIndex, DirectionToThreeIsUMinusTVMinusTW) {
  // The back conversion gives u - t, v - t and w without reducing; for (2, -1, -1, 0) that is 2 +
  // 1, -1 + 1 and 0, which is (3, 0, 0).
  EXPECT_EQ(direction_from_four({2, -1, -1, 0}), (Indices{3, 0, 0}));
  EXPECT_EQ(direction_from_four({1, 1, -2, 3}), (Indices{3, 3, 3}));
  EXPECT_EQ(direction_from_four({-1, 2, -1, 1}), (Indices{0, 3, 1}));
}

// u and v run from -6 to 6 and w from -3 to 3, including the all-zero triple, which reduced() is
// given as well.
TEST(FourIndex, EveryReducedDirectionReadsBack) {
  for (std::int64_t u = -6; u <= 6; ++u) {
    for (std::int64_t v = -6; v <= 6; ++v) {
      for (std::int64_t w = -3; w <= 3; ++w) {
        const Indices three = reduced(Indices{u, v, w});
        const FourIndices four = direction_to_four(three);
        // The conversion must always produce t = -(u + v) and an already reduced four-index form.
        EXPECT_EQ(four[2], -(four[0] + four[1]));
        EXPECT_EQ(reduced(four), four);
        // The result is dereferenced unchecked because the line above guarantees a valid third
        // index.
        EXPECT_EQ(reduced(*direction_from_four(four)), three) << u << ' ' << v << ' ' << w;
      }
    }
  }
}

TEST(FourIndex, PlanesBothWays) {
  // (h k l) becomes (h, k, -(h + k), l), so (1 0 1) gives (1, 0, -1, 1); plane_from_four drops the
  // third index again.
  EXPECT_EQ(plane_to_four({1, 0, 1}), (FourIndices{1, 0, -1, 1}));
  EXPECT_EQ(plane_to_four({1, -1, 0}), (FourIndices{1, -1, 0, 0}));
  EXPECT_EQ(plane_from_four({1, 0, -1, 1}), (Indices{1, 0, 1}));
  EXPECT_EQ(plane_from_four({-1, 2, -1, 4}), (Indices{-1, 2, 4}));
}

TEST(FourIndex, ThirdIndexMustBeMinusTheSumOfTheFirstTwo) {
  // For (1, 0, 0, 1) the third index would have to be -1, not 0, so each of these inputs gives an
  // empty result.
  EXPECT_FALSE(plane_from_four({1, 0, 0, 1}));
  EXPECT_FALSE(plane_from_four({1, 1, 2, 0}));
  EXPECT_FALSE(direction_from_four({1, 0, 0, 0}));
  EXPECT_FALSE(direction_from_four({2, -1, 1, 0}));
}

}  // namespace
}  // namespace kyrenite
