#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

#include "projection/index_enumeration.h"
#include "projection/plane_poles.h"
#include "projection_fixture.h"

namespace kyrenite {
namespace {

class PlanePoles : public ProjectionTest {
 protected:
  void SetUp() override { use_start_up_view(); }
};

TEST_F(PlanePoles, StartUpValuesStoreTheFiftySevenVisibleReducedPoles) {
  s.zone_count = 9;
  plot_plane_poles(s, devices);

  EXPECT_EQ(s.pole_count, 57);
  EXPECT_EQ(s.zone_count, 0);
  int on_primitive = 0;
  for (int j = 0; j < s.pole_count; ++j) {
    const int h = static_cast<int>(s.pole_h[j]), k = static_cast<int>(s.pole_k[j]),
              l = static_cast<int>(s.pole_l[j]);
    EXPECT_GE(h, 0);
    EXPECT_LE(h * h + k * k + l * l, 9);
    EXPECT_EQ(std::gcd(std::gcd(h, k), l), 1);
    EXPECT_EQ(s.pole_vx[j], -h);
    EXPECT_EQ(s.pole_vy[j], -k);
    EXPECT_EQ(s.pole_vz[j], l);
    if (h == 0) {
      ++on_primitive;
      EXPECT_NEAR(std::hypot(s.pole_px[j], s.pole_py[j]), 100, 1e-9);
    }
  }
  EXPECT_EQ(on_primitive, 16);

  const int centre = pole_slot(1, 0, 0);
  ASSERT_GE(centre, 0);
  EXPECT_NEAR(s.pole_px[centre], 0, 1e-12);
  EXPECT_NEAR(s.pole_py[centre], 0, 1e-12);
  const int p = pole_slot(1, -1, 0);
  EXPECT_NEAR(s.pole_px[p], 0, 1e-9);
  EXPECT_NEAR(s.pole_py[p], 100 / (1 + std::sqrt(2.0)), 1e-9);
}

TEST_F(PlanePoles, EachPoleIsMarkedAndLabelledFromItsCentre) {
  s.ds_font_size = 12;
  plot_plane_poles(s, devices);

  EXPECT_EQ(marks(canvas).size(), 57u);
  EXPECT_EQ(canvas.FontSize, 12);
  const auto& all = canvas.items();
  for (std::size_t i = 0; i < all.size(); i += 4) {
    ASSERT_EQ(all[i].kind, Kind::circle);
    for (std::size_t t = 1; t <= 3; ++t) {
      ASSERT_EQ(all[i + t].kind, Kind::text);
      EXPECT_EQ(all[i + t].font.size, 12);
    }
    EXPECT_EQ(all[i + 1].x1, all[i].x1);
    EXPECT_EQ(all[i + 1].y1, all[i].y1);
  }
  const int p = pole_slot(1, -1, 0);
  const std::size_t mark = 4 * static_cast<std::size_t>(p);
  EXPECT_DOUBLE_EQ(all[mark].x1, 4500);
  EXPECT_NEAR(all[mark].y1, 4050 - 40 * 100 / (1 + std::sqrt(2.0)), 1e-9);
  EXPECT_EQ(label_from(mark + 1), " 1 -1  0 ");
  // plot_point leaves the canvas position of the last mark in prj_z, prj_y.
  EXPECT_EQ(s.prj_z, all[all.size() - 4].x1);
  EXPECT_EQ(s.prj_y, all[all.size() - 4].y1);
}

TEST_F(PlanePoles, HexagonalLabelAddsTheFourIndexFormAndEndsTheLine) {
  s.hex_mode = true;
  plot_plane_poles(s, devices);

  const std::size_t mark = 10 * static_cast<std::size_t>(pole_slot(1, 0, -1));
  ASSERT_EQ(canvas.items()[mark].kind, Kind::circle);
  EXPECT_EQ(label_from(mark + 1), " 1  0 -1 ( 1  0 -1 -1 )");
  EXPECT_EQ(canvas.CurrentX, 0);
  EXPECT_GT(canvas.CurrentY, canvas.items().back().y1);
}

TEST_F(PlanePoles, WithAxesShownTheTableIsTheSameButNothingIsDrawn) {
  plot_plane_poles(s, devices);
  const std::vector<double> px(s.pole_px.begin(), s.pole_px.begin() + s.pole_count);

  State other = s;
  other.面方位 = false;
  other.軸方位 = true;
  DisplayList other_canvas(9255, 8295);
  Devices other_devices{&other_canvas, &window, nullptr};
  plot_plane_poles(other, other_devices);

  EXPECT_EQ(other.pole_count, 57);
  EXPECT_EQ(std::vector<double>(other.pole_px.begin(), other.pole_px.begin() + 57), px);
  EXPECT_TRUE(other_canvas.items().empty());
}

TEST_F(PlanePoles, SymmetricDisplayOfTheUnitCubeKeepsTheSamePoles) {
  plot_plane_poles(s, devices);
  const std::vector<double> h(s.pole_h.begin(), s.pole_h.begin() + s.pole_count);
  s.対称表示機能 = true;
  s.非対称表示機能 = false;
  plot_plane_poles(s, devices);
  EXPECT_EQ(s.pole_count, 57);
  EXPECT_EQ(std::vector<double>(s.pole_h.begin(), s.pole_h.begin() + 57), h);
}

TEST_F(PlanePoles, SymmetricDisplayCutsAtTheSearchDiameter) {
  s.対称表示機能 = true;
  s.skr1 = 1.5;  // |g| <= 1.5: (1 0 0), (1 ±1 0), (1 0 ±1) and eight with h = 0
  plot_plane_poles(s, devices);
  for (int j = 0; j < s.pole_count; ++j) {
    EXPECT_LE(s.pole_h[j] * s.pole_h[j] + s.pole_k[j] * s.pole_k[j] + s.pole_l[j] * s.pole_l[j],
              2.25);
  }
  EXPECT_EQ(s.pole_count, 13);
}

struct RangeCase {
  double skr;
  int S;
};

TEST(SearchRange, RoundsHalvesToEvenAndStaysSafeFarOut) {
  const RangeCase cases[] = {
      {2.5, 2},  {3.5, 4},   {0.5, 0},
      {-0.5, 0}, {-1.5, -2}, {20, 20},
      {2.4, 2},  {2.6, 3},   {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(rounded_search_range(c.skr), c.S) << c.skr;
  EXPECT_LE(rounded_search_range(1e300), 100);
  EXPECT_GE(rounded_search_range(-1e300), -100);
  EXPECT_LE(rounded_search_range(std::numeric_limits<double>::infinity()), 100);
}

TEST_F(PlanePoles, RoundedRangeDecidesTheIndicesAndTheUnroundedOneTheCutOff) {
  const struct {
    double skr;
    double same_as;
  } cases[] = {{2.5, 2}, {3.5, 4}, {2.6, 3}};
  for (const auto& c : cases) {
    s.skr = c.same_as;
    plot_plane_poles(s, devices);
    const int expected = s.pole_count;
    s.skr = c.skr;
    plot_plane_poles(s, devices);
    EXPECT_EQ(s.pole_count, expected) << c.skr;
  }
  s.skr = 1.4;  // S = 1: the five visible poles of the form (1 0 0)
  plot_plane_poles(s, devices);
  EXPECT_EQ(s.pole_count, 5);
}

TEST_F(PlanePoles, ZeroAndNegativeRangesStoreAndDrawNothing) {
  const struct {
    double skr;
    bool visits_origin;
  } cases[] = {{0, true},
               {0.4, true},
               {-0.4, true},
               {-0.6, false},
               {-3, false},
               {-1e300, false},
               {std::numeric_limits<double>::quiet_NaN(), true}};
  for (const auto& c : cases) {
    s.skr = c.skr;
    s.pole_count = 7;
    s.ijk_abs = {9, 9, 9, 9};
    canvas.Cls();
    plot_plane_poles(s, devices);
    EXPECT_EQ(s.pole_count, 0) << c.skr;
    EXPECT_TRUE(canvas.items().empty()) << c.skr;
    EXPECT_EQ(s.ijk_abs[0] == 0, c.visits_origin) << c.skr;  // chk_ijk saw (0 0 0) or nothing
  }
}

// The visible reduced triples of the start-up view (h >= 0) in loop order.
std::vector<std::array<int, 3>> visible_triples(int S) {
  std::vector<std::array<int, 3>> found;
  for (int h = -S; h <= S; ++h) {
    for (int k = -S; k <= S; ++k) {
      for (int l = -S; l <= S; ++l) {
        if (h * h + k * k + l * l > S * S || std::gcd(std::gcd(h, k), l) != 1) continue;
        if (h >= 0) found.push_back({h, k, l});
      }
    }
  }
  return found;
}

TEST_F(PlanePoles, FullTableStopsAtFiveThousandWithOneMessageOnTheWindow) {
  s.skr = 20;
  plot_plane_poles(s, devices);

  EXPECT_EQ(s.pole_count, 5000);
  EXPECT_EQ(marks(canvas).size(), 5000u);
  const auto texts = items(window, Kind::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "err : data too many");
  EXPECT_EQ(texts[0].x1, 0);
  EXPECT_EQ(texts[0].y1, 0);
  EXPECT_EQ(window.CurrentX, 0);
  EXPECT_EQ(window.CurrentY, window.TextHeight());

  const auto expected = visible_triples(20);
  ASSERT_GT(expected.size(), 5000u);
  for (int j : {0, 1234, 4999}) {
    EXPECT_EQ(s.pole_h[j], expected[j][0]);
    EXPECT_EQ(s.pole_k[j], expected[j][1]);
    EXPECT_EQ(s.pole_l[j], expected[j][2]);
  }
  EXPECT_EQ(s.pole_h[5000], 0);  // the last cell is never written

  plot_plane_poles(s, devices);  // a second overflow prints on the next line
  ASSERT_EQ(items(window, Kind::text).size(), 2u);
  EXPECT_EQ(items(window, Kind::text)[1].y1, window.TextHeight());
}

}  // namespace
}  // namespace kyrenite
