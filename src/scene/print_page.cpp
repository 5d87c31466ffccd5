#include "scene/print_page.h"

#include <vector>

#include "model/constants.h"
#include "projection/labelled_marks.h"
#include "projection/plot_coordinates.h"
#include "projection/zone_traces.h"
#include "scene/conventions.h"
#include "wulffnet/schmidt_net.h"

namespace kyrenite {
namespace {

constexpr double kHeaderFontSize = 12;
constexpr double kConventionsFontSize = 9;
constexpr double kCentreMarkRadius = 30;

void print_header(const ProjectionInputs& s, const std::vector<std::string>& notes, Surface& pr) {
  const Cell& c = s.cell;
  const bool plane = s.direction_kind == DirectionKind::plane;
  pr.CurrentX = 0;
  pr.CurrentY = 0;
  pr.Print({{"  ", '\n'}});
  pr.Print({{" ", '\n'}});
  pr.Print({{"　　　　Kyrenite　Ver. 1.0", '\n'}});
  pr.Print({"　　　　格子定数 a:", c.at, " b:", c.bt, " c", {c.ct, '\n'}});
  pr.Print({"　　　　軸間角 alpha:", c.alphat, " beta:", c.betat, " gamma:", {c.gammat, '\n'}});
  pr.Print({{"　　　　投影方位", ','},
            {s.direction.x, ','},
            {s.direction.y, ','},
            s.direction.z,
            plane ? "   面方位投影" : "   軸方位投影",
            {s.shown == ShownKind::planes ? "　　　　面方位表示" : "　　　　軸方位表示", '\n'}});
  // The page always was equal-angle and upper; any other choice is stated under the header, with
  // the notes, in a size that keeps the lines on the paper.
  std::vector<std::string> lines;
  if (!has_default_conventions(s)) lines.push_back(conventions_line(s));
  lines.insert(lines.end(), notes.begin(), notes.end());
  if (lines.empty()) return;
  const double indent = pr.TextWidth("　　　　");
  pr.FontSize = kConventionsFontSize;
  for (const std::string& line : lines) {
    pr.CurrentX = indent;
    pr.Print({{line, '\n'}});
  }
}

}  // namespace

void print_projection(const ProjectionInputs& inputs, const Tables& tables, const WulffNet& net,
                      const PrinterSettings& settings, Surface& pr,
                      const std::vector<std::string>& notes) {
  const Target page{pr, printer_placement(inputs.MapD, settings), Device::printer};
  const Placement& at = page.placement;
  pr.FontSize = kHeaderFontSize;
  pr.FontName = "MS Mincho";
  print_header(inputs, notes, pr);
  pr.Circle(at.centre_x, at.centre_y, kPrinterScale * inputs.MapD * kPrimitiveRadius);

  pr.FontSize = settings.pr_font_size;
  if (inputs.shown == ShownKind::planes)
    draw_labelled_marks(page, tables.poles, inputs, plane_label);
  if (inputs.shown == ShownKind::axes) draw_labelled_marks(page, tables.axes, inputs, axis_label);
  pr.Circle(at.centre_x, at.centre_y, kCentreMarkRadius);

  draw_zone_traces(tables, is_hexagonal(inputs.cell), settings.limit_r, page, inputs.projection,
                   inputs.hemisphere);
  if (net.on) draw_net(inputs.projection, net.style, settings.limit_r, page);
  pr.EndDoc();
}

}  // namespace kyrenite
