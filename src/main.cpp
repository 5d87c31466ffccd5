/*
 * Chooses between the window and the command line from the arguments, and turns any standard
 * exception that escapes into a message on standard error with exit status 1.
 */
#include <exception>
#include <iostream>

#include "app/window_main.h"
#include "cli/command_line.h"
#include "cli/run_cli.h"
#include "model/language.h"

// The one entry point: the window, unless the arguments name a command.
int main(int argc, char** argv) {
  try {
    if (argc <= 1) return kyrenite::run_window(argc, argv);
    // When the arguments name a crystal file, argv[1] is passed on to the window.
    if (kyrenite::names_crystal_file(argc, argv)) return kyrenite::run_window(argc, argv, argv[1]);
    if (const auto lang = kyrenite::window_language_argument(argc, argv)) {
      const auto language = kyrenite::language_named(*lang);
      // An unknown language name stops the program before any window opens.
      if (!language) return kyrenite::refuse_input("--lang: '" + *lang + "' is not one of ja, en");
      return kyrenite::run_window(argc, argv, nullptr, language);
    }
    return kyrenite::run_cli(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "kyrenite: " << error.what() << '\n';
    return 1;
  }
}
