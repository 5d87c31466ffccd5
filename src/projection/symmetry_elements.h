#pragma once

#include <array>
#include <vector>

#include "crystal/point_group.h"
#include "geometry/lattice_basis.h"
#include "model/vec.h"

namespace kyrenite {

using IndexTriple = std::array<int, 3>;

// A line through the origin that carries a proper rotation: its highest proper order and its
// highest rotoinversion (-3, -4, -6, or -2 for the mirror normal to it; 0 when it carries none).
struct SymmetryAxis {
  IndexTriple axis;  // [u v w], smallest integers, the first non-zero one positive
  int order = 1;
  int rotoinversion = 0;
  Vec3 direction;  // the unit Cartesian vector along [u v w]
};

struct MirrorPlane {
  IndexTriple normal;  // (h k l), smallest integers, the first non-zero one positive
  Vec3 direction;      // the unit Cartesian plane normal
};

struct SymmetryElements {
  // The axes with the most-fold glyph first, and within each kind, as the mirrors, the lines of
  // lowest indices first.
  std::vector<SymmetryAxis> axes;
  std::vector<MirrorPlane> mirrors;
  bool inversion = false;
};

// The order of a proper rotation from its trace: 3, -1, 0, 1, 2 give 1, 2, 3, 4, 6; 0 for a
// trace no crystallographic rotation has.
int rotation_order(double trace);

// The elements of the point group's operations in the cell's Cartesian frame. An improper
// operation W = -P puts the rotoinversion -n on the line of P (n the order of P).
SymmetryElements symmetry_elements(const PointGroup& group, const Basis& real);

// Smallest integers along the same line, the first non-zero one positive; all zero stays so.
IndexTriple reduced_line(long long u, long long v, long long w);

}  // namespace kyrenite
