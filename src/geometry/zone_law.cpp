/*
 * Finds the cross product of two integer triples and divides it by the greatest common divisor of
 * its components.
 */
#include "geometry/zone_law.h"

namespace kyrenite {

std::optional<Indices> common_zone(const Indices& first, const Indices& second) {
  const Indices cross{first[1] * second[2] - first[2] * second[1],
                      first[2] * second[0] - first[0] * second[2],
                      first[0] * second[1] - first[1] * second[0]};
  // A zero cross product means the two inputs are parallel or one is zero, so there is no common
  // zone.
  if (cross == Indices{0, 0, 0}) return std::nullopt;
  return reduced(cross);
}

}  // namespace kyrenite
