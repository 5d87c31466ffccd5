#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_options.h"

namespace kyrenite {

// Declares `kyrenite orientation` with the view options; the returned command tells whether it
// was given. The answer is written by orientation_text or orientation_json.
CLI::App* add_orientation_command(CLI::App& app, ProjectionArgs& view, bool& json);

}  // namespace kyrenite
