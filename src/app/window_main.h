#pragma once

namespace kyrenite {

// Opens the window and runs the event loop until it is closed; returns the exit status.
int run_window(int argc, char** argv);

}  // namespace kyrenite
