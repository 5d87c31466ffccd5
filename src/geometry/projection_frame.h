#pragma once

#include "model/state.h"

namespace kyrenite {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

void calc_rotation_matrix(State& s);

// ht·A + kt·B + lt·C on the incident basis (xat … zct), summed as the view frame sums it.
Vec3 projection_direction(const State& s);

// A crystal-frame vector in the view frame: rotated by CS, then turned in-plane by Coss, Sins.
Vec3 turn_into_view(const State& s, double vx, double vy, double vz);

}  // namespace kyrenite
