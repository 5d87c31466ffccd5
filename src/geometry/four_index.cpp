/*
 * Converts planes and directions between three indices and Miller-Bravais four indices. The
 * from-four functions refuse a third index that is not -(first + second). The to-four functions
 * compute through the floating-point helpers and truncate the results back to integers.
 */
#include "geometry/four_index.h"

#include "geometry/index_arithmetic.h"

namespace kyrenite {

std::optional<Indices> plane_from_four(const FourIndices& hkil) {
  const auto [h, k, i, l] = hkil;
  if (i != -(h + k)) return std::nullopt;
  return Indices{h, k, l};
}

std::optional<Indices> direction_from_four(const FourIndices& uvtw) {
  const auto [u, v, t, w] = uvtw;
  if (t != -(u + v)) return std::nullopt;
  // With t = -(u + v), [2 -1 -1 0] gives [3 0 0].
  return Indices{u - t, v - t, w};
}

namespace {

// The four-index forms of whole-number indices are whole numbers, exact as doubles below 2^53.
std::int64_t whole(double x) { return static_cast<std::int64_t>(x); }

double real(std::int64_t x) { return static_cast<double>(x); }

}  // namespace

FourIndices plane_to_four(const Indices& hkl) {
  const auto [h, k, l] = hkl;
  return {h, k, whole(hex_plane_index(real(h), real(k))), l};
}

FourIndices direction_to_four(const Indices& uvw) {
  const HexAxisIndices hex = hex_axis_index(real(uvw[0]), real(uvw[1]), real(uvw[2]));
  return {whole(hex.u), whole(hex.v), whole(hex.t), whole(hex.w)};
}

}  // namespace kyrenite
