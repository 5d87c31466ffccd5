/*
 * Tests pixel_cover, which turns a list of half-open pixel rectangles {left, top, right, bottom}
 * into a set of rectangles covering exactly the same pixels. The fixed cases pin the exact output,
 * including its order: duplicates and nested boxes collapse, touching boxes merge, and overlapping
 * boxes split into horizontal bands. A randomised test uses pixels_of to compare pixel sets and
 * count doubly covered pixels. One more case checks that boxes spread too widely come back
 * unchanged.
 */
#include "model/pixel_cover.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <set>
#include <utility>
#include <vector>

using kyrenite::pixel_cover;
using kyrenite::PixelRect;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Every pixel the rectangles cover, counted once; `overlaps` counts pixels covered twice.
Pixels pixels_of(const std::vector<PixelRect>& rects, int* overlaps = nullptr) {
  Pixels pixels;
  for (const PixelRect& r : rects) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        // set::insert reports false for a pixel already in the set, and that is what is counted as
        // an overlap. Because the ranges are half-open, a box with right ≤ left or bottom ≤ top
        // adds no pixels.
        if (!pixels.insert({x, y}).second && overlaps != nullptr) ++*overlaps;
      }
    }
  }
  return pixels;
}

struct CoverCase {
  const char* name;
  std::vector<PixelRect> rects;
  std::vector<PixelRect> cover;
  // Lets gtest print a failing case by its name rather than by its raw bytes.
  friend void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }
};

class PixelCoverCases : public ::testing::TestWithParam<CoverCase> {};

TEST_P(PixelCoverCases, GivesTheFewRectanglesThatCoverTheBoxes) {
  // The comparison is between vectors, so the order of the cover's rectangles matters as well as
  // their extent.
  EXPECT_EQ(pixel_cover(GetParam().rects), GetParam().cover);
}

// The name generator turns each case's name into its test name, so names must stay unique and
// valid as identifiers. Worked case: in overlapping_in_steps, two 4×4 squares offset by 2 cover 16
// + 16 − 4 = 28 pixels. They come back as bands of 8, 12 and 8 pixels, with the middle band 6
// wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelCoverCases,
    ::testing::Values(
        CoverCase{"none", {}, {}},
        CoverCase{"empty_boxes_cover_nothing", {{5, 5, 5, 9}, {3, 4, 8, 4}, {9, 9, 2, 2}}, {}},
        CoverCase{"one", {{1, 2, 4, 6}}, {{1, 2, 4, 6}}},
        CoverCase{"the_same_twice", {{1, 2, 4, 6}, {1, 2, 4, 6}}, {{1, 2, 4, 6}}},
        CoverCase{"nested", {{0, 0, 10, 10}, {2, 3, 5, 6}}, {{0, 0, 10, 10}}},
        CoverCase{"side_by_side_join", {{0, 0, 3, 2}, {3, 0, 6, 2}}, {{0, 0, 6, 2}}},
        CoverCase{"one_above_the_other_join", {{0, 0, 4, 2}, {0, 2, 4, 5}}, {{0, 0, 4, 5}}},
        CoverCase{"apart", {{0, 0, 2, 2}, {4, 0, 6, 2}}, {{0, 0, 2, 2}, {4, 0, 6, 2}}},
        CoverCase{"overlapping_in_steps",
                  {{0, 0, 4, 4}, {2, 2, 6, 6}},
                  {{0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}}},
        CoverCase{"negative_places", {{-5, -3, -1, 0}, {-2, -3, 2, 0}}, {{-5, -3, 2, 0}}}),
    [](const ::testing::TestParamInfo<CoverCase>& each) { return std::string(each.param.name); });

// Crowds of random boxes, as labels at a large search range: the cover holds exactly their
// pixels, never one pixel twice, and in far fewer rectangles.
TEST(PixelCover, CoversCrowdsExactlyWithoutOverlap) {
  // The fixed seed makes every trial the same on each run.
  std::mt19937 random(7);
  // Widths and heights may be zero, which adds empty boxes to the mix. Places may be negative.
  std::uniform_int_distribution<int> place(-10, 60), width(0, 14), height(0, 7);
  for (int trial = 0; trial < 40; ++trial) {
    std::vector<PixelRect> boxes;
    for (int i = 0; i < 600; ++i) {
      const int x = place(random), y = place(random);
      boxes.push_back({x, y, x + width(random), y + height(random)});
    }
    const std::vector<PixelRect> cover = pixel_cover(boxes);
    int overlaps = 0;
    EXPECT_EQ(pixels_of(cover, &overlaps), pixels_of(boxes)) << "trial " << trial;
    EXPECT_EQ(overlaps, 0) << "trial " << trial;
    // About 600 boxes crowd a region roughly 85 × 78 pixels, so they overlap heavily. The cover
    // must use fewer than 200 rectangles.
    EXPECT_LT(cover.size(), boxes.size() / 3) << "trial " << trial;
  }
}

// Boxes spread too far for a counter per column are given back as they are.
TEST(PixelCover, FarApartBoxesComeBackAsGiven) {
  // The second box starts two billion columns to the right, a span too wide for a counter per
  // column.
  const std::vector<PixelRect> far{{0, 0, 2, 2}, {2'000'000'000, 0, 2'000'000'002, 2}};
  EXPECT_EQ(pixel_cover(far), far);
}

}  // namespace
