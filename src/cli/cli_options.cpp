/*
 * Declares the projection options shared by the commands and applies them over a starting
 * ProjectionSettings. apply_projection_args runs in a fixed order. The session file comes first,
 * so every option typed overrides it. Next come the numeric entries through Reader, which keeps
 * the first error and skips the rest. Then follow label size, crystal, choices, orientation,
 * holder, overlays and symmetry. The second crystal comes last, after A's cell and space group are
 * final. parse_number is the shared strict reader, and session_of writes the settled settings back
 * as a Session.
 */
#include "cli/cli_options.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <gemmi/symmetry.hpp>
#include <iterator>

#include "cli/orientation_options.h"
#include "crystal/space_group.h"
#include "geometry/metric_cell.h"
#include "geometry/vector_functions.h"
#include "session/session_file.h"

namespace kyrenite {
namespace {

// Upper bound for range, diameter and map diameter; larger values are clamped to 20, not refused.
constexpr double kEntryCap = 20;
constexpr int kMinLabelSize = 1;
constexpr int kMaxLabelSize = 50;

std::string quoted(const std::string& text) { return "'" + text + "'"; }

class Reader {
 public:
  // Reads `text` into `target` unless an earlier value failed; empty text leaves `target` alone.
  void number(const char* option, const std::string& text, double& target) {
    // Once a problem is held, later options are not read, so the message always names the first
    // bad option.
    if (problem || text.empty()) return;
    const auto value = parse_number(text);
    if (!value) {
      problem = std::string(option) + ": " + quoted(text) + " is not a number";
    } else {
      target = *value;
    }
  }

  void non_negative_capped(const char* option, const std::string& text, double& target) {
    number(option, text, target);
    // Nothing more to check when the text was bad or empty; an empty text leaves target at its
    // earlier value.
    if (problem || text.empty()) return;
    // A negative value sets the problem but is still stored; the caller returns on the problem
    // before using it. 25 becomes 20, and 0 stays 0.
    if (target < 0) problem = std::string(option) + ": " + quoted(text) + " is negative";
    if (target > kEntryCap) target = kEntryCap;
  }

  void numbers(const char* option, const std::vector<std::string>& texts,
               std::initializer_list<double*> targets) {
    if (problem || texts.empty()) return;
    // The count must match exactly; for example, --lattice with five numbers is reported as 'takes
    // 6 numbers, got 5'.
    if (texts.size() != targets.size()) {
      problem = std::string(option) + ": takes " + std::to_string(targets.size()) +
                " numbers, got " + std::to_string(texts.size());
      return;
    }
    auto target = targets.begin();
    // Each text goes to the target at the same position. A bad one stops the rest through the
    // problem check in number, but targets before it are already written.
    for (const std::string& text : texts) number(option, text, **target++);
  }

