// The program's own reading of a crystal file (cell, symmetry, atom sites) must give the structure
// factors and spacings that gemmi computes from its own reading of the same file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <gemmi/c4322.hpp>
#include <gemmi/cif.hpp>
#include <gemmi/it92.hpp>
#include <gemmi/sfcalc.hpp>
#include <gemmi/smcif.hpp>
#include <string>

#include "crystal/structure_factor.h"
#include "crystal_fixture.h"

namespace kyrenite {
namespace {

// Reads the same fixture independently through gemmi, taking its first block. setup_cell_images
// prepares the symmetry images that the calculator sums over.
// change_occupancies_to_crystallographic scales occupancies so that an atom on a special position
// is not overcounted when its images coincide.
gemmi::SmallStructure gemmis_reading(const std::string& name) {
  gemmi::cif::Document document = gemmi::cif::read_file(cif_fixture(name));
  gemmi::SmallStructure small = gemmi::make_small_structure_from_block(document.blocks.at(0));
  small.setup_cell_images();
  small.change_occupancies_to_crystallographic();
  return small;
}

// Table picks the scattering-factor table: IT92 for X-rays and C4322 for electrons, as the calls
// below use them. The result is the modulus of gemmi's complex F.
template <typename Table>
double gemmis_magnitude(const gemmi::SmallStructure& small, const Miller& hkl) {
  gemmi::StructureFactorCalculator<Table> calculator(small.cell);
  return std::abs(calculator.calculate_sf_from_small_structure(small, {hkl[0], hkl[1], hkl[2]}));
}

// A fixture and the crystal-system name that becomes the test's name.
struct Case {
  const char* file;
  const char* system;
};

class ReferenceTest : public testing::TestWithParam<Case> {};

TEST_P(ReferenceTest, FactorsAndSpacingsAgreeWithGemmi) {
  const Crystal crystal = loaded_fixture(GetParam().file);
  ASSERT_GE(crystal.atoms.size(), 2u);
  ASSERT_NE(crystal.space_group, nullptr);
  const gemmi::SmallStructure small = gemmis_reading(GetParam().file);
  // Equal site counts show that both readings kept the same atoms before any factor is compared.
  ASSERT_EQ(small.sites.size(), crystal.atoms.size());
  const StructureFactors xray(crystal, crystal.space_group, Radiation::xray);
  const StructureFactors electron(crystal, crystal.space_group, Radiation::electron);

  // F(000) from each table scales the tolerances below. Only the X-ray forward value is compared
  // directly.
  const double xray_forward = gemmis_magnitude<gemmi::IT92<double>>(small, {0, 0, 0});
  const double electron_forward = gemmis_magnitude<gemmi::C4322<double>>(small, {0, 0, 0});
  EXPECT_NEAR(xray.forward(), xray_forward, 1e-4 * xray_forward);
  int strong = 0;
  int extinct = 0;
  // Every reflection with indices from -5 to 5 is tested, which is 1330 of them once (0 0 0) is
  // skipped.
  for (int h = -5; h <= 5; ++h)
    for (int k = -5; k <= 5; ++k)
      for (int l = -5; l <= 5; ++l) {
        const Miller hkl{h, k, l};
        // (0 0 0) has no finite spacing, so it is left out of the loop.
        if (hkl == Miller{0, 0, 0}) continue;
        // Gemmi is asked once per reflection for each table. For example, with a forward value of
        // 100, a vanishing reflection is held to within 1e-4 × 1e-4 = 1e-8.
        const double want_x = gemmis_magnitude<gemmi::IT92<double>>(small, hkl);
        const double want_e = gemmis_magnitude<gemmi::C4322<double>>(small, hkl);
        // Relative where the reflection is measurable; near zero, against the forward beam.
        EXPECT_NEAR(xray.magnitude(hkl), want_x, 1e-4 * std::max(want_x, 1e-6 * xray_forward))
            << h << " " << k << " " << l;
        EXPECT_NEAR(electron.magnitude(hkl), want_e,
                    1e-4 * std::max(want_e, 1e-6 * electron_forward))
            << h << " " << k << " " << l;
        const double want_d = small.cell.calculate_d({h, k, l});
        // Spacings are compared against gemmi's d from its own cell, to 1e-4 relative.
        EXPECT_NEAR(xray.spacing(hkl), want_d, 1e-4 * want_d) << h << " " << k << " " << l;
        // Extinction must agree with gemmi's magnitude judged by the same kExtinctFraction of
        // F(000).
        EXPECT_EQ(is_extinct(xray, hkl), want_x < kExtinctFraction * xray_forward);
        // A reflection counts as strong above a tenth of the forward value.
        if (want_x > 0.1 * xray_forward) ++strong;
        if (want_x < kExtinctFraction * xray_forward) ++extinct;
      }
  // The comparison would be empty if every reflection vanished or none did.
  EXPECT_GT(strong, 0);
  EXPECT_GT(extinct, 0);
}

// The test names come from the system field, so each system string must be unique and usable as an
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Systems, ReferenceTest,
    testing::Values(Case{"nacl.cif", "cubic"}, Case{"rutile.cif", "tetragonal"},
                    Case{"zincite.cif", "hexagonal"}, Case{"quartz_atoms.cif", "trigonal"},
                    Case{"calcite_atoms.cif", "trigonal_rhombohedral"}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.system); });

}  // namespace
}  // namespace kyrenite
