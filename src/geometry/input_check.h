#pragma once

#include <optional>
#include <string>

#include "model/inputs.h"

namespace kyrenite {

// What makes the inputs unusable for the geometry, named in Japanese for the window and in
// English for the command line.
struct InputProblem {
  std::string field;       // the offending input: "a", "gamma", "direction", "MapD", ...
  std::string message_ja;
  std::string message_en;
};

// Checks the lattice constants, the projection direction on the chosen basis and the map diameter
// before any computation; no NaN or infinity can reach the pipeline once this has passed.
std::optional<InputProblem> check_inputs(const ProjectionInputs& inputs);

}  // namespace kyrenite
