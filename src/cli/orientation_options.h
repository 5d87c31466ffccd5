#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "cli/cli_options.h"
#include "model/inputs.h"

namespace kyrenite {

// --euler and --matrix, each setting the whole orientation and so excluding each other and
// --direction and --turn.
void add_orientation_options(CLI::App& command, ProjectionArgs& args, CLI::Option* direction,
                             CLI::Option* turn);

// Sets the direction and turn that show the typed orientation, on the basis of the direction
// kind chosen; why the numbers are unusable otherwise. An impossible cell is left to the input
// check.
std::optional<std::string> apply_orientation_args(const ProjectionArgs& args,
                                                  ProjectionInputs& inputs);

}  // namespace kyrenite
