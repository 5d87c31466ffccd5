#pragma once

#include <optional>

#include "geometry/input_check.h"
#include "geometry/projection_frame.h"
#include "model/inputs.h"

namespace kyrenite {

enum class Tilt { left, right, down, up };  // 左回転 "←", 右回転 "→", 下回転 "↓", 上回転 "↑"

// A tilt's new projection direction (hundredths) and in-plane turn, or why it was refused.
struct TiltOutcome {
  enum class Refusal { none, zero_indices, invalid_inputs };
  Refusal refusal = Refusal::none;
  std::optional<InputProblem> problem;  // with invalid_inputs
  Vec3 direction;
  Turn turn;

  bool done() const { return refusal == Refusal::none; }
};

// To hundredths, a value exactly halfway going to the even neighbour: how tilted indices are
// kept and how indices turned by hand are shown.
double round_hundredths(double v);

// Tilts the projection direction by about 5 degrees, seen in the frame of the last recompute;
// `inputs` are the values entered since, which the new direction must pass with.
TiltOutcome tilt_view(const ProjectionInputs& inputs, const ViewFrame& frame, Tilt tilt);

}  // namespace kyrenite
