#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <optional>

namespace kyrenite {

// Whole-number indices: (h k l) of a plane or [u v w] of a direction.
using Indices = std::array<std::int64_t, 3>;

// The indices divided by their greatest common divisor; the zero vector stays as it is.
template <std::size_t N>
std::array<std::int64_t, N> reduced(std::array<std::int64_t, N> indices) {
  std::int64_t divisor = 0;
  for (const std::int64_t i : indices) divisor = std::gcd(divisor, i);
  if (divisor > 1) {
    for (std::int64_t& i : indices) i /= divisor;
  }
  return indices;
}

// The zone [u v w] = (h1 k1 l1) x (h2 k2 l2) that holds both planes, or the plane
// (h k l) = [u1 v1 w1] x [u2 v2 w2] that holds both directions, reduced; its sign follows the
// order of the two. None when the two are parallel (or one is zero). The indices must lie within
// +-2^31 so that the products cannot overflow.
std::optional<Indices> common_zone(const Indices& first, const Indices& second);

}  // namespace kyrenite
