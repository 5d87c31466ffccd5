#pragma once

#include <CLI/CLI.hpp>
#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/inputs.h"

namespace kyrenite {

// The overlays' options as typed.
struct SymmetryArgs {
  bool symmetry = false;
  std::vector<std::string> family;  // H K L or H K I L; empty: not given
};

// --symmetry and --family H K L on a command that draws.
void add_symmetry_options(CLI::App& command, SymmetryArgs& args);

// Three whole indices of a plane from three, or four on a hexagonal cell ((h k i l) is (h k l),
// i = -(h + k)); why not otherwise, naming `option`.
std::variant<std::array<int, 3>, std::string> read_form_indices(
    const char* option, const std::vector<std::string>& texts, const Cell& cell);

// Switches the overlays on in `inputs` as the options ask; why an index is unusable otherwise.
std::optional<std::string> apply_symmetry_args(const SymmetryArgs& args, ProjectionInputs& inputs);

}  // namespace kyrenite
