#pragma once

#include <vector>

#include "model/vec.h"

namespace kyrenite {

// Defined with the inputs, which hold the overlays.
enum class DirectionKind;

// The small circle of every direction at `angle` degrees from a plane normal (h k l) or a lattice
// direction [u v w].
struct Cone {
  Vec3 indices;
  DirectionKind kind{};  // plane, the first kind, unless set
  double angle = 0;      // psi, degrees, strictly between 0 and 180
};

// The Kikuchi bands of the listed reflections for electrons of `kilovolts`.
struct KikuchiBands {
  bool on = false;
  double kilovolts = 200;
};

// What is drawn over the projection: the cones in the order they were added, and the bands.
struct Overlays {
  std::vector<Cone> cones;
  KikuchiBands kikuchi;
};

}  // namespace kyrenite
