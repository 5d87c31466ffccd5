#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/inputs.h"

namespace kyrenite {

// The cone and Kikuchi options as typed; empty: not given.
struct OverlayArgs {
  std::vector<std::vector<std::string>> cones;      // --cone H K L PSI, each time given
  std::vector<std::vector<std::string>> cone_axes;  // --cone-axis U V W PSI
  std::string kikuchi;                              // --kikuchi KV
};

// --cone and --cone-axis: small circles drawn over the picture.
void add_cone_options(CLI::App& command, OverlayArgs& args);

// --kikuchi KV: the bands of the listed reflections (render), their Bragg angles (table).
void add_kikuchi_option(CLI::App& command, OverlayArgs& args, const char* what);

// Puts the cones and bands into the inputs; cones given replace a session's. Returns why a value
// is unusable, naming the option.
std::optional<std::string> apply_overlay_args(const OverlayArgs& args, ProjectionInputs& inputs);

}  // namespace kyrenite
