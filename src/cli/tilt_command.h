#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "model/inputs.h"

namespace kyrenite {

// `kyrenite tilt` as typed, beside the view options; the numbers are checked when answered.
struct TiltArgs {
  std::vector<std::string> to_axis, to_plane;
  bool list = false;
  bool json = false;
};

// Declares the command with the view options and the holder's; the returned command tells
// whether it was given.
CLI::App* add_tilt_command(CLI::App& app, TiltArgs& args, ProjectionArgs& view);

// The text to print, or why the arguments cannot be answered (one line).
struct TiltAnswer {
  std::string text;
  std::optional<std::string> problem;
};

// On the view that checked `inputs` show, untilted.
TiltAnswer answer_tilt(const TiltArgs& args, const HolderArgs& holder,
                       const ProjectionInputs& inputs);

}  // namespace kyrenite
