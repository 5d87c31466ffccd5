#pragma once

#include <optional>

namespace kyrenite {

// The relativistic wavelength of electrons accelerated through `kilovolts`, in ångström.
double electron_wavelength(double kilovolts);

// The Bragg angle (radians) of planes of spacing `d` for a wavelength in the same unit, or nothing
// when no angle reflects it (λ > 2d).
std::optional<double> bragg_angle(double d, double wavelength);

}  // namespace kyrenite
