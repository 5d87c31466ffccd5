#include "projection/view_rotation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "computed_view.h"
#include "geometry/projection_frame.h"

namespace kyrenite {
namespace {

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
  v.s.at = v.s.bt = v.s.ct = c.cell;
  v.compute();

  ASSERT_EQ(tilt_view(v.s, v.devices, c.tilt), TiltResult::done);
  EXPECT_EQ(v.s.ht, c.h);
  EXPECT_EQ(v.s.kt, c.k);
  EXPECT_EQ(v.s.lt, c.l);
  EXPECT_NEAR(v.s.Coss, 1, 1e-12);
  EXPECT_NEAR(v.s.Sins, 0, 1e-12);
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
    ASSERT_EQ(tilt_view(v.s, v.devices, pair[0]), TiltResult::done);
    ASSERT_EQ(tilt_view(v.s, v.devices, pair[1]), TiltResult::done);
    EXPECT_EQ(v.s.ht, 1);
    EXPECT_EQ(v.s.kt, 0);
    EXPECT_EQ(v.s.lt, 0);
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
ScreenAxes screen_axes(const State& s) {
  const Vec3 row1{s.CS11, s.CS12, s.CS13}, row2{s.CS21, s.CS22, s.CS23}, row3{s.CS31, s.CS32, s.CS33};
  return {row1, scaled_sum(s.Coss, row2, s.Sins, row3), scaled_sum(s.Coss, row3, -s.Sins, row2)};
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
      v.s.at = 5 * scale, v.s.bt = 6 * scale, v.s.ct = 7 * scale;
      v.s.alphat = 80, v.s.betat = 95, v.s.gammat = 100;
      v.s.ht = 1, v.s.kt = 2, v.s.lt = 3;
      v.s.面方位投影 = planes;
      v.s.軸方位投影 = !planes;
      v.s.Coss = std::cos(0.4), v.s.Sins = std::sin(0.4);
      v.compute();
      const ScreenAxes before = screen_axes(v.s);
      const Vec3 kept = c.kept_up ? before.up : before.right;
      const Vec3 wanted = scaled_sum(c.tilted.x, before.first, 1,
                                     scaled_sum(c.tilted.y, before.up, c.tilted.z, before.right));

      ASSERT_EQ(tilt_view(v.s, v.devices, c.tilt), TiltResult::done);
      const Vec3 seen{-v.s.SL1, -v.s.SL2, -v.s.SL3};
      EXPECT_NEAR(dot(seen, wanted) / length(wanted), 1, 2e-6) << planes;
      const Vec3 kept_now = turn_into_view(v.s, kept.x, kept.y, kept.z);
      EXPECT_NEAR(c.kept_up ? kept_now.z : kept_now.y, 0, 1e-12);
      EXPECT_GT(c.kept_up ? kept_now.y : kept_now.z, 0.99);
    }
  }
}

TEST(TiltView, DoesNothingBeforeTheFirstComputation) {
  for (Tilt tilt : {Tilt::left, Tilt::right, Tilt::down, Tilt::up}) {
    ComputedView v;
    EXPECT_EQ(tilt_view(v.s, v.devices, tilt), TiltResult::not_computed);
    EXPECT_EQ(v.s.ht, 1);
    EXPECT_EQ(v.s.kt, 0);
    EXPECT_EQ(v.s.lt, 0);
    EXPECT_EQ(v.s.fincalc, 0);
    EXPECT_TRUE(v.canvas.items().empty());
  }
}

// What a refused step must leave exactly as it was.
void expect_unchanged(const State& before, const State& after) {
  EXPECT_EQ(after.ht, before.ht);
  EXPECT_EQ(after.kt, before.kt);
  EXPECT_EQ(after.lt, before.lt);
  EXPECT_EQ(after.Coss, before.Coss);
  EXPECT_EQ(after.Sins, before.Sins);
  const double State::*const frame[] = {&State::SL1,  &State::SL2,  &State::SL3,  &State::CS11,
                                        &State::CS12, &State::CS13, &State::CS21, &State::CS22,
                                        &State::CS23, &State::CS31, &State::CS32, &State::CS33};
  for (auto field : frame) EXPECT_EQ(after.*field, before.*field);
}

TEST(TiltView, RefusesIndicesThatRoundToZero) {
  ComputedView v;
  v.s.at = v.s.bt = v.s.ct = 0.001;
  v.compute();
  const State before = v.s;
  const auto drawn = v.canvas.items().size();
  for (Tilt tilt : {Tilt::left, Tilt::right, Tilt::down, Tilt::up}) {
    EXPECT_EQ(tilt_view(v.s, v.devices, tilt), TiltResult::zero_indices);
    expect_unchanged(before, v.s);
    EXPECT_EQ(v.canvas.items().size(), drawn);
  }
}

TEST(TiltView, RefusesValuesEnteredSinceTheComputationThatCannotBeDrawn) {
  ComputedView v;
  v.compute();
  v.s.at = 0;
  const State before = v.s;
  const auto drawn = v.canvas.items().size();
  EXPECT_EQ(tilt_view(v.s, v.devices, Tilt::left), TiltResult::invalid_inputs);
  expect_unchanged(before, v.s);
  EXPECT_EQ(v.canvas.items().size(), drawn);
}

}  // namespace
}  // namespace kyrenite
