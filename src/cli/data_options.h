#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/cell.h"
#include "model/language.h"
#include "scene/data_overlay.h"
#include "session/session_data.h"

namespace kyrenite {

// The user's data as typed: the files to plot and the form of the pole figure.
struct DataArgs {
  std::vector<std::string> plot;
  std::vector<std::string> pole_figure;
};

// --plot FILE (repeatable) and --pole-figure H K L.
void add_data_options(CLI::App& command, DataArgs& args);

// Adds the --plot files after the session's and sets the form when --pole-figure gives one; why
// the form is unusable on the crystal's cell otherwise.
std::optional<std::string> merge_data_args(const DataArgs& args, const Cell& cell,
                                           SessionData& data);

// Reads every file of `data`, then takes its added points as one more; why a file cannot be drawn
// otherwise (one line naming the file, and the line of a malformed one).
std::optional<std::string> load_overlay(const SessionData& data, const Cell& cell,
                                        Language language, DataOverlay& overlay);

}  // namespace kyrenite
