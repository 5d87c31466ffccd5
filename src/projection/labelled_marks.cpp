#include "projection/labelled_marks.h"

#include <utility>

#include "geometry/index_arithmetic.h"
#include "projection/label_placement.h"

namespace kyrenite {
namespace {

void draw_decluttered(const Target& target, const std::vector<TableEntry>& table,
                      const ProjectionInputs& inputs, LabelOf label_of) {
  Surface& dev = target.surface;
  const bool hexagonal = is_hexagonal(inputs.cell);
  std::vector<LabelText> labels;
  std::vector<LabelSpot> spots;
  labels.reserve(table.size());
  spots.reserve(table.size());
  const double height = dev.TextHeight();
  for (const TableEntry& e : table) {
    const double X = 座標変換x(target.placement, e.p.x), Y = 座標変換y(target.placement, e.p.y);
    const Mark mark = mark_for(inputs.hemisphere, e.lower);
    draw_mark(dev, X, Y, mark);
    dev.CurrentX = X;
    labels.push_back(dev.LayOut(label_of(e, hexagonal), inputs.overbar));
    spots.push_back({X, Y, mark_radius(mark), labels.back().width(), height, essential_label(e)});
  }
  const Box bounds{0, 0, dev.ScaleWidth(), dev.ScaleHeight()};
  const auto placed = place_labels(spots, label_priority(table), bounds);
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!placed[i]) continue;
    dev.CurrentX = placed[i]->x;
    dev.CurrentY = placed[i]->y;
    const InRole as_label(dev, Role::label);
    dev.PrintLabel(std::move(labels[i]));
  }
}

}  // namespace

std::vector<PrintItem> plane_label(const TableEntry& e, bool hexagonal) {
  if (!hexagonal) return {e.i, e.j, e.k};
  return {e.i, e.j, e.k, "(", e.i, e.j, hex_plane_index(e.i, e.j), e.k, {")", '\n'}};
}

std::vector<PrintItem> axis_label(const TableEntry& e, bool hexagonal) {
  if (!hexagonal) return {e.i, e.j, e.k};
  const HexAxisIndices hex = hex_axis_index(e.i, e.j, e.k);
  return {e.i, e.j, e.k, "[", hex.u, hex.v, hex.t, hex.w, {"]", '\n'}};
}

void draw_labelled_marks(const Target& target, const std::vector<TableEntry>& table,
                         const ProjectionInputs& inputs, LabelOf label_of) {
  if (inputs.declutter) {
    draw_decluttered(target, table, inputs, label_of);
    return;
  }
  Surface& dev = target.surface;
  const bool hexagonal = is_hexagonal(inputs.cell);
  for (const TableEntry& e : table) {
    draw_mark(dev, 座標変換x(target.placement, e.p.x), 座標変換y(target.placement, e.p.y),
              mark_for(inputs.hemisphere, e.lower));
    const InRole as_label(dev, Role::label);
    dev.PrintLabel(dev.LayOut(label_of(e, hexagonal), inputs.overbar));
  }
}

}  // namespace kyrenite
