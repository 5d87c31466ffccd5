/*
 * Draws the user's data points on a surface. Each point gets a shape and colour chosen by its
 * group and an optional label to its right, and a legend of the groups goes in the top-left
 * corner. draw_data first numbers the named groups from 1 in order of first appearance, so that
 * marks and legend agree. It then walks the files alongside their placed points.
 * draw_overlay_on_canvas places the overlay in a recompute's frame and passes it to draw_data.
 */
#include "scene/data_layer.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "model/shortened_text.h"

namespace kyrenite {
namespace {

// Seven shapes against eight colours: because the lengths are co-prime, a shape and colour pair
// repeats only every 56 styles.
constexpr std::array<DataShape, 7> kShapes{
    DataShape::circle, DataShape::square, DataShape::triangle,     DataShape::diamond,
    DataShape::cross,  DataShape::plus,   DataShape::triangle_down};
// Red, blue, green, magenta, maroon, teal, olive, purple: none pale on white.
constexpr std::array<int, 8> kColors{12, 9, 2, 13, 4, 3, 6, 5};

// Legend position, in twips from the corner.
constexpr double kLegendX = 150, kLegendY = 150;
constexpr double kLabelGap = 30;
// The longest legend entry before shortened cuts it.
constexpr std::size_t kLegendTextLength = 30;
constexpr int kSolidWidth = 2, kDotted = 2;

// Starts from the last corner so that the outline closes; n corners draw n edges, e.g. three
// corners draw a triangle.
void polygon(Surface& dev, std::initializer_list<std::array<double, 2>> corners) {
  const std::array<double, 2>* previous = corners.begin() + corners.size() - 1;
  for (const auto& corner : corners) {
    dev.Line((*previous)[0], (*previous)[1], corner[0], corner[1]);
    previous = &corner;
  }
}

void set_pen(Surface& dev, const DataStyle& style, bool dotted) {
  dev.ForeColor = style.color;
  // Dotted marks use width 1 with style kDotted; solid ones use kSolidWidth with style 0.
  dev.DrawWidth = dotted ? 1 : kSolidWidth;
  dev.DrawStyle = dotted ? kDotted : 0;
}

void print_at(Surface& dev, double X, double Y, const std::string& text) {
  dev.CurrentX = X;
  dev.CurrentY = Y;
  dev.Print({PrintItem(text)});
}

void draw_legend(Surface& dev, const std::vector<std::string>& groups) {
  const double height = dev.TextHeight();
  // Each legend row is the taller of the text and the mark, plus a gap: e.g. text 200 twips high
  // against a 90-twip mark gives 200 + 30 = 230 per row.
  const double step = std::max(height, 2 * kDataMarkRadius) + kLabelGap;
  double y = kLegendY;
  for (std::size_t i = 0; i < groups.size(); ++i, y += step) {
    // Group i uses style i + 1, the same numbering draw_data gives through style_of.
    const DataStyle style = data_style(i + 1);
    set_pen(dev, style, false);
    // Mark and label are centred on the middle of their row; the label's top sits half a text
    // height above that line.
    const double centre_y = y + step / 2;
    draw_data_mark(dev, kLegendX + kDataMarkRadius, centre_y, style.shape);
    print_at(dev, kLegendX + 2 * kDataMarkRadius + kLabelGap, centre_y - height / 2,
             shortened(groups[i], kLegendTextLength));
  }
}

}  // namespace

DataStyle data_style(std::size_t index) {
  // E.g. index 9 gives kShapes[2], triangle, and kColors[1].
  return {kShapes[index % kShapes.size()], kColors[index % kColors.size()]};
}

void draw_data_mark(Surface& dev, double X, double Y, DataShape shape) {
  const double r = kDataMarkRadius;
  switch (shape) {
    case DataShape::circle:
      dev.Circle(X, Y, r);
      return;
    case DataShape::square:
      polygon(dev, {{X - r, Y - r}, {X + r, Y - r}, {X + r, Y + r}, {X - r, Y + r}});
      return;
    case DataShape::triangle:
      polygon(dev, {{X, Y - r}, {X + r, Y + r}, {X - r, Y + r}});
      return;
    case DataShape::triangle_down:
      polygon(dev, {{X, Y + r}, {X - r, Y - r}, {X + r, Y - r}});
      return;
    case DataShape::diamond:
      polygon(dev, {{X, Y - r}, {X + r, Y}, {X, Y + r}, {X - r, Y}});
      return;
    case DataShape::cross:
      dev.Line(X - r, Y - r, X + r, Y + r);
      dev.Line(X - r, Y + r, X + r, Y - r);
      return;
    case DataShape::plus:
      dev.Line(X - r, Y, X + r, Y);
      dev.Line(X, Y - r, X, Y + r);
      return;
  }
}

void draw_data(const Target& target, const DataOverlay& overlay,
               const std::vector<std::vector<PlottedPoint>>& points,
               const ProjectionInputs& inputs) {
  Surface& dev = target.surface;
  const KeptSurfaceState kept(dev);
  const InRole as_data(dev, Role::data);
  dev.FontSize = inputs.label_size;
  const std::vector<std::string> groups = overlay_groups(overlay);
  std::unordered_map<std::string, std::size_t> style_of;
  // groups has no duplicates, so each group maps to its position plus one; style 0 is left for
  // rows without a group.
  for (std::size_t i = 0; i < groups.size(); ++i) style_of.emplace(groups[i], i + 1);
  const double height = dev.TextHeight();
  // Stops at the shorter of files and points, so neither is indexed past its end.
  for (std::size_t f = 0; f < overlay.files.size() && f < points.size(); ++f) {
    const PlotData& file = overlay.files[f];
    for (const PlottedPoint& point : points[f]) {
      // point.row indexes the file's rows: the row supplies the group and label, the point
      // supplies the map position.
      const DataRow& row = file.rows[point.row];
      // Every named group of any row was collected by overlay_groups, so at() finds it.
      const DataStyle style = data_style(row.group.empty() ? 0 : style_of.at(row.group));
      const double X = 座標変換x(target.placement, point.p.x);
      const double Y = 座標変換y(target.placement, point.p.y);
      // Lower-hemisphere points are dotted only when both hemispheres share the map; otherwise the
      // pen stays solid.
      set_pen(dev, style, inputs.hemisphere == Hemisphere::both && point.lower);
      draw_data_mark(dev, X, Y, style.shape);
      if (!row.label.empty()) {
        print_at(dev, X + kDataMarkRadius + kLabelGap, Y - height / 2, shortened(row.label));
      }
    }
  }
  // The legend is drawn after all the points, so it lies over any marks in that corner.
  if (!groups.empty()) draw_legend(dev, groups);
}

void draw_overlay_on_canvas(const DataOverlay& overlay, const Projection& projection,
                            const ProjectionInputs& inputs, Surface& canvas) {
  // An empty overlay returns before any points are placed.
  if (overlay.empty()) return;
  const Target display{canvas, display_placement(inputs.map_diameter), Device::canvas};
  draw_data(display, overlay, place_overlay(overlay, inputs, projection.frame), inputs);
}

}  // namespace kyrenite
