#pragma once

#include <array>
#include <memory>
#include <optional>

#include "model/cell.h"
#include "model/cones.h"
#include "model/vec.h"

namespace gemmi {
struct SpaceGroup;
}

namespace kyrenite {

class StructureFactors;
struct SecondCrystal;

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
  double cos = 1, sin = 0;  // Coss, Sins
};

// Everything a recompute is made from, with the window's start values.
struct ProjectionInputs {
  Cell cell;
  Vec3 direction{1, 0, 0};  // ht, kt, lt
  DirectionKind direction_kind = DirectionKind::plane;
  ShownKind shown = ShownKind::planes;
  bool symmetric = false;  // 対称表示機能: bound vectors by the diameter instead of 10 × range
  double range = 3;        // skr, the search range
  double diameter = 3;     // skr1, the search diameter
  double map_diameter = 20;  // MapD, centimetres
  int label_size = 7;        // ds_font_size, points on the canvas
  Turn turn;

  // With allowed_only, each plane direction is drawn as its lowest-order reflection that the
  // space group allows within the search range (none: not drawn). No group behaves as P 1.
  const gemmi::SpaceGroup* space_group = nullptr;
  bool allowed_only = false;
  // With allowed_only as well, a reflection whose |F| is below kExtinctFraction of F(0 0 0)
  // counts as absent too. Null: the atoms are not considered.
  std::shared_ptr<const StructureFactors> structure_factors;
  // With structure factors: pole marks sized by |F|; poles weaker than this fraction of the
  // strongest are left out; extinct ones drawn as faint open marks (ghosts) or not at all.
  double min_intensity = 0;
  bool ghosts = false;
  ProjectionKind projection = ProjectionKind::stereographic;
  Hemisphere hemisphere = Hemisphere::upper;
  // Labels: each in a free place around its mark or left out; negative indices under a bar.
  bool declutter = false;
  bool overbar = false;
  Overlays overlays;  // cones and Kikuchi bands drawn over the projection
  // Overlays: the point group's axes and mirrors; the members of a form {h k l}.
  bool symmetry = false;
  std::optional<std::array<int, 3>> family;
  // A second crystal drawn over the first; null: none.
  std::shared_ptr<const SecondCrystal> second;
};

}  // namespace kyrenite
