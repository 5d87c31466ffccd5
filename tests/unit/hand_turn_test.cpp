/*
 * Checks that turn_by_hand, which turns a drag of right and down degrees on the current frame into
 * a new direction and in-plane turn, makes the recomputed view turn exactly as turn_view_vector
 * turns view vectors. apply writes an Orientation into the inputs and recomputes. view_of then
 * reads the view matrix from the computed frame, so every turn must be followed by compute before
 * the next one reads the frame.
 */
#include "geometry/hand_turn.h"

#include <gtest/gtest.h>

#include <cmath>

#include "computed_view.h"
#include "geometry/vector_functions.h"

namespace kyrenite {
namespace {

// compute is needed because turn_by_hand and view_of both read projection.frame, not the inputs.
void apply(ComputedView& v, const Orientation& o) {
  v.inputs.direction = o.direction;
  v.inputs.turn = o.turn;
  v.compute();
}

Mat33 view_of(const ComputedView& v) {
  return view_matrix(v.projection.frame.rotation, v.projection.frame.turn);
}

// Compares element by element to 1e-12.
void expect_same(const Mat33& a, const Mat33& b) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(a[i][j], b[i][j], 1e-12) << i << "," << j;
}

struct HandCase {
  const char* name;
  Cell cell;
  Vec3 direction;
  DirectionKind kind;
  Turn turn;
  double right, down;
};

class TurnByHand : public ::testing::TestWithParam<HandCase> {};

// The whole view turns by exactly the drag's rotation, whatever the cell, kind or in-plane turn.
TEST_P(TurnByHand, TurnsTheWholeViewByTheDrag) {
  const HandCase& c = GetParam();
  ComputedView v;
  v.inputs.cell = c.cell;
  v.inputs.direction = c.direction;
  v.inputs.direction_kind = c.kind;
  v.inputs.turn = c.turn;
  v.compute();
  const Mat33 before = view_of(v);

  // The frame comes from the compute above, and the kind passed must match the one that built it.
  const auto o = turn_by_hand(v.projection.frame, c.kind, c.right, c.down);
  ASSERT_TRUE(o);
  apply(v, *o);
  // Each crystal vector's view coordinates turn as the drag turns view vectors.
  for (const Vec3& crystal : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0.3, -0.2, 0.9}}) {
    const Vec3 expected = turn_view_vector(before.multiply(crystal), c.right, c.down);
    const Vec3 got = view_of(v).multiply(crystal);
    EXPECT_NEAR(got.x, expected.x, 1e-12);
    EXPECT_NEAR(got.y, expected.y, 1e-12);
    EXPECT_NEAR(got.z, expected.z, 1e-12);
  }
}

// The cases cover negative drags, a turned triclinic axis view, a 90-degree drag through c with a
// quarter in-plane turn, and a 170-degree drag that carries the centre past the far side.
INSTANTIATE_TEST_SUITE_P(
    Views, TurnByHand,
    ::testing::Values(
        HandCase{"cube_right", Cell{}, {1, 0, 0}, DirectionKind::plane, {}, 30, 0},
        HandCase{"cube_down", Cell{}, {1, 0, 0}, DirectionKind::plane, {}, 0, -40},
        HandCase{"triclinic_turned_both",
                 Cell{1, 1.3, 0.8, 80, 95, 110},
                 {1, 2, -1},
                 DirectionKind::axis,
                 {0.6, 0.8},
                 17.5,
                 23},
        HandCase{"hexagonal_through_c",
                 Cell{1, 1, 1.6, 90, 90, 120},
                 {0, 0, 1},
                 DirectionKind::plane,
                 {0, -1},
                 5,
                 90},
        HandCase{"past_the_far_side", Cell{}, {0, 1, 1}, DirectionKind::plane, {}, 170, 0}),
    [](const ::testing::TestParamInfo<HandCase>& p) { return std::string(p.param.name); });

TEST(TurnByHand, RightMovesTheCentreRightByTheAngle) {
  ComputedView v;
  v.compute();
  const auto o = turn_by_hand(v.projection.frame, DirectionKind::plane, 30, 0);
  ASSERT_TRUE(o);
  // The new centre is what stood 30 degrees left of it, as "→" would reach in six steps.
  const double length = std::sqrt(o->direction.dot(o->direction));
  EXPECT_NEAR(o->direction.x / length, d_cos(30), 1e-12);
  EXPECT_NEAR(o->direction.y, 0, 1e-12);
  EXPECT_NEAR(o->direction.z / length, -d_sin(30), 1e-12);
  EXPECT_NEAR(o->turn.cos, 1, 1e-12);
  EXPECT_NEAR(o->turn.sin, 0, 1e-12);
}

// A drag is many small turns; rounding any of them (as the boxes show) would not come back.
TEST(TurnByHand, ManySmallTurnsThereAndBackReturnExactly) {
  ComputedView v;
  v.inputs.cell = Cell{1, 1.3, 0.8, 80, 95, 110};
  v.inputs.turn = {0.6, 0.8};
  v.compute();
  const Mat33 start = view_of(v);
  const DirectionKind plane = DirectionKind::plane;
  for (int i = 0; i < 50; ++i) apply(v, *turn_by_hand(v.projection.frame, plane, 0.7, 0));
  for (int i = 0; i < 50; ++i) apply(v, *turn_by_hand(v.projection.frame, plane, 0, 0.3));
  for (int i = 0; i < 50; ++i) apply(v, *turn_by_hand(v.projection.frame, plane, 0, -0.3));
  for (int i = 0; i < 50; ++i) apply(v, *turn_by_hand(v.projection.frame, plane, -0.7, 0));
  expect_same(view_of(v), start);
}

}  // namespace
}  // namespace kyrenite
