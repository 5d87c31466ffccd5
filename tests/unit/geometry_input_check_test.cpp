/*
 * Tests check_inputs, which either accepts ProjectionInputs or returns a problem naming a field,
 * with an English and a Japanese message. Each refused case is a lambda that changes one default
 * input set, along with the field expected and text the English message must contain. Accepted
 * inputs, both a hand-picked list and a large sweep, must lead build_view_frame to a frame whose
 * every vector is finite. Together these checks make check_inputs the guard that has to pass
 * before a frame is built. A last test fixes the exact wording of one message in both languages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "geometry/input_check.h"
#include "geometry/projection_frame.h"

namespace kyrenite {
namespace {

using In = ProjectionInputs;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// set changes a default ProjectionInputs into the refused case; field is the name the problem must
// report.
struct BadInput {
  const char* name;
  std::function<void(In&)> set;
  const char* field;
  const char* en_contains;  // the value as the message must name it
};

std::ostream& operator<<(std::ostream& os, const BadInput& b) { return os << b.name; }

class RefusedInput : public ::testing::TestWithParam<BadInput> {};

// Besides the field, the English message must contain the expected text and fit on one line, and a
// Japanese message must be present.
TEST_P(RefusedInput, NamesTheField) {
  ProjectionInputs s;
  GetParam().set(s);
  const auto problem = check_inputs(s);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->field, GetParam().field);
  EXPECT_NE(problem->message_en.find(GetParam().en_contains), std::string::npos)
      << problem->message_en;
  EXPECT_FALSE(problem->message_ja.empty());
  EXPECT_EQ(problem->message_en.find('\n'), std::string::npos);
}

// By the table, lengths and angles are refused under their own field, angle combinations under
// "angles" or "volume", and sizes outside the allowed range under "cell". Numbers print with an
// upper-case exponent such as 5E-06. The default direction is the plane (1 0 0), so clearing x
// gives (0 0 0). For an axis, a NaN third index is reported under field "l" while the message
// names w.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInput,
    ::testing::Values(
        BadInput{"a_zero", [](In& s) { s.cell.a = 0; }, "a", "a = 0"},
        BadInput{"b_negative", [](In& s) { s.cell.b = -2; }, "b", "b = -2"},
        BadInput{"c_nan", [](In& s) { s.cell.c = kNaN; }, "c", "lattice constant c"},
        BadInput{"a_infinite", [](In& s) { s.cell.a = kInf; }, "a", "not a finite number"},
        BadInput{"b_below_snapping", [](In& s) { s.cell.b = 5e-6; }, "b", "b = 5E-06"},
        BadInput{"alpha_zero", [](In& s) { s.cell.alpha = 0; }, "alpha", "alpha = 0"},
        BadInput{"beta_negative", [](In& s) { s.cell.beta = -30; }, "beta", "beta = -30"},
        BadInput{"gamma_180", [](In& s) { s.cell.gamma = 180; }, "gamma", "gamma = 180"},
        BadInput{"gamma_200", [](In& s) { s.cell.gamma = 200; }, "gamma", "gamma = 200"},
        BadInput{"gamma_nan", [](In& s) { s.cell.gamma = kNaN; }, "gamma", "angle gamma"},
        BadInput{"angles_too_narrow",
                 [](In& s) { s.cell.alpha = 30, s.cell.beta = 40, s.cell.gamma = 100; }, "angles",
                 "30, 40, 100"},
        BadInput{"angles_over_360",
                 [](In& s) { s.cell.alpha = 150, s.cell.beta = 150, s.cell.gamma = 150; }, "angles",
                 "150, 150, 150"},
        BadInput{"flat_cell",
                 [](In& s) { s.cell.alpha = 60, s.cell.beta = 60, s.cell.gamma = 120; }, "volume",
                 "60, 60, 120"},
        BadInput{"angles_of_120_add_up_to_a_full_turn",
                 [](In& s) { s.cell.alpha = s.cell.beta = s.cell.gamma = 120; }, "volume",
                 "120, 120, 120"},
        BadInput{"angles_adding_up_to_360",
                 [](In& s) { s.cell.alpha = 100, s.cell.beta = 120, s.cell.gamma = 140; }, "volume",
                 "100, 120, 140"},
        BadInput{"angle_equal_to_the_sum_of_the_others",
                 [](In& s) { s.cell.alpha = 50, s.cell.beta = 70, s.cell.gamma = 120; }, "angles",
                 "50, 70, 120"},
        BadInput{
            "flat_cell_long_c",
            [](In& s) { s.cell.c = 1e6, s.cell.alpha = 30, s.cell.beta = 60, s.cell.gamma = 90; },
            "volume", "30, 60, 90"},
        BadInput{"huge_cell", [](In& s) { s.cell.a = s.cell.b = s.cell.c = 1e200; }, "cell",
                 "1E+200"},
        BadInput{"longest_axis_overflows",
                 [](In& s) { s.cell.a = 1e308, s.direction.x = 0, s.direction.y = 1; }, "cell",
                 "1E+308"},
        BadInput{"longest_normal_overflows",
                 [](In& s) { s.cell.a = 1e-300, s.direction.x = 0, s.direction.z = 1; }, "cell",
                 "1E-300"},
        BadInput{"one_length_huge_but_finite", [](In& s) { s.cell.a = 1e300; }, "cell",
                 "lattice constants a, b, c = 1E+300, 1, 1"},
        BadInput{"reciprocal_length_counts_as_zero", [](In& s) { s.cell.c = 1e6; }, "cell",
                 "between 0.00001 and 100000"},
        BadInput{"length_counts_as_zero", [](In& s) { s.cell.a = 1e-6; }, "cell", "1E-06"},
        BadInput{"map_zero", [](In& s) { s.map_diameter = 0; }, "MapD", "MapD = 0"},
        BadInput{"map_negative", [](In& s) { s.map_diameter = -5; }, "MapD", "MapD = -5"},
        BadInput{"map_too_small_to_read_back", [](In& s) { s.map_diameter = 1e-200; }, "MapD",
                 "MapD = 1E-200 is too small to draw"},
        BadInput{"map_nan", [](In& s) { s.map_diameter = kNaN; }, "MapD", "MapD"},
        BadInput{"zero_plane", [](In& s) { s.direction.x = 0; }, "direction", "(h k l) = (0 0 0)"},
        BadInput{"zero_axis",
                 [](In& s) { s.direction.x = 0, s.direction_kind = DirectionKind::axis; },
                 "direction", "[u v w] = [0 0 0]"},
        BadInput{"direction_overflows", [](In& s) { s.direction.x = 1e300, s.direction.y = 1e300; },
                 "direction", "too long"},
        BadInput{"direction_underflows", [](In& s) { s.direction.x = 1e-200; }, "direction",
                 "too short"},
        BadInput{"h_infinite", [](In& s) { s.direction.x = kInf; }, "h", "index h"},
        BadInput{"w_nan",
                 [](In& s) { s.direction.z = kNaN, s.direction_kind = DirectionKind::axis; }, "l",
                 "index w"},
        BadInput{"k_nan", [](In& s) { s.direction.y = kNaN; }, "k", "index k"},
        BadInput{"skr_nan", [](In& s) { s.range = kNaN; }, "skr", "search range"},
        BadInput{"skr1_infinite", [](In& s) { s.diameter = -kInf; }, "skr1", "search diameter"},
        BadInput{"coss_nan", [](In& s) { s.turn.cos = kNaN; }, "Coss", "Coss"},
        BadInput{"sins_infinite", [](In& s) { s.turn.sin = kInf; }, "Sins", "Sins"},
        BadInput{"turn_overflows", [](In& s) { s.cell.b = 10, s.turn.cos = 1e308; }, "Coss",
                 "too large"}),
    [](const auto& row) { return std::string(row.param.name); });

bool finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool finite(const Basis& b) { return finite(b.a) && finite(b.b) && finite(b.c); }

// Every row copy of rotation.CS is checked, then rotation.SL and all four bases of the frame.
bool frame_is_finite(const ViewFrame& f) {
  for (int row = 0; row < 3; ++row) {
    if (!finite(f.rotation.CS.row_copy(row))) return false;
  }
  return finite(f.real) && finite(f.reciprocal) && finite(f.rotation.SL) && finite(f.turned_real) &&
         finite(f.turned_reciprocal);
}

// The accepted list includes a negative range, a zero diameter and a diameter of -1e300, so only
// non-finite values of these are refused by the table above. It also includes gamma at 179.999 and
// lengths from 1e-4 to 1e4.
TEST(AcceptedInput, GivesAFiniteFrame) {
  const std::function<void(In&)> good[] = {
      [](In&) {},
      [](In& s) { s.cell.c = 1.6, s.cell.gamma = 120, s.direction.x = 2, s.direction.y = -1; },
      [](In& s) {
        s.cell.a = 5, s.cell.b = 6, s.cell.c = 7, s.cell.alpha = 80, s.cell.beta = 95,
        s.cell.gamma = 100;
      },
      [](In& s) {
        s.cell.alpha = s.cell.beta = s.cell.gamma = 60, s.direction_kind = DirectionKind::axis;
      },
      [](In& s) { s.cell.gamma = 179.999, s.direction.z = 1, s.direction.x = 0; },
      [](In& s) {
        s.cell.a = 1e-3, s.cell.b = 1e3, s.cell.c = 0.5, s.direction.x = 1e-5,
        s.map_diameter = 0.01;
      },
      [](In& s) { s.range = -4, s.diameter = 0, s.turn.cos = 0, s.turn.sin = -1; },
      [](In& s) { s.cell.a = s.cell.b = s.cell.c = 0.3, s.range = 20, s.diameter = 20; },
      [](In& s) {
        s.cell.a = 1e-4, s.cell.c = 1e4, s.range = 20, s.diameter = -1e300, s.symmetric = true;
      },
  };
  for (const auto& set : good) {
    ProjectionInputs s;
    set(s);
    const auto problem = check_inputs(s);
    // On failure the refusal's English message is printed, to show why a good input was refused.
    EXPECT_FALSE(problem.has_value()) << (problem ? problem->message_en : "");
    EXPECT_TRUE(frame_is_finite(build_view_frame(s)));
  }
}

// 8 · 8 · 8 angle triples, 3 lengths, 3 directions and both kinds make 9216 inputs; c is set to 1
// / b so their product stays 1.
TEST(AcceptedInput, SweepOfCellsAndDirectionsIsRefusedOrFinite) {
  const double angles[] = {1e-9, 0.5, 30, 60, 90, 120, 179.99999, 180 - 1e-12};
  const double lengths[] = {2e-5, 1, 3e4};
  const double directions[][3] = {{0, 0, 1}, {2, 1, 3}, {1e-7, 0, 0}};
  int accepted = 0;
  // s is reused across iterations; every field the loops vary is reset each time, and the rest
  // keep their defaults.
  ProjectionInputs s;
  for (double alpha : angles) {
    for (double beta : angles) {
      for (double gamma : angles) {
        for (double length : lengths) {
          for (const auto& d : directions) {
            for (bool plane : {true, false}) {
              s.cell.alpha = alpha, s.cell.beta = beta, s.cell.gamma = gamma;
              s.cell.b = length, s.cell.c = 1 / length;
              s.direction.x = d[0], s.direction.y = d[1], s.direction.z = d[2];
              s.direction_kind = plane ? DirectionKind::plane : DirectionKind::axis;
              // Refused inputs are skipped; only accepted ones must give a finite frame.
              if (check_inputs(s)) continue;
              ++accepted;
              ASSERT_TRUE(frame_is_finite(build_view_frame(s)))
                  << alpha << ' ' << beta << ' ' << gamma << ' ' << length << ' ' << d[0] << ' '
                  << plane;
            }
          }
        }
      }
    }
  }
  // Guards against a sweep that passes only because every input was refused.
  EXPECT_GT(accepted, 0);
}

// Pins the full message texts for gamma = 180 in both languages.
TEST(RefusedInputMessage, ReadsInBothLanguages) {
  ProjectionInputs s;
  s.cell.gamma = 180;
  const auto problem = check_inputs(s);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(problem->message_en, "angle gamma = 180 must lie strictly between 0 and 180 degrees");
  EXPECT_EQ(problem->message_ja, "軸角 γ = 180 は 0 より大きく 180 より小さい値にしてください");
}

}  // namespace
}  // namespace kyrenite
