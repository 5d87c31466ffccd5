/*
 * Makes the one-line refusal for a command line that CLI11 could not parse, in English or
 * Japanese. parse_problem tries the causes in a fixed order: an unknown first word, the first
 * unknown long option, leftover arguments, a missing command, and last CLI11's own message. That
 * last message is translated by refusal_in through a table of whole-sentence patterns. Suggestions
 * come from nearest_name, which scores every known name by edit_distance. requested_language reads
 * --lang from the raw words, because a failed parse leaves no parsed value.
 */
#include "cli/parse_problem.h"

#include <algorithm>
#include <regex>

namespace kyrenite {
namespace {

// The number of one-letter insertions, deletions, changes and swaps of neighbours that turn one
// name into the other (optimal string alignment distance).
std::size_t edit_distance(const std::string& a, const std::string& b) {
  // d[i][j] is the distance between the first i letters of a and the first j letters of b; row and
  // column 0 count inserting or deleting all of them.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      // A swap of neighbours costs one: "tilt" against "tlit" gets d[3][3] = d[1][1] + 1 = 1 here
      // and ends at 1 rather than 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[a.size()][b.size()];
}

std::vector<std::string> command_names(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
    names.push_back(command->get_name());
  return names;
}

void add_option_names(const CLI::App& app, std::vector<std::string>& names) {
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& name : option->get_lnames()) names.push_back(name);
  }
}

// The long option names (without dashes) known to the command and to the program; with no
// command, those of every command.
std::vector<std::string> option_names(const CLI::App& command) {
  std::vector<std::string> names;
  // Climbing to the root makes program-wide options count as known after a command.
  for (const CLI::App* app = &command; app != nullptr; app = app->get_parent())
    add_option_names(*app, names);
  // At the root every command's options are candidates too, so a near match there is an option
  // that belongs after a command.
  if (command.get_parent() == nullptr) {
    for (const CLI::App* each : command.get_subcommands([](const CLI::App*) { return true; }))
      add_option_names(*each, names);
  }
  return names;
}

// The command, which the program takes only as the first argument.
const CLI::App* command_given(const CLI::App& app, const std::vector<std::string>& args) {
  if (args.empty()) return nullptr;
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
    if (command->get_name() == args[0]) return command;
  return nullptr;
}

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

std::string unknown_command(const std::string& typed, const CLI::App& app, Language language) {
  const std::vector<std::string> names = command_names(app);
  const std::string near = nearest_name(typed, names);
  if (language == Language::ja) {
    return typed + ": そのようなコマンドはありません。" +
           (near.empty() ? "コマンドは " + joined(names) + " です" : near + " のことですか?");
  }
  return typed + ": unknown command; " +
         (near.empty() ? "the commands are " + joined(names) : "did you mean " + near + "?");
}

std::string unknown_option(const std::string& typed, const CLI::App& command, Language language) {
  // Without '=', find gives npos and npos - 2 takes the rest of the word; "--dpii=300" gives the
  // name "dpii" and is shown as "--dpii".
  const std::string name = typed.substr(2, typed.find('=') - 2);
  const std::string near = nearest_name(name, option_names(command));
  const std::string shown = typed.substr(0, typed.find('='));
  const bool no_command = command.get_parent() == nullptr;
  if (language == Language::ja) {
    if (no_command && !near.empty())
      return shown + ": コマンドの後に指定してください (--" + near + " のことですか?)";
    return shown + ": そのようなオプションはありません" +
           (near.empty() ? " (--help で一覧を表示します)" : "。--" + near + " のことですか?");
  }
  if (no_command && !near.empty())
    return shown + ": options follow a command (did you mean --" + near + "?)";
  return shown + ": unknown option" +
         (near.empty() ? " (--help lists them)" : "; did you mean --" + near + "?");
}

// The first argument that looks like a long option and that the command does not know (with no
// command, that the program does not know).
std::string first_unknown_option(const CLI::App& command, const std::vector<std::string>& args) {
  std::vector<std::string> known;
  // Unlike option_names, the commands below are not searched, so at the root an option that only a
  // command knows counts as unknown.
  for (const CLI::App* app = &command; app != nullptr; app = app->get_parent())
    add_option_names(*app, known);
  for (const std::string& arg : args) {
    // Words after "--" are values, never options.
    if (arg == "--") break;
    // Short options, plain values and words shorter than three characters are not checked.
    if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) continue;
    const std::string name = arg.substr(2, arg.find('=') - 2);
    if (std::find(known.begin(), known.end(), name) == known.end()) return arg;
  }
  return {};
}

}  // namespace

