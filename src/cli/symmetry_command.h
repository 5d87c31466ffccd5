#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace kyrenite {

// `kyrenite symmetry` and `kyrenite family H K L` as typed; the crystal comes from the projection
// options.
struct SymmetryCommands {
  CLI::App* symmetry = nullptr;
  CLI::App* family = nullptr;
  std::vector<std::string> indices;  // of the family
  bool json = false;
};

void add_symmetry_commands(CLI::App& app, ProjectionArgs& crystal, SymmetryCommands& commands);

// What to print, a line for stderr when the group is the lattice's own, or why not (one line).
struct SymmetryAnswer {
  std::string text;
  std::optional<std::string> note;
  std::optional<std::string> problem;
};

// The point group's symbol, Laue class, inversion, rotation axes and mirrors.
SymmetryAnswer answer_symmetry(const ProjectionInputs& inputs, bool json);

// The members of the form {h k l} and their number.
SymmetryAnswer answer_family(const SymmetryCommands& commands, const ProjectionInputs& inputs);

}  // namespace kyrenite
