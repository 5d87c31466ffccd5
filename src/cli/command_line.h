#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/angle_command.h"
#include "cli/cli_options.h"
#include "cli/data_options.h"
#include "cli/orientation_command.h"
#include "cli/relationship_command.h"
#include "cli/symmetry_command.h"
#include "cli/tilt_command.h"

namespace kyrenite {

// What `kyrenite render ...`, `kyrenite table ...`, `kyrenite angle ...` or
// `kyrenite orientation ...` or `kyrenite tilt ...` asked for.
struct CommandLine {
  ProjectionArgs projection;
  std::string file;
  bool page = false;
  std::string dpi;  // PNG resolution as typed; checked when applied
  bool axes = false;
  std::string output;
  std::string lang;  // "ja" or "en"; empty: not given
  AngleArgs angle_args;
  bool json = false;  // of `kyrenite orientation`
  TiltArgs tilt_args;
  DataArgs data;  // of render and table
  CLI::App* render = nullptr;
  CLI::App* table = nullptr;
  CLI::App* angle = nullptr;
  CLI::App* orientation = nullptr;
  CLI::App* tilt = nullptr;
  SymmetryCommands symmetry;  // `kyrenite symmetry` and `kyrenite family`
  CLI::App* relationship = nullptr;
};

// Declares the commands and their options on `app`, storing what is parsed into `request`.
void define_command_line(CLI::App& app, CommandLine& request);

// The language value of `kyrenite --lang X` (or --lang=X), which opens the window; nothing for any
// other command line.
std::optional<std::string> window_language_argument(int argc, char** argv);

// The arguments after the program name as CLI11 takes them, last first.
std::vector<std::string> command_line_arguments(int argc, char** argv);

}  // namespace kyrenite
