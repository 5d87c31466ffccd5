#include "crystal/structure_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <gemmi/it92.hpp>
#include <string>

#include "crystal/crystal_file.h"
#include "crystal_fixture.h"

namespace kyrenite {
namespace {

Crystal loaded(const std::string& name) { return loaded_fixture(name); }

struct Expected {
  Miller hkl;
  double xray;      // electrons
  double electron;  // Å
  double within;    // half a unit of the last digit of the electron figure
};

// Silicon, a = 5.4309 Å, B = 0; the figures to the digits they are known to.
const Expected kSilicon[] = {
    {{1, 1, 1}, 59.60, 18.43, 0.005},
    {{2, 2, 0}, 69.74, 14.92, 0.005},
    {{3, 1, 1}, 46.21, 8.458, 0.0005},
    {{4, 0, 0}, 60.10, 9.156, 0.0005},
};

class SiliconFormTest : public testing::TestWithParam<const char*> {};

TEST_P(SiliconFormTest, MatchesTheKnownStructureFactors) {
  const Crystal crystal = loaded(GetParam());
  ASSERT_TRUE(has_form_factors(crystal, Radiation::xray));
  ASSERT_TRUE(has_form_factors(crystal, Radiation::electron));
  const StructureFactors xray(crystal, crystal.space_group, Radiation::xray);
  const StructureFactors electron(crystal, crystal.space_group, Radiation::electron);
  for (const Expected& expected : kSilicon) {
    EXPECT_NEAR(xray.magnitude(expected.hkl), expected.xray, 0.005);
    EXPECT_NEAR(electron.magnitude(expected.hkl), expected.electron, expected.within);
  }
  for (const Miller& zero : {Miller{2, 0, 0}, Miller{2, 2, 2}, Miller{4, 4, 2}}) {
    EXPECT_LT(xray.magnitude(zero), 1e-9 * xray.forward());
    EXPECT_LT(electron.magnitude(zero), 1e-9 * electron.forward());
  }
  // Eight atoms of 14 electrons each scatter forward (the fitted form factor gives 13.998).
  EXPECT_NEAR(xray.forward(), 8 * 14, 0.05);
  EXPECT_NEAR(xray.spacing({1, 1, 1}), 5.4309 / std::sqrt(3.0), 1e-12);
}

// The operations, the Hall symbol and the H-M symbol give the same structure factors.
INSTANTIATE_TEST_SUITE_P(Forms, SiliconFormTest,
                         testing::Values("silicon_hm.cif", "silicon_hall.cif",
                                         "silicon_operations.cif"));

TEST(StructureFactors, WithoutTheGroupAnAtomIsCountedOnce) {
  const Crystal crystal = loaded("silicon_no_symmetry.cif");
  const StructureFactors xray(crystal, crystal.space_group, Radiation::xray);
  EXPECT_NEAR(xray.forward(), 14, 0.01);  // one atom, no images
}

// Rock salt with U(Na) = 0.0125 Å² and B(Cl) = 1 Å²: F of an all-even reflection is
// 4 (f_Na exp(-8 pi² U s²) + f_Cl exp(-B s²)), of an all-odd one the difference.
TEST(StructureFactors, DisplacementDampsEachAtom) {
  const Crystal crystal = loaded("nacl_displaced.cif");
  ASSERT_EQ(crystal.atoms.size(), 2u);
  EXPECT_NEAR(crystal.atoms[0].u_iso, 0.0125, 1e-15);
  EXPECT_NEAR(crystal.atoms[1].u_iso, 1.0 / (8 * M_PI * M_PI), 1e-15);
  const StructureFactors xray(crystal, crystal.space_group, Radiation::xray);
  const double a = 5.6402;
  for (const Miller& hkl : {Miller{2, 0, 0}, Miller{1, 1, 1}, Miller{4, 2, 0}, Miller{3, 3, 1}}) {
    const double s2 = (hkl[0] * hkl[0] + hkl[1] * hkl[1] + hkl[2] * hkl[2]) / (4 * a * a);
    const double na = gemmi::IT92<double>::get(gemmi::El::Na).calculate_sf(s2) *
                      std::exp(-8 * M_PI * M_PI * 0.0125 * s2);
    const double cl = gemmi::IT92<double>::get(gemmi::El::Cl).calculate_sf(s2) * std::exp(-s2);
    const double expected = 4 * (hkl[0] % 2 == 0 ? na + cl : cl - na);
    EXPECT_NEAR(xray.magnitude(hkl), expected, 1e-9 * expected) << hkl[0] << hkl[1] << hkl[2];
  }
  // Damping lowers every reflection but the forward one.
  const Crystal still = loaded("nacl.cif");
  const StructureFactors undamped(still, still.space_group, Radiation::xray);
  EXPECT_NEAR(undamped.forward(), xray.forward(), 1e-9);
  EXPECT_LT(xray.magnitude({4, 2, 0}), undamped.magnitude({4, 2, 0}) - 1);
}

// F d -3 m allows (4 4 2) but the atoms cancel it: the (2 2 1) direction is next allowed at (8 8
// 4).
TEST(StructureFactors, ExtinctionPassesOverCancelledOrders) {
  const Crystal crystal = loaded("silicon_hm.cif");
  const StructureFactors xray(crystal, crystal.space_group, Radiation::xray);
  const ReflectionConditions conditions(crystal.space_group);
  const auto anywhere = [](const Miller&) { return true; };
  const auto extinct = [&xray](const Miller& m) { return is_extinct(xray, m); };
  EXPECT_EQ(lowest_allowed_order(conditions, {2, 2, 1}, anywhere), 2);
  EXPECT_EQ(lowest_allowed_order(conditions, {2, 2, 1}, anywhere, extinct), 4);
  EXPECT_EQ(lowest_allowed_order(conditions, {1, 1, 1}, anywhere, extinct), 1);
  EXPECT_EQ(lowest_allowed_order(conditions, {1, 0, 0}, anywhere, extinct), 4);
  EXPECT_TRUE(is_extinct(xray, {2, 2, 2}));
  EXPECT_FALSE(is_extinct(xray, {1, 1, 1}));
}

TEST(StructureFactors, AFileWithoutAtomsHasNoFormFactors) {
  const Crystal crystal = loaded("lysozyme.cif");
  EXPECT_TRUE(crystal.atoms.empty());
  EXPECT_FALSE(has_form_factors(crystal, Radiation::xray));
}

TEST(StructureFactors, FaultyAtomSitesLeaveTheCrystalWithoutAtomsAndSaySo) {
  const Crystal crystal = loaded("broken_atom_site.cif");
  ASSERT_NE(crystal.space_group, nullptr);
  EXPECT_TRUE(crystal.atoms.empty());
  ASSERT_EQ(crystal.notes.size(), 1u);
  EXPECT_NE(crystal.notes[0].message_en.find("atom site 'Na1' has an unusable position"),
            std::string::npos)
      << crystal.notes[0].message_en;
}

}  // namespace
}  // namespace kyrenite
