#include "scene/print_page.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "geometry/projection_frame.h"
#include "model/constants.h"
#include "projection/plot_coordinates.h"
#include "projection/zone_traces.h"
#include "scene/conventions.h"
#include "scene/layers.h"
#include "scene/overlays.h"
#include "scene/second_crystal_layer.h"
#include "scene/symmetry_overlay.h"
#include "wulffnet/schmidt_net.h"

namespace kyrenite {
namespace {

constexpr double kHeaderFontSize = 12;
constexpr double kConventionsFontSize = 9;

// The header's words; the Japanese ones are the program's own, the English ones follow them
// line by line.
struct HeaderWords {
  const char* indent;
  const char* title;
  const char* lattice;
  const char* b;
  const char* c;
  const char* angles;
  const char* beta;
  const char* gamma;
  const char* direction;
  const char* plane_kind;
  const char* axis_kind;
  const char* planes_shown;
  const char* axes_shown;
};

constexpr HeaderWords kJapaneseHeader = {"　　　　",
                                         "　　　　Kyrenite　Ver. 1.0",
                                         "　　　　格子定数 a:",
                                         " b:",
                                         " c",
                                         "　　　　軸間角 alpha:",
                                         " beta:",
                                         " gamma:",
                                         "　　　　投影方位",
                                         "   面方位投影",
                                         "   軸方位投影",
                                         "　　　　面方位表示",
                                         "　　　　軸方位表示"};

constexpr HeaderWords kEnglishHeader = {"        ",
                                        "        Kyrenite  Ver. 1.0",
                                        "        Lattice constants a:",
                                        " b:",
                                        " c:",
                                        "        Axial angles alpha:",
                                        " beta:",
                                        " gamma:",
                                        "        Projection direction",
                                        "   plane normal",
                                        "   lattice direction",
                                        "        plane poles shown",
                                        "        zone axes shown"};

// A direction turned by a drag or a tilt is shown to six significant digits, enough to type it
// back and short enough to stay on the line.
double six_digits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return std::strtod(text, nullptr);
}

// Prints a statement that ends its line; what would run past the printable width goes on the
// next lines, from `indent`, broken between items.
void print_within_width(Surface& pr, std::vector<PrintItem> items, double indent) {
  while (!items.empty()) {
    std::size_t fitting = items.size();
    while (fitting > 1) {
      std::vector<PrintItem> head(items.begin(), items.begin() + fitting);
      if (pr.LayOut(head).end_x <= pr.ScaleWidth()) break;
      --fitting;
    }
    std::vector<PrintItem> head(items.begin(), items.begin() + fitting);
    head.back().separator = '\n';
    pr.Print(head);
    items.erase(items.begin(), items.begin() + fitting);
    if (!items.empty()) pr.CurrentX = indent;
  }
}

// Prints the header and answers where it ends, down the page.
double print_header(const ProjectionInputs& s, const std::vector<std::string>& notes,
                    Language language, Surface& pr) {
  const HeaderWords& w = in_language(language, kJapaneseHeader, kEnglishHeader);
  const Cell& c = s.cell;
  const bool plane = s.direction_kind == DirectionKind::plane;
  const InRole as_header(pr, Role::header);
  const double indent = pr.TextWidth(w.indent);
  pr.CurrentX = 0;
  pr.CurrentY = 0;
  pr.Print({{"  ", '\n'}});
  pr.Print({{" ", '\n'}});
  pr.Print({{w.title, '\n'}});
  print_within_width(pr, {w.lattice, c.a, w.b, c.b, w.c, {c.c, '\n'}}, indent);
  print_within_width(pr, {w.angles, c.alpha, w.beta, c.beta, w.gamma, {c.gamma, '\n'}}, indent);
  print_within_width(pr,
                     {{w.direction, ','},
                      {six_digits(s.direction.x), ','},
                      {six_digits(s.direction.y), ','},
                      six_digits(s.direction.z),
                      plane ? w.plane_kind : w.axis_kind,
                      {s.shown == ShownKind::planes ? w.planes_shown : w.axes_shown, '\n'}},
                     indent);
  // The page always was equal-angle and upper; any other choice is stated under the header, with
  // the notes, in a size that keeps the lines on the paper.
  std::vector<std::pair<std::string, Role>> lines;
  if (!has_default_conventions(s))
    lines.emplace_back(conventions_line(s, language), Role::conventions);
  for (const std::string& note : notes) lines.emplace_back(note, Role::note);
  pr.FontSize = kConventionsFontSize;
  for (const auto& [line, role] : lines) {
    const InRole as_line(pr, role);
    pr.CurrentX = indent;
    pr.Print({{line, '\n'}});
  }
  return pr.CurrentY;
}

// The map's centre as set, moved down only as far as it takes to keep the circle off the header,
// with a header line between them.
PrinterSettings clear_of_header(PrinterSettings settings, double header_end, double header_line,
                                double radius) {
  settings.centre_y = std::max(settings.centre_y, header_end + header_line + radius);
  return settings;
}

}  // namespace

void print_projection(const ProjectionInputs& inputs, const Tables& tables, const WulffNet& net,
                      const PrinterSettings& settings, Surface& pr,
                      const std::vector<std::string>& notes, Language language,
                      const SecondTables* second) {
  pr.FontSize = kHeaderFontSize;
  pr.FontName = "MS Mincho";
  std::vector<std::string> lines = notes;
  if (second && inputs.second) {
    lines.push_back(in_language(language, std::string("第二の結晶 B（□）: "),
                                std::string("second crystal B (squares): ")) +
                    inputs.second->legend);
  }
  const double header_line = pr.TextHeight();
  const double header_end = print_header(inputs, lines, language, pr);
  const double radius = kPrinterScale * inputs.map_diameter * kPrimitiveRadius;
  const PrinterSettings placed = clear_of_header(settings, header_end, header_line, radius);
  const Target page{pr, printer_placement(inputs.map_diameter, placed), Device::printer};
  draw_primitive(page, radius);

  pr.FontSize = settings.font_size;
  draw_marks(page, tables, inputs);
  draw_centre(page);

  draw_zone_traces(tables, is_hexagonal(inputs.cell), settings.limit_r, page, inputs.projection,
                   inputs.hemisphere);
  if (net.on) draw_net(inputs.projection, net.style, settings.limit_r, page);
  draw_overlays(page, build_view_frame(inputs), tables, inputs);
  if (second) draw_second_crystal(page, *second, inputs);
  draw_symmetry_overlay(page, inputs);
  pr.EndDoc();
}

}  // namespace kyrenite
