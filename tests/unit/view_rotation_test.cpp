#include "geometry/view_rotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "computed_view.h"
#include "geometry/projection_frame.h"

namespace kyrenite {
namespace {

// A tilt as the window takes it: the new direction and turn are entered and the picture redrawn.
TiltOutcome tilt_and_redraw(ComputedView& v, Tilt tilt) {
  const TiltOutcome outcome = tilt_view(v.inputs, v.projection.frame, tilt);
  if (outcome.done()) {
    v.inputs.direction = outcome.direction;
    v.inputs.turn = outcome.turn;
    v.compute();
  }
  return outcome;
}

struct TiltCase {
  const char* name;
  double cell;  // a = b = c
  Tilt tilt;
  double h, k, l;
};

class TiltFromCube : public ::testing::TestWithParam<TiltCase> {};

TEST_P(TiltFromCube, GivesRoundedIndicesAndKeepsTheTurn) {
  const TiltCase& c = GetParam();
  ComputedView v;
  v.inputs.cell.a = v.inputs.cell.b = v.inputs.cell.c = c.cell;
  v.compute();

  const TiltOutcome outcome = tilt_view(v.inputs, v.projection.frame, c.tilt);
  ASSERT_TRUE(outcome.done());
  EXPECT_EQ(outcome.direction.x, c.h);
  EXPECT_EQ(outcome.direction.y, c.k);
  EXPECT_EQ(outcome.direction.z, c.l);
  EXPECT_NEAR(outcome.turn.cos, 1, 1e-12);
  EXPECT_NEAR(outcome.turn.sin, 0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TiltFromCube,
    ::testing::Values(TiltCase{"left", 1, Tilt::left, 1, 0, 0.09},
                      TiltCase{"right", 1, Tilt::right, 1, 0, -0.09},
                      TiltCase{"down", 1, Tilt::down, 1, -0.09, 0},
                      TiltCase{"up", 1, Tilt::up, 1, 0.09, 0},
                      TiltCase{"left_cell5", 5, Tilt::left, 5, 0, 0.44},
                      TiltCase{"up_cell5_unit_step", 5, Tilt::up, 4.98, 0.44, 0}),
    [](const ::testing::TestParamInfo<TiltCase>& p) { return std::string(p.param.name); });

TEST(TiltView, OppositeStepsReturnToTheStartingDirection) {
  const Tilt pairs[][2] = {{Tilt::left, Tilt::right}, {Tilt::down, Tilt::up}};
  for (const auto& pair : pairs) {
    ComputedView v;
    v.compute();
    ASSERT_TRUE(tilt_and_redraw(v, pair[0]).done());
    ASSERT_TRUE(tilt_and_redraw(v, pair[1]).done());
    EXPECT_EQ(v.inputs.direction.x, 1);
    EXPECT_EQ(v.inputs.direction.y, 0);
    EXPECT_EQ(v.inputs.direction.z, 0);
  }
}

Vec3 scaled_sum(double a, const Vec3& p, double b, const Vec3& q) {
  return {a * p.x + b * q.x, a * p.y + b * q.y, a * p.z + b * q.z};
}
double dot(const Vec3& p, const Vec3& q) { return p.x * q.x + p.y * q.y + p.z * q.z; }
double length(const Vec3& p) { return std::sqrt(dot(p, p)); }

// The screen's axes as crystal directions, read from the rotation rows and the in-plane turn.
struct ScreenAxes {
  Vec3 first, up, right;  // first: along SL, away from the projection direction
};
ScreenAxes screen_axes(const ViewFrame& f) {
  const Vec3 row1 = f.rotation.CS.row_copy(0), row2 = f.rotation.CS.row_copy(1),
             row3 = f.rotation.CS.row_copy(2);
  const Turn& t = f.turn;
  return {row1, scaled_sum(t.cos, row2, t.sin, row3), scaled_sum(t.cos, row3, -t.sin, row2)};
}

struct KeptAxisCase {
  Tilt tilt;
  Vec3 tilted;   // the new viewing direction, in the old view frame
  bool kept_up;  // up stays up; otherwise right stays right
};

// A skew cell, a general direction and a turn already in force: the new projection direction is
// the tilted one up to the rounding of the indices, and the kept screen axis keeps its place.
TEST(TiltView, MovesTheDirectionAboutFiveDegreesAndKeepsTheScreenAxis) {
  const KeptAxisCase cases[] = {{Tilt::left, {-1, 0, 0.0875}, true},
                                {Tilt::right, {-1, 0, -0.0875}, true},
                                {Tilt::down, {-1, 0.0875, 0}, false},
                                {Tilt::up, {-1, -0.0875, 0}, false}};
  for (bool planes : {true, false}) {
    for (const auto& c : cases) {
      ComputedView v;
      // lengths that keep the rounded indices near 5 on either basis
      const double scale = planes ? 1 : 0.04;
      v.inputs.cell = {5 * scale, 6 * scale, 7 * scale, 80, 95, 100};
      v.inputs.direction = {1, 2, 3};
      v.inputs.direction_kind = planes ? DirectionKind::plane : DirectionKind::axis;
      v.inputs.turn = {std::cos(0.4), std::sin(0.4)};
      v.compute();
      const ScreenAxes before = screen_axes(v.projection.frame);
      const Vec3 kept = c.kept_up ? before.up : before.right;
      const Vec3 wanted = scaled_sum(c.tilted.x, before.first, 1,
                                     scaled_sum(c.tilted.y, before.up, c.tilted.z, before.right));

      ASSERT_TRUE(tilt_and_redraw(v, c.tilt).done());
      const Rotation& now = v.projection.frame.rotation;
      const Vec3 seen = -now.SL;
      EXPECT_NEAR(dot(seen, wanted) / length(wanted), 1, 2e-6) << planes;
      const Vec3 kept_now = turn_into_view(now, v.inputs.turn, kept);
      EXPECT_NEAR(c.kept_up ? kept_now.z : kept_now.y, 0, 1e-12);
      EXPECT_GT(c.kept_up ? kept_now.y : kept_now.z, 0.99);
    }
  }
}

TEST(TiltView, RefusesIndicesThatRoundToZero) {
  ComputedView v;
  v.inputs.cell.a = v.inputs.cell.b = v.inputs.cell.c = 0.001;
  v.compute();
  for (Tilt tilt : {Tilt::left, Tilt::right, Tilt::down, Tilt::up}) {
    const TiltOutcome outcome = tilt_view(v.inputs, v.projection.frame, tilt);
    EXPECT_EQ(outcome.refusal, TiltOutcome::Refusal::zero_indices);
    EXPECT_FALSE(outcome.done());
  }
}

TEST(TiltView, RefusesValuesEnteredSinceTheComputationThatCannotBeDrawn) {
  ComputedView v;
  v.compute();
  v.inputs.cell.a = 0;
  const TiltOutcome outcome = tilt_view(v.inputs, v.projection.frame, Tilt::left);
  EXPECT_EQ(outcome.refusal, TiltOutcome::Refusal::invalid_inputs);
  ASSERT_TRUE(outcome.problem.has_value());
  EXPECT_EQ(outcome.problem->field, "a");
}

}  // namespace
}  // namespace kyrenite
