/*
 * Defines the angle subcommand and answers it. read_question runs four steps in order and stops at
 * the first problem. It chooses the one form given, parses its six or eight indices, reads the
 * cell through the projection options, then builds the two vectors, converting four-index ones to
 * three. answer_angle measures with the cell's metric and formats the result as text or JSON.
 * Results and problems travel as std::variant, with Problem a plain one-line string.
 */
#include "cli/angle_command.h"

#include <charconv>
#include <variant>

#include "cli/angle_output.h"
#include "cli/cli_options.h"
#include "geometry/four_index.h"
#include "geometry/four_index_problem.h"
#include "geometry/written_indices.h"

namespace kyrenite {
namespace {

// Keeps every cross product and four-index conversion far inside 64-bit integers.
constexpr std::int64_t kLargestIndex = 1000000;

// The two vectors of one form: their kinds and the option that gave them.
struct Form {
  const char* option;
  DirectionKind first, second;
  // Points into AngleArgs, so a Form is valid only while those arguments live.
  const std::vector<std::string>* texts;
};

using Problem = std::string;

std::string quoted(const std::string& text) { return "'" + text + "'"; }

std::variant<Form, Problem> chosen_form(const AngleArgs& args) {
  const Form forms[] = {
      {"--planes", DirectionKind::plane, DirectionKind::plane, &args.planes},
      {"--axes", DirectionKind::axis, DirectionKind::axis, &args.axes},
      {"--plane-axis", DirectionKind::plane, DirectionKind::axis, &args.plane_axis}};
  const Form* given = nullptr;
  for (const Form& form : forms) {
    if (form.texts->empty()) continue;
    // Forms are checked in order, so a second non-empty form is reported as soon as it is found;
    // the case of no form at all is checked after the loop.
    if (given) return Problem("give only one of --planes, --axes and --plane-axis");
    given = &form;
  }
  if (!given) return Problem("give one of --planes, --axes or --plane-axis");
  return *given;
}

std::variant<std::int64_t, Problem> parse_index(const char* option, const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars alone would reject a leading plus; skipping it lets '+3' read as 3.
  if (first != last && *first == '+') ++first;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error == std::errc() && end == last && value >= -kLargestIndex && value <= kLargestIndex) {
    return value;
  }
  // This branch covers numbers past 64 bits and whole numbers that parse but exceed the million
  // bound, such as '2000000'. Anything else, such as '1.5' or '3x', stops before the end and is
  // reported as not a whole number.
  if (error == std::errc::result_out_of_range || (error == std::errc() && end == last)) {
    return std::string(option) + ": " + quoted(text) + " is outside -1000000 ... 1000000";
  }
  return std::string(option) + ": " + quoted(text) +
         " is not a whole number (indices are integers)";
}

std::variant<std::vector<std::int64_t>, Problem> parse_indices(const Form& form) {
  const std::size_t count = form.texts->size();
  // Six numbers are two three-index vectors and eight are two four-index ones. Any other count is
  // rejected before parsing; seven numbers, for example, gives 'got 7'.
  if (count != 6 && count != 8) {
    return std::string(form.option) + ": takes 6 indices, or 8 for two four-index vectors; got " +
           std::to_string(count);
  }
  std::vector<std::int64_t> values;
  for (const std::string& text : *form.texts) {
    auto value = parse_index(form.option, text);
    if (auto* problem = std::get_if<Problem>(&value)) return *problem;
    values.push_back(std::get<std::int64_t>(value));
  }
  return values;
}

std::variant<Cell, Problem> read_cell(const AngleArgs& args) {
  // Reuses the projection options, so --session and --lattice are applied as for drawing, with
  // --lattice read over the session's cell. check_cell then rejects an impossible cell with its
  // English message.
  ProjectionArgs projection;
  projection.lattice = args.lattice;
  projection.session = args.session;
  ProjectionSettings settings;
  if (auto problem = apply_projection_args(projection, settings)) return *problem;
  if (auto problem = check_cell(settings.inputs.cell)) return problem->message_en;
  return settings.inputs.cell;
}

std::variant<Indices, Problem> three_index(const char* option, DirectionKind kind,
                                           const FourIndices& four) {
  const bool plane = kind == DirectionKind::plane;
  // plane_from_four or direction_from_four gives nothing for indices it rejects; the help requires
  // i = -(h+k) or t = -(u+v). The problem is then described from the typed values as doubles.
  const auto three = plane ? plane_from_four(four) : direction_from_four(four);
  if (three) return *three;
  const std::array<double, 4> typed{double(four[0]), double(four[1]), double(four[2]),
                                    double(four[3])};
  return std::string(option) + ": " + four_index_problem(kind, typed).message_en;
}

// The two vectors from six numbers, or from eight in four-index form.
std::variant<AngleQuestion, Problem> read_vectors(const Form& form,
                                                  const std::vector<std::int64_t>& values,
                                                  const Cell& cell) {
  // four_index follows the count alone: eight numbers, already checked to be 6 or 8, mean
  // four-index vectors.
  AngleQuestion question{cell, {form.first, {}}, {form.second, {}}, values.size() == 8};
  if (question.four_index && !is_hexagonal(cell)) {
    return std::string(form.option) +
           ": four-index vectors need a hexagonal cell (alpha = beta = 90, gamma = 120)";
  }
  IndexedVector* vectors[] = {&question.first, &question.second};
  const std::size_t width = question.four_index ? 4 : 3;
  for (std::size_t n = 0; n < 2; ++n) {
    // The second vector starts width numbers in: at 3 for six values, at 4 for eight.
    const auto* v = values.data() + n * width;
    if (question.four_index) {
      auto three = three_index(form.option, vectors[n]->kind, {v[0], v[1], v[2], v[3]});
      if (auto* problem = std::get_if<Problem>(&three)) return *problem;
      vectors[n]->index = std::get<Indices>(three);
    } else {
      vectors[n]->index = {v[0], v[1], v[2]};
    }
    // Checked after conversion, so a four-index vector that reduces to [0 0 0] is also refused; a
    // zero vector has no direction to measure.
    if (vectors[n]->index == Indices{0, 0, 0}) {
      return std::string(form.option) + ": " +
             written_indices(vectors[n]->kind, vectors[n]->index) + " is the zero vector";
    }
  }
  return question;
}

std::variant<AngleQuestion, Problem> read_question(const AngleArgs& args) {
  const auto form = chosen_form(args);
  if (auto* problem = std::get_if<Problem>(&form)) return *problem;
  const auto values = parse_indices(std::get<Form>(form));
  if (auto* problem = std::get_if<Problem>(&values)) return *problem;
  const auto cell = read_cell(args);
  if (auto* problem = std::get_if<Problem>(&cell)) return *problem;
  return read_vectors(std::get<Form>(form), std::get<std::vector<std::int64_t>>(values),
                      std::get<Cell>(cell));
}

}  // namespace

