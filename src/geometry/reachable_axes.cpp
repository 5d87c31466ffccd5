#include "geometry/reachable_axes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kyrenite {
namespace {

// One of each opposite pair: the first non-zero index positive.
bool first_positive(const Indices& i) {
  for (const std::int64_t n : i) {
    if (n != 0) return n > 0;
  }
  return false;
}

std::int64_t length_squared(const Indices& i) { return i[0] * i[0] + i[1] * i[1] + i[2] * i[2]; }

// The largest tilt in units of 1e-9 degrees, so that tilts equal but for rounding (atan2 of
// different components) tie and fall to the shorter indices.
double sort_key(const HolderTilt& tilt) { return std::round(largest_tilt(tilt) * 1e9); }

}  // namespace

std::vector<ReachableAxis> reachable_axes(const Basis& real, const Mat33& g,
                                          const HolderSettings& holder, int range) {
  std::vector<ReachableAxis> found;
  for (std::int64_t u = -range; u <= range; ++u) {
    for (std::int64_t v = -range; v <= range; ++v) {
      for (std::int64_t w = -range; w <= range; ++w) {
        const Indices uvw{u, v, w};
        if (!first_positive(uvw) || reduced(uvw) != uvw) continue;
        const Vec3 s = g.transpose().multiply(
            real.combine(static_cast<double>(u), static_cast<double>(v), static_cast<double>(w)));
        const auto solution = tilt_to_centre(holder, s);
        if (!solution || !solution->reachable) continue;
        found.push_back({solution->opposite ? Indices{-u, -v, -w} : uvw, solution->tilt});
      }
    }
  }
  std::sort(found.begin(), found.end(), [](const ReachableAxis& p, const ReachableAxis& q) {
    return std::make_tuple(sort_key(p.tilt), length_squared(p.uvw), p.uvw) <
           std::make_tuple(sort_key(q.tilt), length_squared(q.uvw), q.uvw);
  });
  return found;
}

}  // namespace kyrenite
