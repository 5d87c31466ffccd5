#pragma once

#include <optional>

#include "model/vec.h"

namespace kyrenite {

// True when √(i² + j² + k²) ≤ n and the three indices have no common divisor.
bool chk_ijk(int i, int j, int k, int n);

// The third index t = −(h + k) of the four-index plane (h k t l).
double hex_plane_index(double h, double k);

// The four-index direction [u v t w] of the three-index [U V W], reduced by 3 where it can be.
struct HexAxisIndices {
  double u = 0, v = 0, t = 0, w = 0;
};
HexAxisIndices hex_axis_index(double U, double V, double W);

// The three-index form of a four-index plane (h k i l) or direction [u v t w], or nothing when the
// third index breaks i = −(h + k) (t = −(u + v)). Typed values may be decimals; the reduced
// whole-number forms of the command line are in four_index.h.
struct TypedFourIndices {
  double first = 0, second = 0, third = 0, fourth = 0;
};
std::optional<Vec3> plane_from_four_indices(const TypedFourIndices& hkil);
std::optional<Vec3> direction_from_four_indices(const TypedFourIndices& uvtw);

}  // namespace kyrenite
