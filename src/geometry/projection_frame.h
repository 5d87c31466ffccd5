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

// Copies the reciprocal basis (plane normals) or the real basis (directions) into xat … zct.
void choose_incident_basis(State& s);

// Everything the picture is computed from, rebuilt from the inputs: both bases, the incident basis
// the projection kind names, the frame, and both bases turned into it (xatt … zctt, z_xatt …
// z_zctt).
void build_view_frame(State& s);

}  // namespace kyrenite
