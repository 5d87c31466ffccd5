#pragma once

#include <optional>
#include <vector>

#include "model/tables.h"
#include "model/vec.h"

namespace kyrenite {

// The reflection g of one Kikuchi band: its view-frame vector and its Bragg angle (radians). The
// band lies between the small circles at 90° − θ_B and 90° + θ_B from g.
struct KikuchiBand {
  int h = 0, k = 0, l = 0;
  Vec3 g;
  double bragg = 0;
};

// The Bragg angle of a table's reflection (its vector is g, of length 1/d) for the wavelength.
std::optional<double> bragg_angle_of(const TableEntry& reflection, double wavelength);

// One band for each reflection of the pole table, g and −g counted once (their bands are the same
// two circles); a reflection no angle reflects is left out.
std::vector<KikuchiBand> kikuchi_bands(const std::vector<TableEntry>& reflections,
                                       double wavelength);

}  // namespace kyrenite
