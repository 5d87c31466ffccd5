#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "geometry/holder_tilt.h"
#include "model/inputs.h"

namespace kyrenite {

// The double-tilt holder's options as typed; empty: not given.
struct HolderArgs {
  std::string alpha, beta, alpha_axis, alpha_limit, beta_limit;
};

// --alpha, --beta and --alpha-axis: the tilts applied to the view the other options set.
void add_holder_tilt_options(CLI::App& command, HolderArgs& args);

// --alpha-axis, --alpha-limit and --beta-limit: the holder a tilt is sought for.
void add_holder_limit_options(CLI::App& command, HolderArgs& args);

// The holder the options describe; why a number is unusable otherwise.
std::optional<std::string> read_holder(const HolderArgs& args, HolderSettings& holder);

// Turns the view in `inputs` by the typed tilts, so that it shows the tilted crystal. An
// impossible cell is left to the input check.
std::optional<std::string> apply_holder_tilt(const HolderArgs& args, ProjectionInputs& inputs);

}  // namespace kyrenite
