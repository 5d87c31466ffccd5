#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "model/language.h"

namespace kyrenite {

// The language a command line asks for with --lang, looked for before the line is parsed so that
// a line that cannot be parsed is still answered in it; English if none.
Language requested_language(const std::vector<std::string>& args);

// The one line that tells what is wrong with a command line that did not parse: a mistyped command
// or option named with the nearest known one, arguments left over in the order given, and
// CLI11's own complaints, in `language`.
std::string parse_problem(const CLI::ParseError& error, const CLI::App& app,
                          const std::vector<std::string>& args, Language language);

// A refusal's English sentence in `language`: the sentences CLI11 and the option checks make are
// translated, others kept as they are.
std::string refusal_in(const std::string& english, Language language);

// The known name nearest to `typed`, within a few edits; empty if none is near.
std::string nearest_name(const std::string& typed, const std::vector<std::string>& known);

}  // namespace kyrenite
