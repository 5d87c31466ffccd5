/*
 * Checks that an orientation matrix and a view given by direction indices plus an in-plane turn
 * convert into each other, on cubic, hexagonal and triclinic cells and for plane and axis
 * directions. frame_showing takes a matrix through view_for_orientation to a direction and turn,
 * and builds the frame from them. view_orientation then reads the matrix back, and both round
 * trips must agree to 1e-12. Further tests compare drawn poles with gemmi's cell under an
 * equal-angle projection, and pin the identity, the cube diagonal, hexagonal sample axes and a
 * degenerate basis.
 */
#include "geometry/view_orientation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <gemmi/unitcell.hpp>
#include <random>
#include <vector>

#include "computed_view.h"
#include "geometry/euler_orientation.h"

namespace kyrenite {
namespace {

// Compares element by element so that a failure names the row and column that differ.
void expect_matrix_near(const Mat33& got, const Mat33& want, double tolerance) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(got[i][j], want[i][j], tolerance) << i << ',' << j;
  }
}

struct CellCase {
  const char* name;
  Cell cell;
  DirectionKind kind;
};

// Lets gtest print a case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const CellCase& c) { return os << c.name; }

// Cell{} is the default cell, named cubic here. Each cell appears once with plane indices and once
// with axis indices.
const CellCase kCells[] = {
    {"cubic_planes", {}, DirectionKind::plane},
    {"cubic_axes", {}, DirectionKind::axis},
    {"hexagonal_planes", {3.2, 3.2, 5.2, 90, 90, 120}, DirectionKind::plane},
    {"hexagonal_axes", {3.2, 3.2, 5.2, 90, 90, 120}, DirectionKind::axis},
    {"triclinic_planes", {5.1, 6.3, 7.2, 81, 97, 105}, DirectionKind::plane},
    {"triclinic_axes", {5.1, 6.3, 7.2, 81, 97, 105}, DirectionKind::axis},
};

std::vector<EulerAngles> sample_angles() {
  // A fixed seed keeps the 200 random orientations the same on every run.
  std::mt19937 random(2027);
  std::uniform_real_distribution<double> turn(0, 360), tilt(0, 180);
  // Fixed starts with tilts of 0, 90 and 180 degrees sit beside the random ones.
  std::vector<EulerAngles> angles{{0, 0, 0}, {37, 0, 0}, {37, 180, 12}, {0, 90, 0}};
  for (int n = 0; n < 200; ++n) angles.push_back({turn(random), tilt(random), turn(random)});
  return angles;
}

// Builds the unturned frame only to get the incident basis that view_for_orientation needs. It
// then rebuilds the frame with the returned direction and turn. If no view is found the test
// fails, and the unturned inputs are returned.
ViewFrame frame_showing(const CellCase& c, const Mat33& g) {
  ProjectionInputs inputs;
  inputs.cell = c.cell;
  inputs.direction_kind = c.kind;
  const ViewFrame unturned = build_view_frame(inputs);
  const auto view = view_for_orientation(unturned.incident(), g);
  EXPECT_TRUE(view);
  if (view) {
    inputs.direction = view->direction;
    inputs.turn = view->turn;
  }
  return build_view_frame(inputs);
}

// Runs every TEST_P below once for each entry of kCells.
class OnEachCell : public ::testing::TestWithParam<CellCase> {};

// An orientation set on the view is the orientation the view then shows.
TEST_P(OnEachCell, OrientationSetIsOrientationShown) {
  for (const EulerAngles& e : sample_angles()) {
    const Mat33 g = matrix_from_euler(e);
    expect_matrix_near(view_orientation(frame_showing(GetParam(), g)), g, 1e-12);
  }
}

// And a view given by indices and a turn comes back as the same frame through its orientation.
TEST_P(OnEachCell, ViewGivenByIndicesComesBackThroughItsOrientation) {
  const CellCase& c = GetParam();
  std::mt19937 random(7);
  std::uniform_real_distribution<double> index(-5, 5), turn(-180, 180);
  for (int n = 0; n < 100; ++n) {
    ProjectionInputs inputs;
    inputs.cell = c.cell;
    inputs.direction_kind = c.kind;
    inputs.direction = {std::round(index(random)), std::round(index(random)),
                        std::round(index(random))};
    // A zero index triple names no direction, so it is skipped.
    if (inputs.direction.length() == 0) continue;
    const double t = turn(random);
    // Any angle gives a unit cos/sin pair, which is all the turn needs.
    inputs.turn = {std::cos(t), std::sin(t)};
    const ViewFrame given = build_view_frame(inputs);
    // The comparison goes through view_matrix of rotation and turn, not through the direction
    // indices, so the check is on the view itself rather than on how its indices are scaled.
    const ViewFrame again = frame_showing(c, view_orientation(given));
    expect_matrix_near(view_matrix(again.rotation, again.turn),
                       view_matrix(given.rotation, given.turn), 1e-12);
  }
}

