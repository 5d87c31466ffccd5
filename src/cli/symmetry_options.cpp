/*
 * Registers the drawing overlays --symmetry and --family, and copies them into ProjectionInputs.
 * Indices for a form are parsed as numbers, then handed to form_indices, which checks them against
 * the cell and returns three whole indices.
 */
#include "cli/symmetry_options.h"

#include "cli/cli_options.h"
#include "geometry/form_indices.h"

namespace kyrenite {

void add_symmetry_options(CLI::App& command, SymmetryArgs& args) {
  command.add_flag("--symmetry", args.symmetry,
                   "draw the point group's rotation axes as their glyphs (lens 2, triangle 3, "
                   "square 4, hexagon 6; a small open circle for the inversion, an open square "
                   "or hexagon for -4 and -6) and its mirrors as heavy great circles. The group "
                   "is the space group's, else the lattice's own symmetry, as the map's corner "
                   "says");
  command
      .add_option("--family", args.family,
                  "H K L (or H K I L on a hexagonal cell): ring every member of the form "
                  "{h k l}, its images under the point group and their opposites")
      ->expected(3, 4)
      ->type_name("INDEX");
}

// The first text that is not a number stops the reading. form_indices then judges the count, the
// hexagonal cell and whole values, and only its English message is passed on.
std::variant<std::array<int, 3>, std::string> read_form_indices(
    const char* option, const std::vector<std::string>& texts, const Cell& cell) {
  const std::string name(option);
  std::vector<double> typed;
  for (const std::string& text : texts) {
    const auto value = parse_number(text);
    if (!value) return name + ": '" + text + "' is not a number";
    typed.push_back(*value);
  }
  auto indices = form_indices(typed, cell);
  if (const auto* problem = std::get_if<FormIndicesProblem>(&indices)) {
    return name + ": " + problem->message_en;
  }
  return std::get<std::array<int, 3>>(indices);
}

std::optional<std::string> apply_symmetry_args(const SymmetryArgs& args, ProjectionInputs& inputs) {
  // The flag can only switch the overlay on; it never clears a symmetry that inputs already has.
  if (args.symmetry) inputs.symmetry = true;
  // Without --family, inputs.family is left as it was, and it is only set when the indices read
  // cleanly.
  if (args.family.empty()) return std::nullopt;
  auto read = read_form_indices("--family", args.family, inputs.cell);
  if (auto* problem = std::get_if<std::string>(&read)) return *problem;
  inputs.family = std::get<std::array<int, 3>>(read);
  return std::nullopt;
}

}  // namespace kyrenite
