/*
 * Turns an orientation typed as Bunge Euler angles or as a matrix g into the direction and turn
 * that otherwise come from --direction and --turn. add_orientation_options registers the two
 * options before parsing and makes them exclude each other and the view options it is given.
 * apply_orientation_args runs after parsing: it reads the words as numbers, checks that a typed
 * matrix is a proper rotation, and only then overwrites the inputs' direction and turn.
 */
#include "cli/orientation_options.h"

#include <vector>

#include "geometry/euler_orientation.h"
#include "geometry/metric_cell.h"
#include "geometry/view_orientation.h"

namespace kyrenite {
namespace {

// Appends each text's number to values in order and stops at the first text that does not parse,
// naming the option and the text, e.g. "--euler: 'x' is not a number".
std::optional<std::string> read_numbers(const char* option, const std::vector<std::string>& texts,
                                        std::vector<double>& values) {
  for (const std::string& text : texts) {
    const auto value = parse_number(text);
    if (!value) return std::string(option) + ": '" + text + "' is not a number";
    values.push_back(*value);
  }
  return std::nullopt;
}

std::optional<std::string> typed_orientation(const ProjectionArgs& args, Mat33& g) {
  std::vector<double> v;
  if (!args.euler.empty()) {
    if (auto problem = read_numbers("--euler", args.euler, v)) return problem;
    // Reading v[0] to v[2] relies on the option taking exactly three values, which expected(3)
    // enforces at parse time.
    g = matrix_from_euler({v[0], v[1], v[2]});
    return std::nullopt;
  }
  if (auto problem = read_numbers("--matrix", args.matrix, v)) return problem;
  // Reached only when --euler is empty, so the caller's check means --matrix holds its nine
  // values, taken by rows.
  g = Mat33(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
  switch (rotation_problem(g)) {
    case RotationProblem::none:
      return std::nullopt;
    case RotationProblem::not_orthonormal:
      return "--matrix: the rows of g are not orthonormal within 1e-6";
    case RotationProblem::not_proper:
      return "--matrix: the determinant of g is not +1 within 1e-6 (a mirror, not a rotation)";
  }
  return std::nullopt;
}

}  // namespace

void add_orientation_options(CLI::App& command, ProjectionArgs& args, CLI::Option* direction,
                             CLI::Option* turn) {
  CLI::Option* euler =
      command
          .add_option("--euler", args.euler,
                      "PHI1 PHI PHI2: the orientation as Bunge Euler angles in degrees, passive "
                      "(crystal = g . sample, g = Rz(PHI2) Rx(PHI) Rz(PHI1)); sets the whole "
                      "view instead of --direction and --turn")
          ->expected(3)
          ->type_name("DEG");
  CLI::Option* matrix =
      command
          .add_option("--matrix", args.matrix,
                      "G11 G12 G13 G21 G22 G23 G31 G32 G33: the orientation g by rows (crystal = "
                      "g . sample), orthonormal with determinant +1 within 1e-6; sets the whole "
                      "view instead of --direction and --turn")
          ->expected(9)
          ->type_name("NUMBER");
  euler->excludes(matrix)->excludes(direction)->excludes(turn);
  matrix->excludes(direction)->excludes(turn);
}

std::optional<std::string> apply_orientation_args(const ProjectionArgs& args,
                                                  ProjectionInputs& inputs) {
  if (args.euler.empty() && args.matrix.empty()) return std::nullopt;
  Mat33 g;
  if (auto problem = typed_orientation(args, g)) return problem;
  // When the cell is one the input check will refuse, the view is left alone so that check gives
  // the message.
  if (check_cell(inputs.cell)) return std::nullopt;
  const auto view = view_for_orientation(build_view_frame(inputs).incident(), g);
  if (!view) return std::nullopt;
  inputs.direction = view->direction;
  inputs.turn = view->turn;
  return std::nullopt;
}

}  // namespace kyrenite
