#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

namespace kyrenite {

// `kyrenite angle` as typed; the numbers are checked when answered.
struct AngleArgs {
  std::vector<std::string> lattice;
  std::string session;  // a session file whose cell is measured unless --lattice is given
  std::vector<std::string> planes, axes, plane_axis;
  bool json = false;
};

// Declares the command on `app`; the returned command tells whether it was given.
CLI::App* add_angle_command(CLI::App& app, AngleArgs& args);

// The text to print, or why the arguments cannot be measured (one line).
struct AngleAnswer {
  std::string text;
  std::optional<std::string> problem;
};

AngleAnswer answer_angle(const AngleArgs& args);

}  // namespace kyrenite
