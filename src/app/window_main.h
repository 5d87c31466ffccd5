#pragma once

#include <optional>

#include "model/language.h"

namespace kyrenite {

// Whether the arguments are one crystal file to open in the window (`kyrenite FILE.cif`) rather
// than a command.
bool names_crystal_file(int argc, char** argv);

// The faces the window's controls are laid out for; set once the application exists.
void set_window_fonts();

// Opens the window in `language` (by default the system's) and runs the event loop until it is
// closed; returns the exit status. A crystal file named here is opened once the main screen shows.
int run_window(int argc, char** argv, const char* crystal_file = nullptr,
               std::optional<Language> language = std::nullopt);

}  // namespace kyrenite
