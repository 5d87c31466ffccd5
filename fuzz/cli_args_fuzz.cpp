/*
 * Fuzzes the command line: the bytes become the arguments, they are parsed as the program parses
 * them, and an accepted request is carried through to its answer. An angle request must either
 * report a problem with some text or answer with text showing no "nan" or "inf". Otherwise the
 * projection arguments are applied and checked, a refusal needing an English message, and a table
 * request is recomputed and written as CSV, which must show no "nan" or "inf". A parse error is an
 * accepted outcome.
 */
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "geometry/input_check.h"
#include "model/constants.h"
#include "model/display_list.h"
#include "model/printer_settings.h"
#include "render/table_csv.h"
#include "scene/pipeline.h"

namespace {

// The bytes are the arguments after the program name, separated by NUL bytes.
std::vector<std::string> split_arguments(const std::uint8_t* data, std::size_t size) {
  // The program name comes first, as in a real argv, so the parser sees only the fuzzed arguments
  // after it.
  std::vector<std::string> args(1, "kyrenite");
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(static_cast<char>(data[i]));
    }
  }
  // The last piece is always pushed, even when empty, so n NUL bytes give n+1 arguments: "a\0b"
  // gives {"kyrenite", "a", "b"}, and empty input gives one empty argument.
  args.push_back(current);
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kyrenite;
  std::vector<std::string> args = split_arguments(data, size);
  std::vector<char*> argv;
  // argv points into the strings held by args, so args must stay unchanged and alive until the
  // parse is done.
  for (std::string& arg : args) argv.push_back(arg.data());

  CLI::App app("fuzz", "kyrenite");
  CommandLine request;
  define_command_line(app, request);
  try {
    app.parse(command_line_arguments(static_cast<int>(argv.size()), argv.data()));
  } catch (const CLI::ParseError&) {
    return 0;
  }
  if (request.angle->parsed()) {
    const AngleAnswer answer = answer_angle(request.angle_args);
    const bool unreadable = answer.text.find("nan") != std::string::npos ||
                            answer.text.find("inf") != std::string::npos;
    // With a problem, only an empty problem text aborts; without one, an answer showing nan or inf
    // does.
    if (answer.problem ? answer.problem->empty() : unreadable) std::abort();
    return 0;
  }
  ProjectionSettings settings;
  if (apply_projection_args(request.projection, settings)) return 0;
  if (const auto problem = check_inputs(settings.inputs)) {
    if (problem->message_en.empty()) std::abort();
    return 0;
  }
  if (!request.table->parsed()) return 0;
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  const Projection projection =
      calc_and_draw(settings.inputs, settings.net, PrinterSettings{}.limit_r, canvas);
  const std::string csv = table_csv(projection.tables, request.axes);
  if (csv.find("nan") != std::string::npos || csv.find("inf") != std::string::npos) std::abort();
  return 0;
}
