#pragma once

#include <string>

namespace kyrenite {

// Runs a command (`kyrenite render ...`, `table`, `angle`); returns the exit status (2 for bad
// input).
int run_cli(int argc, char** argv);

// One line on stderr for input that cannot be used; returns the status that says so.
int refuse_input(std::string message);

}  // namespace kyrenite
