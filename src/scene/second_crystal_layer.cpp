/*
 * Draws crystal B's table entries over crystal A's picture as squares or diamonds with labels,
 * plus a legend on the canvas. The public entry saves the current point, colour and font size,
 * draws under Role::second, and puts them back at the end. draw_entries places each mark through
 * the target's placement and uses the label function chosen for planes or axes.
 */
#include "scene/second_crystal_layer.h"

#include "projection/labelled_marks.h"

namespace kyrenite {
namespace {

constexpr double kSquareHalf = 30;
constexpr double kLegendX = 150, kLegendY = 150;
constexpr double kLegendGap = 120;

void square(Surface& dev, double X, double Y, double h) {
  dev.Line(X - h, Y - h, X + h, Y - h);
  dev.Line(X + h, Y - h, X + h, Y + h);
  dev.Line(X + h, Y + h, X - h, Y + h);
  dev.Line(X - h, Y + h, X - h, Y - h);
}

// The vertices lie h from the centre along the axes; with h = 30 × 1.4 = 42 the diamond spans 84
// against the square's 60.
void diamond(Surface& dev, double X, double Y, double h) {
  dev.Line(X, Y - h, X + h, Y);
  dev.Line(X + h, Y, X, Y + h);
  dev.Line(X, Y + h, X - h, Y);
  dev.Line(X - h, Y, X, Y - h);
}

void draw_entries(const Target& target, const std::vector<SecondEntry>& table,
                  const ProjectionInputs& inputs, LabelOf label_of) {
  Surface& dev = target.surface;
  const bool hexagonal = is_hexagonal(inputs.second->cell);
  const bool lower_shown = inputs.hemisphere == Hemisphere::both;
  for (const SecondEntry& s : table) {
    const double X = 座標変換x(target.placement, s.entry.p.x);
    const double Y = 座標変換y(target.placement, s.entry.p.y);
    if (lower_shown && s.entry.lower) {
      diamond(dev, X, Y, kSquareHalf * 1.4);
    } else {
      square(dev, X, Y, kSquareHalf);
    }
    dev.CurrentX = X;
    // The label starts one text line below the mark's centre, at its x.
    dev.CurrentY = Y + dev.TextHeight();
    dev.PrintLabel(dev.LayOut(label_of(s.entry, hexagonal), inputs.overbar));
  }
}

void draw_legend(Surface& dev, const std::string& text) {
  dev.ForeColor = 0;
  dev.Circle(kLegendX, kLegendY, kSquareHalf);
  dev.CurrentX = kLegendX + kLegendGap;
  // Subtracting half a text height centres the letter on the circle's height; B's row sits 1.5
  // line heights lower.
  dev.CurrentY = kLegendY - dev.TextHeight() / 2;
  dev.Print({"A"});
  const double y = kLegendY + 1.5 * dev.TextHeight();
  dev.ForeColor = kSecondCrystalColor;
  square(dev, kLegendX, y, kSquareHalf);
  dev.CurrentX = kLegendX + kLegendGap;
  dev.CurrentY = y - dev.TextHeight() / 2;
  dev.Print({"B " + text});
}

}  // namespace

void draw_second_crystal(const Target& target, const SecondTables& tables,
                         const ProjectionInputs& inputs) {
  if (!inputs.second) return;
  Surface& dev = target.surface;
  const double x = dev.CurrentX, y = dev.CurrentY;
  const int color = dev.ForeColor;
  const double size = dev.FontSize;
  const InRole as_second(dev, Role::second);
  dev.ForeColor = kSecondCrystalColor;
  dev.FontSize = inputs.label_size;
  if (inputs.shown == ShownKind::planes) {
    draw_entries(target, tables.poles, inputs, plane_label);
  } else {
    draw_entries(target, tables.axes, inputs, axis_label);
  }
  // Only the canvas gets a legend; print_projection states B's legend as a header note instead.
  if (target.device == Device::canvas) draw_legend(dev, inputs.second->legend);
  dev.ForeColor = color;
  dev.FontSize = size;
  dev.CurrentX = x;
  dev.CurrentY = y;
}

}  // namespace kyrenite
