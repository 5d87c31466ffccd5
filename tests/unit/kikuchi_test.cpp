#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "computed_view.h"
#include "geometry/electron_wavelength.h"
#include "projection/kikuchi_bands.h"

namespace kyrenite {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

TEST(ElectronWavelength, RelativisticValuesAtCommonVoltages) {
  EXPECT_NEAR(electron_wavelength(200), 0.0250793, 0.00000005);
  // Rounded as Williams & Carter tabulate them, in nanometres.
  EXPECT_NEAR(electron_wavelength(100) / 10, 0.00370, 0.000005);
  EXPECT_NEAR(electron_wavelength(300) / 10, 0.00197, 0.000005);
  // At low voltage the correction fades: λ → h / √(2 m₀ e V), 12.2643 / √V Å.
  EXPECT_NEAR(electron_wavelength(0.001), 12.2643 / std::sqrt(1.0), 0.01);
}

TEST(BraggAngle, SiliconTwoTwoZeroAt200kV) {
  const double a = 5.431;
  const double d = a / std::sqrt(8.0);
  const auto theta = bragg_angle(d, electron_wavelength(200));
  ASSERT_TRUE(theta.has_value());
  EXPECT_NEAR(*theta / kDegree, 0.3742, 0.00005);
  EXPECT_NEAR(*theta, std::asin(electron_wavelength(200) / (2 * d)), 1e-6 * *theta);
  EXPECT_FALSE(bragg_angle(0.01, 0.03).has_value());
}

TEST(KikuchiBands, OneBandForEachPairOfOppositeReflections) {
  ComputedView view;
  view.inputs.cell = {5.431, 5.431, 5.431, 90, 90, 90};
  view.inputs.direction = {0, 0, 1};
  view.inputs.range = 2;
  view.inputs.hemisphere = Hemisphere::both;
  view.compute();
  const auto& poles = view.projection.tables.poles;
  const double wavelength = electron_wavelength(200);
  const auto bands = kikuchi_bands(poles, wavelength);
  ASSERT_FALSE(bands.empty());
  EXPECT_EQ(bands.size() * 2, poles.size());  // every pole and its opposite are in the table
  for (const KikuchiBand& band : bands) {
    const double d = 5.431 / std::sqrt(double(band.h * band.h + band.k * band.k + band.l * band.l));
    EXPECT_NEAR(band.bragg, std::asin(wavelength / (2 * d)), 1e-6 * band.bragg);
  }
}

TEST(KikuchiBands, DrawnAsTwoCirclesEachBesideTheTraceOfTheirPlane) {
  ComputedView view;
  view.inputs.cell = {5.431, 5.431, 5.431, 90, 90, 90};
  view.inputs.direction = {0, 0, 1};
  view.inputs.range = 1;
  view.compute();
  const std::size_t plain = view.canvas.items().size();
  view.inputs.overlays.kikuchi = {true, 200};
  view.compute();
  int kikuchi = 0;
  for (const DisplayItem& item : view.canvas.items()) kikuchi += item.role == Role::kikuchi;
  EXPECT_EQ(view.canvas.items().size(), plain + kikuchi);
  // Range 1: ±(1 0 0), ±(0 1 0), ±(0 0 1); the last's two circles lie wholly on the near side
  // and on the far side, so the upper map draws one; the others draw an arc each.
  EXPECT_EQ(kikuchi, 5);
}

}  // namespace
}  // namespace kyrenite
