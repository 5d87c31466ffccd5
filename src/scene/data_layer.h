#pragma once

#include <cstddef>
#include <vector>

#include "model/inputs.h"
#include "projection/plot_coordinates.h"
#include "projection/plotted_data.h"
#include "scene/data_overlay.h"
#include "scene/pipeline.h"

namespace kyrenite {

enum class DataShape { circle, square, triangle, diamond, cross, plus, triangle_down };

// How the points of one group are marked: a shape in a palette colour.
struct DataStyle {
  DataShape shape = DataShape::circle;
  int color = 0;
  bool operator==(const DataStyle&) const = default;
};

// Rows without a group take style 0, the n-th named group (from 0) style n + 1; shapes and
// colours run through cycles of co-prime lengths, so neighbouring groups differ in both.
DataStyle data_style(std::size_t index);

// The half-size of a data mark, twips.
inline constexpr double kDataMarkRadius = 45;

// Draws a data mark of `shape` centred at (X, Y) twips in the surface's pen.
void draw_data_mark(Surface& dev, double X, double Y, DataShape shape);

// Draws every file's points in role data: each mark in its group's style (dotted where a point of
// the lower hemisphere is drawn with the upper one), its label to the right of it, and, when
// any row names a group, a legend of the groups in the top-left corner. The surface's pen and
// font are left as they were found.
void draw_data(const Target& target, const DataOverlay& overlay,
               const std::vector<std::vector<PlottedPoint>>& points,
               const ProjectionInputs& inputs);

// Places the overlay in the view of a recompute and draws it on the canvas.
void draw_overlay_on_canvas(const DataOverlay& overlay, const Projection& projection,
                            const ProjectionInputs& inputs, Surface& canvas);

}  // namespace kyrenite