std::string refusal_in(const std::string& english, Language language) {
  if (language == Language::en) return english;
  // Static, so the patterns compile once. Each must match the whole sentence, the first match
  // wins, and $n inserts the n-th group.
  static const std::pair<std::regex, const char*> kSentences[] = {
      {std::regex("^(\\S+): At least (\\d+) required but received (\\d+)$"),
       "$1: 値が $2 個以上必要ですが、$3 個しかありません"},
      {std::regex("^(\\S+): (\\d+) required (\\S+) missing$"), "$1: 値 $3 が $2 個必要です"},
      {std::regex("^(\\S+): Expected (\\d+) arguments?, got (\\d+)$"),
       "$1: 値が $2 個必要ですが、$3 個あります"},
      {std::regex("^(\\S+) is required$"), "$1 を指定してください"},
      {std::regex("^(\\S+) excludes (\\S+)$"), "$1 と $2 は同時に指定できません"},
      {std::regex("^(\\S+) requires (\\S+)$"), "$1 には $2 も必要です"},
      {std::regex("^(\\S+): (.+) not in \\{(.*)\\}$"), "$1: $2 は {$3} のいずれでもありません"},
      {std::regex("^(\\S+): '(.*)' is not a number$"), "$1: '$2' は数ではありません"},
  };
  for (const auto& [pattern, japanese] : kSentences) {
    if (std::regex_match(english, pattern)) return std::regex_replace(english, pattern, japanese);
  }
  return english;
}

std::string nearest_name(const std::string& typed, const std::vector<std::string>& known) {
  // A third of the name may be wrong, at least one letter and at most three.
  const std::size_t allowed = std::clamp<std::size_t>(typed.size() / 3, 1, 3);
  std::string best;
  // Starting above the allowed distance means only names within it can win, and the strict
  // comparison keeps the first of equally near names. For example, "hemisphre" (9 letters) allows
  // 3 edits and "tilt" allows 1.
  std::size_t best_distance = allowed + 1;
  for (const std::string& name : known) {
    const std::size_t distance = edit_distance(typed, name);
    if (distance < best_distance) {
      best = name;
      best_distance = distance;
    }
  }
  return best;
}

Language requested_language(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The first --lang found wins, in either spelling. A name language_named does not know, or
    // --lang as the last word, leaves English.
    if (args[i] == "--lang" && i + 1 < args.size())
      return language_named(args[i + 1]).value_or(Language::en);
    if (args[i].rfind("--lang=", 0) == 0)
      return language_named(args[i].substr(7)).value_or(Language::en);
  }
  return Language::en;
}

std::string parse_problem(const CLI::ParseError& error, const CLI::App& app,
                          const std::vector<std::string>& args, Language language) {
  const CLI::App* command = command_given(app, args);
  // A word first on the line can only be a command.
  if (command == nullptr && !args.empty() && !args[0].empty() && args[0][0] != '-')
    return unknown_command(args[0], app, language);
  // A mistyped option leaves its values over too; the option is the mistake to name.
  const std::string unknown = first_unknown_option(command ? *command : app, args);
  if (!unknown.empty()) return unknown_option(unknown, command ? *command : app, language);
  // Leftovers are gathered from the command and the commands below it by remaining(true), then
  // joined in the order typed.
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    const std::string left = joined(app.remaining(true));
    return language == Language::ja ? "余分な引数があります: " + left : "not expected: " + left;
  }
  // A required-argument error with no command given is answered with the list of commands.
  if (command == nullptr && dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
    const std::string names = joined(command_names(app));
    return language == Language::ja ? "コマンド (" + names + ") を指定してください"
                                    : "give a command: " + names;
  }
  const std::string said = refusal_in(error.what(), language);
  // A Japanese line left untranslated is CLI11's English, so it gets a Japanese lead-in.
  if (language == Language::ja && said == error.what())
    return "コマンドラインを解釈できません: " + said;
  return said;
}

}  // namespace kyrenite
