#pragma once

namespace kyrenite {

// Whether the arguments are one crystal file to open in the window (`kyrenite FILE.cif`) rather
// than a command.
bool names_crystal_file(int argc, char** argv);

// Opens the window and runs the event loop until it is closed; returns the exit status. A crystal
// file named here is opened once the main screen shows.
int run_window(int argc, char** argv, const char* crystal_file = nullptr);

}  // namespace kyrenite
