#include "geometry/electron_wavelength.h"

#include <cmath>

namespace kyrenite {
namespace {

// CODATA 2018 (h, e and c exact since the 2019 SI).
constexpr double kPlanck = 6.62607015e-34;             // J s
constexpr double kElementaryCharge = 1.602176634e-19;  // C
constexpr double kElectronMass = 9.1093837015e-31;     // kg
constexpr double kLightSpeed = 299792458;              // m/s
constexpr double kAngstromPerMetre = 1e10;

}  // namespace

double electron_wavelength(double kilovolts) {
  // λ = h / √(2 m₀ e V (1 + e V / 2 m₀ c²)): Williams & Carter, Transmission Electron Microscopy
  // (2nd ed., 2009), eq. 1.6.
  const double energy = kElementaryCharge * kilovolts * 1e3;  // e V, joules
  const double rest = kElectronMass * kLightSpeed * kLightSpeed;
  const double momentum = std::sqrt(2 * kElectronMass * energy * (1 + energy / (2 * rest)));
  return kPlanck / momentum * kAngstromPerMetre;
}

std::optional<double> bragg_angle(double d, double wavelength) {
  const double sine = wavelength / (2 * d);
  if (!(sine >= 0 && sine <= 1)) return std::nullopt;
  return std::asin(sine);
}

}  // namespace kyrenite
