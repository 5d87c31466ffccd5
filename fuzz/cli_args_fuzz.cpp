#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/cli_options.h"
#include "model/canvas_geometry.h"
#include "app/command_line.h"
#include "app/table_csv.h"
#include "geometry/input_check.h"
#include "model/display_list.h"
#include "projection/pipeline.h"

namespace {

// The bytes are the arguments after the program name, separated by NUL bytes.
std::vector<std::string> split_arguments(const std::uint8_t* data, std::size_t size) {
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
  args.push_back(current);
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kyrenite;
  std::vector<std::string> args = split_arguments(data, size);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());

  CLI::App app("fuzz", "kyrenite");
  CommandLine request;
  define_command_line(app, request);
  try {
    app.parse(command_line_arguments(static_cast<int>(argv.size()), argv.data()));
  } catch (const CLI::ParseError&) {
    return 0;
  }
  static State s;
  s = State();
  if (apply_projection_args(request.projection, s)) return 0;
  if (const auto problem = check_inputs(s)) {
    if (problem->message_en.empty()) std::abort();
    return 0;
  }
  if (!request.table->parsed()) return 0;
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  DisplayList window(10275, 12115);
  Devices devices{&canvas, &window, nullptr};
  calc_and_draw(s, devices);
  const std::string csv = table_csv(s, request.axes);
  if (csv.find("nan") != std::string::npos || csv.find("inf") != std::string::npos) std::abort();
  return 0;
}
