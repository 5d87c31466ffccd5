/*
 * Runs the command-line mode: run_cli parses the arguments into a CommandLine and hands it to
 * run_render or run_table. Both load the projection inputs into a State, check them, compute and
 * draw into the three display lists of Surfaces, and echo any window message to stderr. run_table
 * writes the CSV table to stdout or to a file. run_render starts a headless application for real
 * font measures and writes the canvas or the printed page in the format that the file's extension
 * names. Each refusal prints one line to stderr and returns kBadInput.
 */
#include "app/cli.h"
#include "model/canvas_geometry.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "app/cli_options.h"
#include "app/command_line.h"
#include "app/table_csv.h"
#include "geometry/input_check.h"
#include "model/devices.h"
#include "model/display_list.h"
#include "projection/pipeline.h"
#include "projection/print_page.h"
#include "render/headless_application.h"
#include "render/picture_writers.h"
#include "render/qt_text_metrics.h"

namespace kyrenite {
namespace {

constexpr int kBadInput = 2;
constexpr double kWindowWidth = 10275, kWindowHeight = 12115;
constexpr double kA4Width = 11906, kA4Height = 16838;

// The message is folded onto one line, so each refusal is a single line on stderr.
int refuse(std::string message) {
  for (char& c : message) {
    if (c == '\n') c = ' ';
  }
  std::cerr << "kyrenite: " << message << '\n';
  return kBadInput;
}

// The surfaces of one run: the canvas picture, the window (where the table-full message goes)
// and the printed page.
class Surfaces {
 public:
  explicit Surfaces(const TextMetrics& metrics)
      : canvas(kCanvasWidth, kCanvasHeight, metrics),
        window(kWindowWidth, kWindowHeight, metrics),
        page(kA4Width, kA4Height, metrics),
        devices{&canvas, &window, &page} {}

  // What the window would have shown goes to stderr; it is a warning, not a failure.
  void report_window_messages() const {
    for (const DisplayItem& item : window.items()) {
      if (item.kind == DisplayItem::Kind::text) std::cerr << "kyrenite: " << item.text << '\n';
    }
  }

  DisplayList canvas, window, page;
  Devices devices;
};

std::optional<std::string> prepare_state(const ProjectionArgs& args, State& s) {
  if (auto problem = apply_projection_args(args, s)) return problem;
  // Only the English text of an input problem is reported.
  if (auto problem = check_inputs(s)) return problem->message_en;
  return std::nullopt;
}

int run_table(const CommandLine& request) {
  State s;
  if (auto problem = prepare_state(request.projection, s)) return refuse(*problem);
  // The tables do not depend on text measures, so no font machinery is started.
  Surfaces surfaces(approximate_text_metrics());
  calc_and_draw(s, surfaces.devices);
  surfaces.report_window_messages();
  const std::string csv = table_csv(s, request.axes);
  if (request.output.empty()) {
    std::cout << csv;
    // Exit status 1 when stdout could not take the whole table.
    return std::cout.flush() ? 0 : 1;
  }
  if (auto error = write_text_file(request.output, csv)) return refuse(*error);
  return 0;
}

int run_render(const CommandLine& request, char* program) {
  const auto format = picture_format(request.file);
  // The extension is checked before any computation, so a bad file name fails at once.
  if (!format) {
    return refuse(request.file + ": unknown extension (use .svg, .png, .pdf or .json)");
  }
  State s;
  if (auto problem = prepare_state(request.projection, s)) return refuse(*problem);
  // Declared before the metrics and the surfaces, so it is built first and destroyed last.
  const HeadlessApplication application(program);
  const QtTextMetrics metrics;
  Surfaces surfaces(metrics);
  calc_and_draw(s, surfaces.devices);
  if (request.page) print_projection(s, surfaces.devices);
  surfaces.report_window_messages();
  const DisplayList& picture = request.page ? surfaces.page : surfaces.canvas;
  if (auto error = write_picture(picture, request.file, *format)) return refuse(*error);
  return 0;
}

}  // namespace

int run_cli(int argc, char** argv) {
  CLI::App app(
      "Kyrenite draws stereographic projections of crystal lattices. Without a command "
      "it opens the window.",
      "kyrenite");
  CommandLine request;
  define_command_line(app, request);

  try {
    app.parse(command_line_arguments(argc, argv));
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::ParseError& error) {
    return refuse(error.what());
  }
  // The render path runs when its subcommand was parsed; the table path runs otherwise.
  return request.render->parsed() ? run_render(request, argv[0]) : run_table(request);
}

}  // namespace kyrenite