CLI::App* add_angle_command(CLI::App& app, AngleArgs& args) {
  CLI::App* command = app.add_subcommand(
      "angle",
      "measure the angle between two plane normals, two lattice directions, or a plane normal and "
      "a direction, from the cell's metric (0 ... 180 degrees). Prints the angle, then the zone "
      "[u v w] that holds both planes or the plane (h k l) that holds both directions, or "
      "'none (parallel)' when they are parallel or opposite. Give exactly one of --planes, --axes "
      "and --plane-axis. Indices are whole numbers from -1000000 to 1000000, negatives allowed. "
      "Eight numbers instead of six give two four-index vectors, (h k i l) with i = -(h+k) or "
      "[u v t w] with t = -(u+v), on a hexagonal cell (alpha = beta = 90, gamma = 120); the "
      "answer is then in four-index form too");
  add_lattice_option(*command, args.lattice);
  command
      ->add_option("--session", args.session,
                   "measure on the cell of a session file; --lattice overrides it")
      ->type_name("FILE");
  const struct {
    const char* name;
    std::vector<std::string>* indices;
    const char* help;
  } forms[] = {
      {"--planes", &args.planes, "H K L H K L: two planes (h k l); or H K I L H K I L"},
      {"--axes", &args.axes, "U V W U V W: two lattice directions [u v w]; or U V T W U V T W"},
      {"--plane-axis", &args.plane_axis,
       "H K L U V W: the angle between the normal of (h k l) and the direction [u v w], with no "
       "second line; or H K I L U V T W"},
  };
  for (const auto& form : forms) {
    // expected(6, 8) lets CLI11 take six to eight values; seven passes here and is refused by
    // parse_indices.
    command->add_option(form.name, *form.indices, form.help)->expected(6, 8)->type_name("INDEX");
  }
  command->add_flag("--json", args.json,
                    "write {\"angle_deg\": A, \"zone\": [u, v, w]} (\"plane\": [h, k, l] for "
                    "--axes, null when parallel; only angle_deg for --plane-axis)");
  return command;
}

AngleAnswer answer_angle(const AngleArgs& args) {
  const auto question = read_question(args);
  if (auto* problem = std::get_if<Problem>(&question)) return {"", *problem};
  const AngleQuestion& q = std::get<AngleQuestion>(question);
  const auto measurement = measure(MetricCell(q.cell), q.first, q.second);
  // measure yields nothing for vectors too short under the cell's metric to give directions. That
  // case is reported as a problem with empty text.
  if (!measurement) return {"", "the two vectors are too short to give directions"};
  // An answer carries either text or a problem, never both.
  return {args.json ? angle_json(q, *measurement) : angle_text(q, *measurement), std::nullopt};
}

}  // namespace kyrenite
