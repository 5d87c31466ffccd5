#pragma once

#include <optional>

#include "model/language.h"

namespace kyrenite {

// The faces the window's controls are laid out for; set once the application exists.
void set_window_fonts();

// Opens the window in `language` (by default the system's) and runs the event loop until it is
// closed; returns the exit status.
int run_window(int argc, char** argv, std::optional<Language> language = std::nullopt);

}  // namespace kyrenite
