#pragma once

#include "geometry/lattice_basis.h"
#include "model/inputs.h"
#include "model/vec.h"

namespace kyrenite {

// The view frame of a projection direction: SL is the unit vector opposite to it, the rows of CS
// turn a crystal vector so that SL becomes the first axis.
struct Rotation {
  Vec3 SL;
  Mat33 CS;
};

// Everything the picture is computed from: both bases, unturned and turned into the view frame
// (rotated by CS, then turned in-plane by Coss, Sins), and the kind of basis the direction was
// given on.
struct ViewFrame {
  Basis real, reciprocal;
  Basis turned_real, turned_reciprocal;  // z_xatt … z_zctt and xatt … zctt
  DirectionKind incident_kind = DirectionKind::plane;
  Rotation rotation;
  Turn turn;

  const Basis& incident() const {
    return incident_kind == DirectionKind::plane ? reciprocal : real;
  }
};

// ht·A + kt·B + lt·C on the incident basis.
Vec3 projection_direction(const Basis& incident, const Vec3& hkl);

Rotation calc_rotation_matrix(const Vec3& direction);

// A crystal-frame vector in the view frame.
Vec3 turn_into_view(const Rotation& rotation, const Turn& turn, const Vec3& v);

Basis turn_basis_into_view(const Rotation& rotation, const Turn& turn, const Basis& basis);

ViewFrame build_view_frame(const ProjectionInputs& inputs);

}  // namespace kyrenite
