#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "app/angle_command.h"
#include "app/cli_options.h"

namespace kyrenite {

// What `kyrenite render ...`, `kyrenite table ...` or `kyrenite angle ...` asked for.
struct CommandLine {
  ProjectionArgs projection;
  std::string file;
  bool page = false;
  std::string dpi;  // PNG resolution as typed; checked when applied
  bool axes = false;
  std::string output;
  AngleArgs angle_args;
  CLI::App* render = nullptr;
  CLI::App* table = nullptr;
  CLI::App* angle = nullptr;
};

// Declares the commands and their options on `app`, storing what is parsed into `request`.
void define_command_line(CLI::App& app, CommandLine& request);

// The arguments after the program name as CLI11 takes them, last first.
std::vector<std::string> command_line_arguments(int argc, char** argv);

}  // namespace kyrenite
