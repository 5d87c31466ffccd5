#pragma once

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

}  // namespace kyrenite