  std::optional<std::string> problem;
};

std::optional<std::string> apply_label_size(const std::string& text, ProjectionInputs& s) {
  if (text.empty()) return std::nullopt;
  const auto value = parse_number(text);
  // Must parse and have no fraction: '7' is taken, '7.5' is refused; the range 1 ... 50 is checked
  // next.
  if (!value || *value != std::floor(*value)) {
    return "--label-size: " + quoted(text) + " is not a whole number of points";
  }
  if (*value < kMinLabelSize || *value > kMaxLabelSize) {
    return "--label-size: " + quoted(text) + " is outside 1 ... 50";
  }
  s.label_size = static_cast<int>(*value);
  return std::nullopt;
}

void apply_choices(const ProjectionArgs& args, ProjectionSettings& settings) {
  ProjectionInputs& s = settings.inputs;
  // Each choice given overrides the session's; a flag can only switch on.
  if (!args.direction_kind.empty()) {
    // CLI11 has limited the text to plane or axis, so anything but plane is axis.
    s.direction_kind = args.direction_kind == "plane" ? DirectionKind::plane : DirectionKind::axis;
  }
  if (!args.show.empty()) s.shown = args.show == "planes" ? ShownKind::planes : ShownKind::axes;
  if (args.symmetric) s.symmetric = true;
  if (args.wulff) settings.net.on = true;
  if (args.declutter) s.declutter = true;
  if (args.overbar) s.overbar = true;
  if (!args.projection.empty()) {
    s.projection = args.projection == "equal-area" ? ProjectionKind::equal_area
                                                   : ProjectionKind::stereographic;
  }
  if (!args.hemisphere.empty()) {
    // Any value other than lower and both is upper, these being the three that the option's check
    // allows.
    s.hemisphere = args.hemisphere == "lower"  ? Hemisphere::lower
                   : args.hemisphere == "both" ? Hemisphere::both
                                               : Hemisphere::upper;
  }
}

// Crystal B and the variant drawn; left to the input check while A's cell is impossible.
std::optional<std::string> apply_second_crystal(const SecondCrystalArgs& args,
                                                ProjectionSettings& settings) {
  ProjectionInputs& s = settings.inputs;
  // check_cell returns a problem for an impossible cell. B is then left unset, so the input check
  // reports A's cell.
  if (check_cell(s.cell)) return std::nullopt;
  const Language language = settings.language.value_or(Language::en);
  const CrystalSymmetry a{s.cell, settings.crystal.space_group};
  std::optional<std::string> problem;
  // When options for B are given, or the session saved no second crystal, the options apply as
  // given. Otherwise the session's B is kept and only its variant is taken from the options.
  if (second_crystal_given(args) || !settings.session_second.on) {
    problem = apply_second_crystal_args(args, a, language, settings.second);
  } else {
    // The session's second crystal, with the variant the options ask for.
    SecondCrystalChoice choice = settings.session_second;
    problem = apply_variant_args(args, choice);
    if (!problem) problem = apply_second_crystal_choice(choice, a, language, settings.second);
  }
  if (problem) return problem;
  if (!settings.second) return std::nullopt;
  const SecondCrystalSettings& second = *settings.second;
  // Builds the drawn second crystal from the relation, B's cell and the choice; a failure is
  // reported under --variant in the chosen language.
  auto drawn = second_crystal_drawn(second.related, second.b.cell, second.choice, language);
  if (const auto* bad = std::get_if<InputProblem>(&drawn)) {
    return "--variant: " + in_language(language, bad->message_ja, bad->message_en);
  }
  s.second = std::get<std::shared_ptr<const SecondCrystal>>(std::move(drawn));
  return std::nullopt;
}

std::optional<std::string> apply_session_file(const std::string& path, Language language,
                                              ProjectionSettings& settings) {
  if (path.empty()) return std::nullopt;
  Session start;
  start.inputs = settings.inputs;
  const auto opened = open_session_file(path, start);
  if (const auto* problem = std::get_if<SessionProblem>(&opened)) {
    return "--session: " + in_language(language, problem->message_ja, problem->message_en);
  }
  const Session& session = std::get<OpenedSession>(opened).session;
  settings.inputs = session.inputs;
  settings.net = session.net;
  settings.printer = session.printer;
  // The crystal choice is seeded from the session; apply_crystal_args later changes it only for
  // the options actually given.
  settings.crystal.allowed = session.inputs.allowed_only;
  settings.crystal.space_group = session.inputs.space_group;
  settings.language = session.language;
  settings.data = session.data;
  settings.session_second = session.second;
  return std::nullopt;
}

}  // namespace

std::optional<double> parse_number(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // A leading plus is skipped because from_chars does not accept one. Infinities, NaN and trailing
  // text such as '3cm' are refused.
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

Session session_of(const ProjectionArgs& args, const ProjectionSettings& settings) {
  Session session;
  session.inputs = settings.inputs;
  session.net = settings.net;
  session.printer = settings.printer;
  session.crystal_file = args.crystal.cif;
  session.crystal_block = args.crystal.block;
  // With no space group, the session's field is left untouched; otherwise the group is written by
  // its extended Hermann-Mauguin symbol.
  if (settings.crystal.space_group != nullptr) {
    session.space_group = settings.crystal.space_group->xhm();
  }
  session.language = settings.language;
  session.data = settings.data;
  if (settings.second) session.second = settings.second->choice;
  return session;
}

// Returns the option so that add_crystal_options can compare its parse position with that of
// --cif.
CLI::Option* add_lattice_option(CLI::App& command, std::vector<std::string>& lattice) {
  return command
      .add_option("--lattice", lattice,
                  "lattice constants a b c (any length unit) and angles alpha beta gamma "
                  "(degrees); default 1 1 1 90 90 90")
      ->expected(6)
      ->type_name("NUMBER");
}

void add_projection_options(CLI::App& command, ProjectionArgs& args) {
  const CLI::Option* lattice = add_lattice_option(command, args.lattice);
  CLI::Option* direction =
      command
          .add_option(
              "--direction", args.direction,
              "H K L: indices of the projection direction, negatives allowed; default 1 0 0")
          ->expected(3)
          ->type_name("NUMBER");
  command
      .add_option("--direction-kind", args.direction_kind,
                  "plane: the indices are (h k l) of a plane normal; axis: [u v w] of a "
                  "lattice direction; default plane")
      ->check(CLI::IsMember({"plane", "axis"}));
  command.add_option("--show", args.show, "draw the plane poles or the zone axes; default planes")
      ->check(CLI::IsMember({"planes", "axes"}));
  command
      .add_option("--range", args.range,
                  "search range: index triples with h² + k² + l² ≤ N² (N rounded to a whole "
                  "number); default 3, above 20 taken as 20")
      ->type_name("N");
  command
      .add_option("--diameter", args.diameter,
                  "search diameter used with --symmetric, in basis lengths; default 3, above 20 "
                  "taken as 20")
      ->type_name("D");
  command.add_flag("--symmetric", args.symmetric,
                   "bound the enumerated vectors by the search diameter instead of 10 x range");
  command
      .add_option("--map-diameter", args.map_diameter,
                  "map diameter in centimetres, sets the scale; default 20, above 20 taken as 20")
      ->type_name("CM");
  command
      .add_option("--label-size", args.label_size,
                  "point size of the index labels, 1 ... 50; default 7")
      ->type_name("PT");
  command.add_flag("--wulff", args.wulff, "draw the Wulff net under the projection");
  command.add_flag("--declutter", args.declutter,
                   "place each index label in a free spot around its mark, lowest indices "
                   "first, and leave out labels that fit nowhere");
  command.add_flag("--overbar", args.overbar,
                   "write negative indices with a bar over the digits instead of a minus sign");
  CLI::Option* turn =
      command.add_option("--turn", args.turn, "in-plane turn of the view in degrees; default 0")
          ->type_name("DEG");
  add_orientation_options(command, args, direction, turn);
  command
      .add_option("--session", args.session,
                  "start from the settings of a session file (saved by the window or by "
                  "--save-session); options given with it override it")
      ->type_name("FILE");
  command
      .add_option("--save-session", args.save_session,
                  "also write the settings as a session file that the window can open")
      ->type_name("FILE");
  // Passed the --lattice option so that the later of --lattice and --cif decides the cell.
  add_crystal_options(command, args.crystal, lattice);
  command
      .add_option("--projection", args.projection,
                  "stereographic (equal-angle, Wulff net) or equal-area (Lambert, Schmidt net); "
                  "default stereographic")
      ->check(CLI::IsMember({"stereographic", "equal-area"}));
  command
      .add_option("--hemisphere", args.hemisphere,
                  "upper, lower (poles seen through the upper pole) or both (upper filled, lower "
                  "open); default upper. With it, the table gains a column hemisphere")
      ->check(CLI::IsMember({"upper", "lower", "both"}));
}

std::optional<std::string> apply_projection_args(const ProjectionArgs& args,
                                                 ProjectionSettings& settings) {
  if (auto problem = apply_session_file(args.session, args.language, settings)) return problem;
  ProjectionInputs& s = settings.inputs;
  Cell& c = s.cell;
  Reader read;
  read.numbers("--lattice", args.lattice, {&c.a, &c.b, &c.c, &c.alpha, &c.beta, &c.gamma});
  read.numbers("--direction", args.direction, {&s.direction.x, &s.direction.y, &s.direction.z});
  read.non_negative_capped("--range", args.range, s.range);
  read.non_negative_capped("--diameter", args.diameter, s.diameter);
  // Read into a local so the cap applies after reading. 35 becomes 20, and without --map-diameter
  // the session's value is still capped.
  double map_diameter = s.map_diameter;
  read.number("--map-diameter", args.map_diameter, map_diameter);
  s.map_diameter = map_diameter > kEntryCap ? kEntryCap : map_diameter;
  // Defaults to 0 but is stored only when --turn was typed, so otherwise a session's turn
  // survives.
  double turn = 0;
  read.number("--turn", args.turn, turn);
  if (read.problem) return read.problem;
  // A whole number of full turns changes nothing; taken off first, any finite turn stays finite in
  // radians.
  turn = std::fmod(turn, 360);
  // Stored as the turn's cosine and sine in degrees. For example, --turn 450 becomes 90 and gives
  // (0, 1).
  if (!args.turn.empty()) s.turn = {d_cos(turn), d_sin(turn)};
  if (auto problem = apply_label_size(args.label_size, s)) return problem;
  // Crystal options come after the lattice, so a --cif cell can replace it unless --lattice
  // followed --cif.
  if (auto problem = apply_crystal_args(args.crystal, c, settings.crystal, args.language))
    return problem;
  // The settled crystal choice is copied into the inputs the drawing reads.
  s.space_group = settings.crystal.space_group;
  s.allowed_only = settings.crystal.allowed;
  s.structure_factors = settings.crystal.structure_factors;
  s.min_intensity = settings.crystal.min_intensity;
  s.ghosts = settings.crystal.ghosts;
  // Each step returns its first problem, so the order of these steps is the order in which
  // problems are reported.
  apply_choices(args, settings);
  if (auto problem = apply_orientation_args(args, s)) return problem;
  if (auto problem = apply_holder_tilt(args.holder, s)) return problem;
  if (auto problem = apply_overlay_args(args.overlays, s)) return problem;
  if (auto problem = apply_symmetry_args(args.symmetry, s)) return problem;
  // Messages so far used args.language. The second crystal below uses settings.language, which may
  // be the session's when no language was typed.
  if (args.language_given) settings.language = args.language;
  // Runs last, because B is related to A's final cell and space group.
  return apply_second_crystal(args.second, settings);
}

}  // namespace kyrenite
