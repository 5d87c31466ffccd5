#pragma once

#include "model/vec.h"

namespace gemmi {
struct SpaceGroup;
}

namespace kyrenite {

// Lattice constants (any length unit) and interaxial angles (degrees).
struct Cell {
  double at = 1, bt = 1, ct = 1;
  double alphat = 90, betat = 90, gammat = 90;
};

// Four indices are shown exactly while the angles are 90, 90 and 120.
inline bool is_hexagonal(const Cell& cell) {
  return cell.alphat == 90 && cell.betat == 90 && cell.gammat == 120;
}

// What the projection indices name: 面方位投影 (a plane normal) or 軸方位投影 (a direction).
enum class DirectionKind { plane, axis };

// What is marked and labelled: 面方位 (plane poles) or 軸方位 (zone axes).
enum class ShownKind { planes, axes };

// How a direction becomes a map point: equal-angle (Wulff) or equal-area (Lambert, Schmidt net).
enum class ProjectionKind { stereographic, equal_area };

// Which half of the sphere is drawn. A lower pole is seen through the upper pole, at the point
// reflection of its upper twin.
enum class Hemisphere { upper, lower, both };

// The in-plane turn of the view.
struct Turn {
  double Coss = 1, Sins = 0;
};

// Everything a recompute is made from, with the window's start values.
struct ProjectionInputs {
  Cell cell;
  Vec3 direction{1, 0, 0};  // ht, kt, lt
  DirectionKind direction_kind = DirectionKind::plane;
  ShownKind shown = ShownKind::planes;
  bool 対称表示機能 = false;  // bound vectors by the search diameter skr1 instead of 10 skr
  double skr = 3;             // search range
  double skr1 = 3;            // search diameter
  double MapD = 20;           // map diameter, centimetres
  int ds_font_size = 7;       // label size on the canvas, points
  Turn turn;

  // With allowed_only, each plane direction is drawn as its lowest-order reflection that the
  // space group allows within the search range (none: not drawn). No group behaves as P 1.
  const gemmi::SpaceGroup* space_group = nullptr;
  bool allowed_only = false;
  ProjectionKind projection = ProjectionKind::stereographic;
  Hemisphere hemisphere = Hemisphere::upper;
  // Labels: each in a free place around its mark or left out; negative indices under a bar.
  bool declutter = false;
  bool overbar = false;
};

}  // namespace kyrenite
