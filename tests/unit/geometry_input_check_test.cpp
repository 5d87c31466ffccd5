#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "geometry/input_check.h"
#include "geometry/projection_frame.h"

namespace kyrenite {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct BadInput {
  const char* name;
  std::function<void(State&)> set;
  const char* field;
  const char* en_contains;  // the value as the message must name it
};

std::ostream& operator<<(std::ostream& os, const BadInput& b) { return os << b.name; }

class RefusedInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(RefusedInput, NamesTheField) {
  State s;
  GetParam().set(s);
  const auto problem = check_inputs(s);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->field, GetParam().field);
  EXPECT_NE(problem->message_en.find(GetParam().en_contains), std::string::npos)
      << problem->message_en;
  EXPECT_FALSE(problem->message_ja.empty());
  EXPECT_EQ(problem->message_en.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInput,
    ::testing::Values(
        BadInput{"a_zero", [](State& s) { s.at = 0; }, "a", "a = 0"},
        BadInput{"b_negative", [](State& s) { s.bt = -2; }, "b", "b = -2"},
        BadInput{"c_nan", [](State& s) { s.ct = kNaN; }, "c", "lattice constant c"},
        BadInput{"a_infinite", [](State& s) { s.at = kInf; }, "a", "not a finite number"},
        BadInput{"b_below_snapping", [](State& s) { s.bt = 5e-6; }, "b", "b = 5E-06"},
        BadInput{"alpha_zero", [](State& s) { s.alphat = 0; }, "alpha", "alpha = 0"},
        BadInput{"beta_negative", [](State& s) { s.betat = -30; }, "beta", "beta = -30"},
        BadInput{"gamma_180", [](State& s) { s.gammat = 180; }, "gamma", "gamma = 180"},
        BadInput{"gamma_200", [](State& s) { s.gammat = 200; }, "gamma", "gamma = 200"},
        BadInput{"gamma_nan", [](State& s) { s.gammat = kNaN; }, "gamma", "angle gamma"},
        BadInput{"angles_too_narrow", [](State& s) { s.alphat = 30, s.betat = 40, s.gammat = 100; },
                 "angles", "30, 40, 100"},
        BadInput{"angles_over_360", [](State& s) { s.alphat = 150, s.betat = 150, s.gammat = 150; },
                 "angles", "150, 150, 150"},
        BadInput{"flat_cell", [](State& s) { s.alphat = 60, s.betat = 60, s.gammat = 120; },
                 "volume", "60, 60, 120"},
        BadInput{"angles_of_120_add_up_to_a_full_turn",
                 [](State& s) { s.alphat = s.betat = s.gammat = 120; }, "volume", "120, 120, 120"},
        BadInput{"angles_adding_up_to_360",
                 [](State& s) { s.alphat = 100, s.betat = 120, s.gammat = 140; }, "volume",
                 "100, 120, 140"},
        BadInput{"angle_equal_to_the_sum_of_the_others",
                 [](State& s) { s.alphat = 50, s.betat = 70, s.gammat = 120; }, "angles",
                 "50, 70, 120"},
        BadInput{"flat_cell_long_c",
                 [](State& s) { s.ct = 1e6, s.alphat = 30, s.betat = 60, s.gammat = 90; }, "volume",
                 "30, 60, 90"},
        BadInput{"huge_cell", [](State& s) { s.at = s.bt = s.ct = 1e200; }, "cell", "1E+200"},
        BadInput{"longest_axis_overflows", [](State& s) { s.at = 1e308, s.ht = 0, s.kt = 1; },
                 "cell", "1E+308"},
        BadInput{"longest_normal_overflows", [](State& s) { s.at = 1e-300, s.ht = 0, s.lt = 1; },
                 "cell", "1E-300"},
        BadInput{"map_zero", [](State& s) { s.MapD = 0; }, "MapD", "MapD = 0"},
        BadInput{"map_negative", [](State& s) { s.MapD = -5; }, "MapD", "MapD = -5"},
        BadInput{"map_too_small_to_read_back", [](State& s) { s.MapD = 1e-200; }, "MapD",
                 "MapD = 1E-200 is too small to draw"},
        BadInput{"map_nan", [](State& s) { s.MapD = kNaN; }, "MapD", "MapD"},
        BadInput{"zero_plane", [](State& s) { s.ht = 0; }, "direction", "(h k l) = (0 0 0)"},
        BadInput{"zero_axis", [](State& s) { s.ht = 0, s.面方位投影 = false, s.軸方位投影 = true; },
                 "direction", "[u v w] = [0 0 0]"},
        BadInput{"direction_overflows", [](State& s) { s.ht = 1e300, s.kt = 1e300; }, "direction",
                 "too long"},
        BadInput{"direction_underflows", [](State& s) { s.ht = 1e-200; }, "direction", "too short"},
        BadInput{"h_infinite", [](State& s) { s.ht = kInf; }, "h", "index h"},
        BadInput{"w_nan", [](State& s) { s.lt = kNaN, s.面方位投影 = false, s.軸方位投影 = true; },
                 "l", "index w"},
        BadInput{"k_nan", [](State& s) { s.kt = kNaN; }, "k", "index k"},
        BadInput{"skr_nan", [](State& s) { s.skr = kNaN; }, "skr", "search range"},
        BadInput{"skr1_infinite", [](State& s) { s.skr1 = -kInf; }, "skr1", "search diameter"},
        BadInput{"coss_nan", [](State& s) { s.Coss = kNaN; }, "Coss", "Coss"},
        BadInput{"sins_infinite", [](State& s) { s.Sins = kInf; }, "Sins", "Sins"},
        BadInput{"turn_overflows", [](State& s) { s.bt = 10, s.Coss = 1e308; }, "Coss",
                 "too large"}),
    [](const auto& row) { return std::string(row.param.name); });

bool frame_is_finite(const State& s) {
  for (double v :
       {s.real_xa, s.real_yb, s.real_xc, s.real_yc, s.real_zc, s.reci_xa, s.reci_ya, s.reci_za,
        s.reci_xb, s.reci_yb, s.reci_zb, s.reci_xc, s.reci_yc, s.reci_zc, s.SL1,     s.SL2,
        s.SL3,     s.CS11,    s.CS12,    s.CS13,    s.CS21,    s.CS22,    s.CS31,    s.CS32,
        s.CS33,    s.xatt,    s.yatt,    s.zatt,    s.xbtt,    s.ybtt,    s.zbtt,    s.xctt,
        s.yctt,    s.zctt,    s.z_xatt,  s.z_yatt,  s.z_zatt,  s.z_xbtt,  s.z_ybtt,  s.z_zbtt,
        s.z_xctt,  s.z_yctt,  s.z_zctt}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

TEST(AcceptedInput, GivesAFiniteFrame) {
  const std::function<void(State&)> good[] = {
      [](State&) {},
      [](State& s) { s.ct = 1.6, s.gammat = 120, s.ht = 2, s.kt = -1; },
      [](State& s) { s.at = 5, s.bt = 6, s.ct = 7, s.alphat = 80, s.betat = 95, s.gammat = 100; },
      [](State& s) { s.alphat = s.betat = s.gammat = 60, s.面方位投影 = false; },
      [](State& s) { s.gammat = 179.999, s.lt = 1, s.ht = 0; },
      [](State& s) { s.at = 1e-3, s.bt = 1e3, s.ct = 0.5, s.ht = 1e-5, s.MapD = 0.01; },
      [](State& s) { s.skr = -4, s.skr1 = 0, s.Coss = 0, s.Sins = -1; },
      [](State& s) { s.at = s.bt = s.ct = 0.3, s.skr = 20, s.skr1 = 20; },
      [](State& s) { s.at = 1e-4, s.ct = 1e4, s.skr = 20, s.skr1 = -1e300, s.対称表示機能 = true; },
  };
  for (const auto& set : good) {
    State s;
    set(s);
    const auto problem = check_inputs(s);
    EXPECT_FALSE(problem.has_value()) << (problem ? problem->message_en : "");
    build_view_frame(s);
    EXPECT_TRUE(frame_is_finite(s));
  }
}

TEST(AcceptedInput, SweepOfCellsAndDirectionsIsRefusedOrFinite) {
  const double angles[] = {1e-9, 0.5, 30, 60, 90, 120, 179.99999, 180 - 1e-12};
  const double lengths[] = {2e-5, 1, 3e4};
  const double directions[][3] = {{0, 0, 1}, {2, 1, 3}, {1e-7, 0, 0}};
  int accepted = 0;
  State s;
  for (double alpha : angles) {
    for (double beta : angles) {
      for (double gamma : angles) {
        for (double length : lengths) {
          for (const auto& d : directions) {
            for (bool plane : {true, false}) {
              s.alphat = alpha, s.betat = beta, s.gammat = gamma;
              s.bt = length, s.ct = 1 / length;
              s.ht = d[0], s.kt = d[1], s.lt = d[2];
              s.面方位投影 = plane, s.軸方位投影 = !plane;
              if (check_inputs(s)) continue;
              ++accepted;
              build_view_frame(s);
              ASSERT_TRUE(frame_is_finite(s)) << alpha << ' ' << beta << ' ' << gamma << ' '
                                              << length << ' ' << d[0] << ' ' << plane;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(accepted, 0);
}

TEST(AcceptedInput, LeavesTheStateUntouched) {
  State s;
  s.ht = 0;
  check_inputs(s);
  EXPECT_EQ(s.CS11, 0);
  EXPECT_EQ(s.real_xa, 0);
  EXPECT_EQ(s.ht, 0);
}

TEST(RefusedInputMessage, ReadsInBothLanguages) {
  State s;
  s.gammat = 180;
  const auto problem = check_inputs(s);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->message_en, "angle gamma = 180 must lie strictly between 0 and 180 degrees");
  EXPECT_EQ(problem->message_ja, "軸角 γ = 180 は 0 より大きく 180 より小さい値にしてください");
}

}  // namespace
}  // namespace kyrenite
