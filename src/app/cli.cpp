#include "app/cli.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <iostream>
#include <string>

#include "app/cli_options.h"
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
constexpr double kCanvasWidth = 9255, kCanvasHeight = 8295;
constexpr double kWindowWidth = 10275, kWindowHeight = 12115;
constexpr double kA4Width = 11906, kA4Height = 16838;

struct Request {
  ProjectionArgs projection;
  std::string file;
  bool page = false;
  bool axes = false;
  std::string output;
};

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
  if (auto problem = check_inputs(s)) return problem->message_en;
  return std::nullopt;
}

int run_table(const Request& request) {
  State s;
  if (auto problem = prepare_state(request.projection, s)) return refuse(*problem);
  // The tables do not depend on text measures, so no font machinery is started.
  Surfaces surfaces(approximate_text_metrics());
  calc_and_draw(s, surfaces.devices);
  surfaces.report_window_messages();
  const std::string csv = table_csv(s, request.axes);
  if (request.output.empty()) {
    std::cout << csv;
    return std::cout.flush() ? 0 : 1;
  }
  if (auto error = write_text_file(request.output, csv)) return refuse(*error);
  return 0;
}

int run_render(const Request& request, char* program) {
  const auto format = picture_format(request.file);
  if (!format) {
    return refuse(request.file + ": unknown extension (use .svg, .png, .pdf or .json)");
  }
  State s;
  if (auto problem = prepare_state(request.projection, s)) return refuse(*problem);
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

// The arguments as CLI11 takes them (last first). A number written "-.5" would read as the short
// option "-."; it is passed on as "-0.5".
std::vector<std::string> arguments(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = argc - 1; i > 0; --i) {
    std::string arg = argv[i];
    if (arg.size() > 2 && arg[0] == '-' && arg[1] == '.' &&
        std::isdigit(static_cast<unsigned char>(arg[2]))) {
      arg.insert(1, "0");
    }
    args.push_back(std::move(arg));
  }
  return args;
}

}  // namespace

int run_cli(int argc, char** argv) {
  CLI::App app(
      "Kyrenite draws stereographic projections of crystal lattices. Without a command "
      "it opens the window.",
      "kyrenite");
  app.require_subcommand(1);
  Request request;

  CLI::App* render = app.add_subcommand(
      "render", "draw the canvas picture (or with --page the printed page) to FILE");
  render
      ->add_option("FILE", request.file,
                   "the picture: .svg, .png (96 dpi), .pdf or .json "
                   "(the display list in twips)")
      ->required();
  render->add_flag("--page", request.page,
                   "draw the printed A4 page: header, marks, labels, traces and net");
  add_projection_options(*render, request.projection);

  CLI::App* table = app.add_subcommand(
      "table",
      "write the pole table (or with --axes the zone-axis table) as CSV: h,k,l,x,y with "
      "x right, y up, primitive radius 100");
  table->add_flag("--axes", request.axes, "write the zone-axis table, header u,v,w,x,y");
  table->add_option("-o,--output", request.output, "write to F instead of standard output")
      ->type_name("F");
  add_projection_options(*table, request.projection);

  try {
    app.parse(arguments(argc, argv));
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::ParseError& error) {
    return refuse(error.what());
  }
  return render->parsed() ? run_render(request, argv[0]) : run_table(request);
}

}  // namespace kyrenite
