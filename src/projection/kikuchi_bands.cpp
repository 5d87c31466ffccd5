/*
 * Makes one Kikuchi band per reflection pair ±g from the pole table. Each entry is reduced to
 * sign-normalised indices, and a set skips any pair already met, so the first member in table
 * order is kept with its own signs and vector. The Bragg angle comes from d = 1/|g| through
 * bragg_angle.
 */
#include "projection/kikuchi_bands.h"

#include <set>
#include <tuple>

#include "geometry/electron_wavelength.h"

namespace kyrenite {
namespace {

// The member of the pair ±(h k l) whose first index that is not zero is positive.
std::tuple<int, int, int> unsigned_indices(const TableEntry& e) {
  // For example, (0 -1 2) has -1 as its first nonzero index and becomes (0 1 -2); (0 0 0) stays as
  // it is.
  const bool flip = e.i < 0 || (e.i == 0 && (e.j < 0 || (e.j == 0 && e.k < 0)));
  return flip ? std::tuple{-e.i, -e.j, -e.k} : std::tuple{e.i, e.j, e.k};
}

}  // namespace

std::optional<double> bragg_angle_of(const TableEntry& reflection, double wavelength) {
  const double length = reflection.v.length();
  // A zero or NaN length has no spacing and so no angle.
  if (!(length > 0)) return std::nullopt;
  return bragg_angle(1 / length, wavelength);
}

std::vector<KikuchiBand> kikuchi_bands(const std::vector<TableEntry>& reflections,
                                       double wavelength) {
  std::vector<KikuchiBand> bands;
  std::set<std::tuple<int, int, int>> seen;
  for (const TableEntry& e : reflections) {
    // The pair is recorded before its angle is tried, so when the angle fails, its opposite is
    // skipped as well.
    if (!seen.insert(unsigned_indices(e)).second) continue;
    if (const auto bragg = bragg_angle_of(e, wavelength)) {
      bands.push_back({e.i, e.j, e.k, e.v, *bragg});
    }
  }
  return bands;
}

}  // namespace kyrenite
