#pragma once

namespace kyrenite {

// Runs `kyrenite render ...`, `kyrenite table ...` or `kyrenite angle ...`; returns the exit status (2 for bad input).
int run_cli(int argc, char** argv);

}  // namespace kyrenite
