/*
 * Tests orientation relationships between two crystal frames: the rotation built from a pair of
 * parallel planes and directions, its symmetry variants, misorientation angles, twins and the
 * reasons a pair is refused. rotations_of turns a cell's proper point-group operations into
 * Cartesian rotations in its crystal frame, and these sets serve as the symmetry of the first and
 * second crystal. named() picks the cell pair: Burgers uses the bcc and hcp titanium cells, and
 * each other named relationship uses the fcc and bcc cells. relationship_matrix returns either a
 * rotation or a PairProblem, and each helper here fails the test when it gets the problem.
 */
#include "geometry/orientation_relationship.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "crystal/point_group.h"
#include "geometry/cartesian_operations.h"
#include "geometry/crystal_frame.h"
#include "geometry/misorientation.h"

namespace kyrenite {
namespace {

const Cell kFcc{3.6, 3.6, 3.6, 90, 90, 90};
const Cell kBcc{2.87, 2.87, 2.87, 90, 90, 90};
const Cell kBccTitanium{3.31, 3.31, 3.31, 90, 90, 90};
// Its 120° gamma makes this the hexagonal cell, the second crystal for Burgers.
const Cell kHcpTitanium{2.951, 2.951, 4.684, 90, 90, 120};

// Only proper operations are kept, so every matrix is a rotation with determinant 1, as the first
// test checks.
std::vector<Mat33> rotations_of(const Cell& cell) {
  return cartesian_operations(proper_operations(lattice_point_group(cell)),
                              crystal_frame_basis(cell));
}

// On a PairProblem the test fails, and the identity Mat33() is returned so the caller can still
// run.
Mat33 matrix_of(const Cell& a, const Cell& b, const ParallelPairs& pairs) {
  const auto m = relationship_matrix(crystal_frame_basis(a), crystal_frame_basis(b), pairs);
  EXPECT_TRUE(std::holds_alternative<Mat33>(m));
  return std::holds_alternative<Mat33>(m) ? std::get<Mat33>(m) : Mat33();
}

Mat33 named(NamedRelationship r) {
  return r == NamedRelationship::burgers ? matrix_of(kBccTitanium, kHcpTitanium, named_pairs(r))
                                         : matrix_of(kFcc, kBcc, named_pairs(r));
}

std::vector<Mat33> rotations_a(NamedRelationship r) {
  return rotations_of(r == NamedRelationship::burgers ? kBccTitanium : kFcc);
}

std::vector<Mat33> rotations_b(NamedRelationship r) {
  return rotations_of(r == NamedRelationship::burgers ? kHcpTitanium : kBcc);
}

// Absolute values in falling order make an axis comparable with its equivalents up to sign and
// order of components: (-0.2, 0.9, 0.1) becomes (0.9, 0.2, 0.1).
Vec3 sorted_magnitudes(const Vec3& v) {
  double c[3] = {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
  std::sort(c, c + 3, std::greater<>());
  return {c[0], c[1], c[2]};
}

// Orthogonality is checked as r·rᵀ = I, on the hexagonal cell and on a cell with beta 101°.
TEST(CartesianOperations, AreRotationsOfTheCrystalFrameEvenOnAHexagonalCell) {
  for (const Cell& cell : {kHcpTitanium, Cell{3, 4, 5, 90, 101, 90}}) {
    const auto rotations = rotations_of(cell);
    ASSERT_FALSE(rotations.empty());
    for (const Mat33& r : rotations) {
      EXPECT_TRUE(r.multiply(r.transpose()).approx(Mat33(), 1e-12));
      EXPECT_NEAR(r.determinant(), 1, 1e-12);
    }
  }
  // The sixfold axis of the hexagonal cell lies along z.
  const auto hexagonal = rotations_of(kHcpTitanium);
  // A 60° turn about z has r[0][0] = cos 60° = 0.5 and leaves z fixed, so r[2][2] = 1.
  const bool sixfold = std::any_of(hexagonal.begin(), hexagonal.end(), [](const Mat33& r) {
    return std::fabs(r[0][0] - 0.5) < 1e-12 && std::fabs(r[2][2] - 1) < 1e-12;
  });
  EXPECT_TRUE(sixfold);
}

struct NamedCase {
  const char* key;
  std::size_t variants;
  // Absent for relationships whose angle is not checked.
  std::optional<double> misorientation_deg;  // where the literature gives one
};

class NamedRelationships : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedRelationships, PairsCoincideAndThePublishedFiguresComeOut) {
  const NamedCase& c = GetParam();
  const auto r = named_relationship(c.key);
  ASSERT_TRUE(r.has_value());
  EXPECT_STREQ(relationship_key(*r), c.key);
  const Mat33 m = named(*r);
  const bool burgers = *r == NamedRelationship::burgers;
  const Basis real_a = crystal_frame_basis(burgers ? kBccTitanium : kFcc);
  const Basis real_b = crystal_frame_basis(burgers ? kHcpTitanium : kBcc);
  const ParallelPairs p = named_pairs(*r);
  // Plane normals are built on the reciprocal basis and directions on the real basis, each from
  // its indices as coefficients.
  const Vec3 n_a = calc_reci_basis(real_a).combine(p.plane_a.x, p.plane_a.y, p.plane_a.z);
  const Vec3 n_b = calc_reci_basis(real_b).combine(p.plane_b.x, p.plane_b.y, p.plane_b.z);
  const Vec3 d_a = real_a.combine(p.direction_a.x, p.direction_a.y, p.direction_a.z);
  const Vec3 d_b = real_b.combine(p.direction_b.x, p.direction_b.y, p.direction_b.z);
  // The rotation must carry the unit normal and unit direction of crystal a onto those of crystal
  // b to 1e-12.
  EXPECT_TRUE(m.multiply(n_a.normalized()).approx(n_b.normalized(), 1e-12));
  EXPECT_TRUE(m.multiply(d_a.normalized()).approx(d_b.normalized(), 1e-12));
  EXPECT_EQ(rotation_problem(m), RotationProblem::none);
  // Variants count the distinct rotations under the symmetry of both crystals.
  EXPECT_EQ(relationship_variants(m, rotations_a(*r), rotations_b(*r)).size(), c.variants);
  if (c.misorientation_deg) {
    // The second crystal's symmetry is passed first here, as in the Kurdjumov–Sachs test below,
    // where bcc comes before fcc.
    EXPECT_NEAR(misorientation(m, rotations_b(*r), rotations_a(*r)).turn.angle_deg,
                *c.misorientation_deg, 0.005);
  }
}

// Keys must be given exactly; the lookup refuses "KS" in capitals, as the next test shows.
INSTANTIATE_TEST_SUITE_P(Literature, NamedRelationships,
                         testing::Values(NamedCase{"ks", 24, 42.85}, NamedCase{"nw", 12, 45.99},
                                         NamedCase{"bain", 3, 45},
                                         NamedCase{"burgers", 12, std::nullopt},
                                         NamedCase{"pitsch", 12, std::nullopt}),
                         [](const auto& test) { return std::string(test.param.key); });

// An empty key also gives none; among the named relationships shown here, Burgers needs a
// hexagonal second cell and Kurdjumov–Sachs does not.
TEST(NamedRelationships, UnknownKeyIsNone) {
  EXPECT_FALSE(named_relationship("KS").has_value());
  EXPECT_FALSE(named_relationship("").has_value());
  EXPECT_TRUE(needs_hexagonal_second(NamedRelationship::burgers));
  EXPECT_FALSE(needs_hexagonal_second(NamedRelationship::kurdjumov_sachs));
}

TEST(Misorientation, KurdjumovSachsAxisReadsAsInTheLiterature) {
  const Misorientation ks = misorientation(named(NamedRelationship::kurdjumov_sachs),
                                           rotations_of(kBcc), rotations_of(kFcc));
  EXPECT_NEAR(ks.turn.angle_deg, 42.85, 0.005);
  // Each component of the axis is compared to within 0.0005.
  EXPECT_TRUE(ks.turn.axis.approx({0.968, 0.178, 0.178}, 0.0005))
      << ks.turn.axis.x << ' ' << ks.turn.axis.y << ' ' << ks.turn.axis.z;
  // The rotation found is the relationship up to symmetry, turning by the angle reported.
  EXPECT_TRUE(matrix_from_axis_angle(ks.turn).approx(ks.rotation, 1e-9));
}

TEST(Misorientation, KurdjumovSachsAgainstNishiyamaWassermann) {
  // The rotation taking one relationship to the other, reduced by the symmetry of both crystals.
  const Misorientation d = relationship_difference(named(NamedRelationship::kurdjumov_sachs),
                                                   named(NamedRelationship::nishiyama_wassermann),
                                                   rotations_of(kFcc), rotations_of(kBcc));
  EXPECT_NEAR(d.turn.angle_deg, 5.26, 0.005);
  // About a <1 1 0> of bcc, the direction both share.
  EXPECT_TRUE(sorted_magnitudes(d.turn.axis).approx({std::sqrt(0.5), std::sqrt(0.5), 0}, 1e-9));
}

// Multiplying the rotation by a symmetry operation on either side must leave the angle unchanged
// to 1e-9.
TEST(Misorientation, DoesNotDependOnWhichSymmetricEquivalentIsGiven) {
  const Mat33 m = named(NamedRelationship::nishiyama_wassermann);
  const auto rotations = rotations_of(kFcc);
  const double angle = misorientation(m, rotations, rotations).turn.angle_deg;
  for (const Mat33& s : rotations) {
    EXPECT_NEAR(misorientation(s.multiply(m), rotations, rotations).turn.angle_deg, angle, 1e-9);
    EXPECT_NEAR(misorientation(m.multiply(s), rotations, rotations).turn.angle_deg, angle, 1e-9);
  }
  // Without symmetry it is the turn itself.
  EXPECT_NEAR(misorientation(m, {Mat33()}, {Mat33()}).turn.angle_deg,
              axis_angle_from_matrix(m).angle_deg, 1e-12);
}

struct AnglesCase {
  const char* key;
  std::vector<double> angles;
};

class VariantAngles : public testing::TestWithParam<AnglesCase> {};

// The angles are compared in order, and each expected list is ascending and shorter than the
// variant count: 10 angles for the 24 Kurdjumov–Sachs variants, 5 for the 12 Burgers ones.
TEST_P(VariantAngles, FromTheFirstVariantToEachOther) {
  const auto r = *named_relationship(GetParam().key);
  const auto variants = relationship_variants(named(r), rotations_a(r), rotations_b(r));
  const auto angles = variant_angles(variants, rotations_b(r));
  ASSERT_EQ(angles.size(), GetParam().angles.size());
  for (std::size_t i = 0; i < angles.size(); ++i) {
    EXPECT_NEAR(angles[i], GetParam().angles[i], 0.005) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Literature, VariantAngles,
                         testing::Values(AnglesCase{"ks",
                                                    {10.53, 14.88, 20.61, 21.06, 47.11, 49.47,
                                                     50.51, 51.73, 57.21, 60}},
                                         AnglesCase{"burgers", {10.53, 60, 60.83, 63.26, 90}}),
                         [](const auto& test) { return std::string(test.param.key); });

// The first variant is the relationship itself to 1e-15, and any two variants differ by more than
// 1° once the second crystal's symmetry is taken out.
TEST(Variants, FirstIsTheRelationshipAndNoTwoAreEquivalent) {
  const auto r = NamedRelationship::kurdjumov_sachs;
  const auto b = rotations_b(r);
  const auto variants = relationship_variants(named(r), rotations_a(r), b);
  EXPECT_TRUE(variants.front().approx(named(r), 1e-15));
  for (std::size_t i = 0; i < variants.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GT(misorientation(variants[i].multiply(variants[j].transpose()), b, b).turn.angle_deg,
                1);
}

// The twin direction lies in the (1 1 1) plane and the second direction is its reverse.
TEST(Twin, FccOneOneOneIsSixtyDegreesAboutOneOneOne) {
  const Basis real = crystal_frame_basis(kFcc);
  const ParallelPairs pairs = twin_pairs(real, {1, 1, 1});
  EXPECT_DOUBLE_EQ(pairs.direction_a.dot({1, 1, 1}), 0);
  EXPECT_TRUE(pairs.direction_b.approx(-pairs.direction_a, 0));
  const Mat33 m = matrix_of(kFcc, kFcc, pairs);
  // 180° about n: 2 n nᵀ - I.
  const double third = 1.0 / 3;
  const Mat33 half_turn(2 * third - 1, 2 * third, 2 * third, 2 * third, 2 * third - 1, 2 * third,
                        2 * third, 2 * third, 2 * third - 1);
  EXPECT_TRUE(m.approx(half_turn, 1e-12));
  const auto rotations = rotations_of(kFcc);
  const Misorientation twin = misorientation(m, rotations, rotations);
  // Under cubic symmetry that half-turn reads as 60° about <1 1 1>, with four variants.
  EXPECT_NEAR(twin.turn.angle_deg, 60, 1e-9);
  EXPECT_TRUE(twin.turn.axis.approx(Vec3(1, 1, 1).normalized(), 1e-9));
  EXPECT_EQ(relationship_variants(m, rotations, rotations).size(), 4u);
}

TEST(Twin, HexagonalTwinPlaneDirectionLiesInThePlane) {
  const Basis real = crystal_frame_basis(kHcpTitanium);
  // Three indices (1 0 2) stand for the four-index plane written beside them.
  const ParallelPairs pairs = twin_pairs(real, {1, 0, 2});  // (1 0 -1 2)
  EXPECT_DOUBLE_EQ(pairs.direction_a.dot({1, 0, 2}), 0);
  const Mat33 m = matrix_of(kHcpTitanium, kHcpTitanium, pairs);
  // A twin rotation applied twice returns the identity.
  EXPECT_TRUE(m.multiply(m).approx(Mat33(), 1e-12));
}

struct RefusalCase {
  const char* name;
  ParallelPairs pairs;
  PairProblem problem;
};

class PairRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(PairRefusals, SayWhy) {
  const Basis real = crystal_frame_basis(kFcc);
  const auto m = relationship_matrix(real, real, GetParam().pairs);
  ASSERT_TRUE(std::holds_alternative<PairProblem>(m));
  EXPECT_EQ(std::get<PairProblem>(m), GetParam().problem);
}

// tan 0.06° tilts a direction 0.06° out of the (0 0 1) plane.
const double kJustOff = std::tan(0.06 * 3.14159265358979323846 / 180);

// Each case names the PairProblem expected; in angles_differ the two directions sit 0.06° on
// opposite sides of their planes, 0.12° apart in angle.
INSTANTIATE_TEST_SUITE_P(
    Cases, PairRefusals,
    testing::Values(RefusalCase{"zero_plane",
                                {{0, 0, 0}, {1, 1, 1}, {1, -1, 0}, {1, -1, 0}},
                                PairProblem::zero_index},
                    RefusalCase{"zero_direction",
                                {{1, 1, 1}, {1, 1, 1}, {1, -1, 0}, {0, 0, 0}},
                                PairProblem::zero_index},
                    RefusalCase{"a_off_plane",
                                {{1, 1, 1}, {1, 1, 1}, {1, 0, 0}, {1, -1, 0}},
                                PairProblem::direction_a_off_plane},
                    RefusalCase{"b_off_plane",
                                {{1, 1, 1}, {0, 0, 1}, {1, -1, 0}, {0, 1, 1}},
                                PairProblem::direction_b_off_plane},
                    // Each within the tolerance of its plane, but off to opposite sides.
                    RefusalCase{"angles_differ",
                                {{0, 0, 1}, {0, 0, 1}, {1, 0, kJustOff}, {1, 0, -kJustOff}},
                                PairProblem::angles_differ}),
    [](const auto& test) { return std::string(test.param.name); });

// One direction tilted 0.06° paired with one lying in its plane is accepted and gives a proper
// rotation, while the 0.12° split above is refused.
TEST(PairRefusals, ADirectionJustOffItsPlaneWithinTheToleranceIsTaken) {
  const Basis real = crystal_frame_basis(kFcc);
  const auto m =
      relationship_matrix(real, real, {{0, 0, 1}, {0, 0, 1}, {1, 0, kJustOff}, {1, 0, 0}});
  ASSERT_TRUE(std::holds_alternative<Mat33>(m));
  EXPECT_EQ(rotation_problem(std::get<Mat33>(m)), RotationProblem::none);
}

}  // namespace
}  // namespace kyrenite
