/*
 * Opens the window with no arguments or on a named crystal file, otherwise runs the command line;
 * any thrown exception prints its message and exits with 1.
 */
#include <exception>
#include <iostream>

#include "app/cli.h"
#include "app/window_main.h"

int main(int argc, char** argv) {
  try {
    if (argc <= 1) return kyrenite::run_window(argc, argv);
    if (kyrenite::names_crystal_file(argc, argv)) return kyrenite::run_window(argc, argv, argv[1]);
    return kyrenite::run_cli(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "kyrenite: " << error.what() << '\n';
    return 1;
  }
}