// Every pole is drawn where the equal-angle projection of gᵀ c falls, c being the plane normal
// from gemmi's orthogonalisation with the true pi; the program's cell uses its drawing pi, so the
// two agree to 1e-4 map units.
TEST_P(OnEachCell, PolesAreDrawnAtTheProjectionOfGTransposedC) {
  const CellCase& c = GetParam();
  const gemmi::UnitCell reference(c.cell.a, c.cell.b, c.cell.c, c.cell.alpha, c.cell.beta,
                                  c.cell.gamma);
  for (const EulerAngles& e : {EulerAngles{20, 40, 60}, EulerAngles{300, 110, 15}}) {
    const Mat33 g = matrix_from_euler(e);
    ComputedView v;
    v.inputs.cell = c.cell;
    v.inputs.direction_kind = c.kind;
    // Range 2 yields enough poles for the size check below (more than 10).
    v.inputs.range = 2;
    const auto view = view_for_orientation(build_view_frame(v.inputs).incident(), g);
    ASSERT_TRUE(view);
    v.inputs.direction = view->direction;
    v.inputs.turn = view->turn;
    v.compute();
    ASSERT_GT(v.projection.tables.poles.size(), 10u);
    for (const TableEntry& pole : v.projection.tables.poles) {
      // For each pole, the transposed fractionalisation matrix times (h k l) gives the plane
      // normal in Cartesian axes. gᵀ then carries it into the view.
      const Vec3 normal =
          reference.frac.mat.transpose().multiply(Vec3(pole.i, pole.j, pole.k)).normalized();
      const Vec3 s = g.transpose().multiply(normal);
      // Equal-angle projection onto a primitive of radius 100: a normal with s.z = 0 lands 100
      // units from the centre, and s = (0,0,1) lands at the centre.
      EXPECT_NEAR(pole.p.x, 100 * s.x / (1 + s.z), 1e-4) << pole.i << pole.j << pole.k;
      EXPECT_NEAR(pole.p.y, 100 * s.y / (1 + s.z), 1e-4) << pole.i << pole.j << pole.k;
    }
  }
}

// The name generator makes each instance show as e.g. Cells/OnEachCell.X/hexagonal_axes.
INSTANTIATE_TEST_SUITE_P(Cells, OnEachCell, ::testing::ValuesIn(kCells),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Plane (0 0 1) with no turn must give the identity matrix on both the default cell and a
// hexagonal one.
TEST(ViewOrientation, PlaneZeroZeroOneUnturnedIsTheIdentity) {
  for (const Cell& cell : {Cell{}, Cell{3.2, 3.2, 5.2, 90, 90, 120}}) {
    ProjectionInputs inputs;
    inputs.cell = cell;
    inputs.direction = {0, 0, 1};
    expect_matrix_near(view_orientation(build_view_frame(inputs)), Mat33(), 1e-15);
  }
}

TEST(ViewOrientation, EulerOfTheCubeDiagonalPutsOneOneOneAtTheCentre) {
  ComputedView v;
  const auto view = view_for_orientation(build_view_frame(v.inputs).incident(),
                                         matrix_from_euler({90, 54.7356, 45}));
  ASSERT_TRUE(view);
  // Dividing by the x index removes the scale of the returned indices, so [1 1 1] must come out as
  // (1, 1, 1) whatever multiple was returned.
  const Vec3 d = view->direction / view->direction.x;
  EXPECT_NEAR(d.y, 1, 1e-6);
  EXPECT_NEAR(d.z, 1, 1e-6);
  v.inputs.direction = view->direction;
  v.inputs.turn = view->turn;
  v.compute();
  // Only the pole indexed exactly (1 1 1) is looked for. The loop keeps the last match, and centre
  // stays null if there is none.
  const TableEntry* centre = nullptr;
  for (const TableEntry& pole : v.projection.tables.poles) {
    if (pole.i == 1 && pole.j == 1 && pole.k == 1) centre = &pole;
  }
  ASSERT_TRUE(centre);
  // 54.7356 is the diagonal's tilt to four places: about 2e-7 radians off.
  EXPECT_NEAR(centre->p.x, 0, 1e-4);
  EXPECT_NEAR(centre->p.y, 0, 1e-4);
}

// The cell's basis is built with the drawing pi, a few parts in 1e8 off.
void expect_vec_near(const Vec3& got, const Vec3& want) {
  // The 1e-6 tolerance covers the pi difference noted above, not rounding of the indices.
  EXPECT_NEAR(got.x, want.x, 1e-6);
  EXPECT_NEAR(got.y, want.y, 1e-6);
  EXPECT_NEAR(got.z, want.z, 1e-6);
}

// On a hexagonal cell sample X runs along a, whose plane normal is (2 -1 0), and the axis
// perpendicular to it in the basal plane is [1 2 0].
TEST(ViewOrientation, IndicesAlongTheSampleAxesOfAHexagonalCell) {
  ProjectionInputs inputs;
  inputs.cell = {3.2, 3.2, 5.2, 90, 90, 120};
  inputs.direction = {0, 0, 1};
  const ViewFrame frame = build_view_frame(inputs);
  const CrystalIndices right = indices_along(frame, SampleAxis::X);
  const CrystalIndices up = indices_along(frame, SampleAxis::Y);
  const CrystalIndices centre = indices_along(frame, SampleAxis::Z);
  expect_vec_near(right.axis, {1, 0, 0});
  // The expected vectors are the indices named above, scaled by one half, e.g. (2 -1 0)/2 = (1
  // -0.5 0) and [1 2 0]/2 = (0.5 1 0), so the test fixes the scaling as well as the direction.
  expect_vec_near(right.plane, {1, -0.5, 0});
  expect_vec_near(up.axis, {0.5, 1, 0});
  expect_vec_near(up.plane, {0, 1, 0});
  expect_vec_near(centre.axis, {0, 0, 1});
  expect_vec_near(centre.plane, {0, 0, 1});
}

TEST(ViewOrientation, DegenerateBasisHasNoView) {
  // The third vector is the sum of the first two, so the three are coplanar and the basis cannot
  // be inverted. No view must come back.
  Basis flat{{1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  EXPECT_FALSE(view_for_orientation(flat, Mat33()));
}

}  // namespace
}  // namespace kyrenite
