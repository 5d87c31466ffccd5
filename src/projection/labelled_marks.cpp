/*
 * Draws a table of poles or axes as marks with labels on a target surface. EntryMarks picks each
 * entry's mark: with plane_label it sizes marks by strengths computed once at construction and
 * ghosts or skips extinct poles; otherwise the mark follows the hemisphere alone.
 * draw_labelled_marks either prints each label at its mark straight after drawing it, or, with
 * declutter, draws every mark first, collects label boxes, lets place_labels choose spots and
 * prints only labels that were placed and whose marks were drawn.
 */
#include "projection/labelled_marks.h"

#include <optional>
#include <utility>

#include "geometry/index_arithmetic.h"
#include "projection/label_placement.h"
#include "projection/reflection_strength.h"

namespace kyrenite {
namespace {

// How each entry is marked: as always, or with structure factors, by its strength, an extinct
// reflection as a ghost or not at all.
class EntryMarks {
 public:
  // Strengths are computed only when label_of is plane_label; an empty strengths_ is what makes
  // draw use plain hemisphere marks.
  EntryMarks(const ProjectionInputs& inputs, const std::vector<TableEntry>& table, LabelOf label_of)
      : inputs_(inputs),
        strengths_(label_of == plane_label ? pole_strengths(inputs, table)
                                           : std::vector<double>{}) {}

  // Draws entry n's mark at (X, Y) and answers its radius; none when it is not drawn at all.
  std::optional<double> draw(Surface& dev, const TableEntry& e, std::size_t n, double X,
                             double Y) const {
    const Mark mark = mark_for(inputs_.hemisphere, e.lower);
    if (strengths_.empty()) {
      draw_mark(dev, X, Y, mark);
      return mark_radius(mark);
    }
    // The extinction test runs only in strength mode, so axes are never ghosted.
    if (is_extinct_pole(inputs_, e)) {
      if (!inputs_.ghosts) return std::nullopt;
      draw_ghost_mark(dev, X, Y);
      // A ghost reports the plain mark's radius, so decluttered labels keep clear of it.
      return mark_radius(Mark::plain);
    }
    if (mark == Mark::lower) {
      // Open like every lower mark, its label a line lower.
      dev.Circle(X, Y, strength_radius(strengths_[n]));
      dev.CurrentY += dev.TextHeight();
    } else {
      draw_strength_mark(dev, X, Y, strengths_[n]);
    }
    // The strength radius, not a fixed one, is returned so label placement avoids the whole scaled
    // circle.
    return strength_radius(strengths_[n]);
  }

 private:
  const ProjectionInputs& inputs_;
  // Indexed by table position, so callers must pass the n of the same table given to the
  // constructor.
  std::vector<double> strengths_;
};

// Two passes: the first draws every mark and lays out every label without printing it, and the
// second prints the labels at the spots place_labels chose.
void draw_decluttered(const Target& target, const std::vector<TableEntry>& table,
                      const ProjectionInputs& inputs, LabelOf label_of) {
  Surface& dev = target.surface;
  const bool hexagonal = is_hexagonal(inputs.cell);
  std::vector<LabelText> labels;
  std::vector<LabelSpot> spots;
  labels.reserve(table.size());
  spots.reserve(table.size());
  const double height = dev.TextHeight();
  const EntryMarks marks(inputs, table, label_of);
  std::vector<bool> drawn(table.size(), false);
  for (std::size_t n = 0; n < table.size(); ++n) {
    const TableEntry& e = table[n];
    const double X = 座標変換x(target.placement, e.p.x), Y = 座標変換y(target.placement, e.p.y);
    const auto radius = marks.draw(dev, e, n, X, Y);
    drawn[n] = radius.has_value();
    dev.CurrentX = X;
    labels.push_back(dev.LayOut(label_of(e, hexagonal), inputs.overbar));
    // A mark not drawn contributes radius 0.
    spots.push_back({X, Y, radius.value_or(0), labels.back().width(), height, essential_label(e)});
  }
  const Box bounds{0, 0, dev.ScaleWidth(), dev.ScaleHeight()};
  // The result is indexed like spots and table.
  const auto placed = place_labels(spots, label_priority(table), bounds);
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Entries without a spot, or whose mark was skipped, get no label.
    if (!placed[i] || !drawn[i]) continue;
    dev.CurrentX = placed[i]->x;
    dev.CurrentY = placed[i]->y;
    labels[i].anchored = true;
    labels[i].anchor_x = spots[i].X;
    labels[i].anchor_y = spots[i].Y;
    // The label role is set anew for each label printed.
    const InRole as_label(dev, Role::label);
    // Each layout is moved out once, as every index is visited once.
    dev.PrintLabel(std::move(labels[i]));
  }
}

}  // namespace

std::vector<PrintItem> plane_label(const TableEntry& e, bool hexagonal) {
  if (!hexagonal) return {e.i, e.j, e.k};
  // The third four-index term comes from hex_plane_index of the first two indices; the closing
  // item ends the line.
  return {e.i, e.j, e.k, "(", e.i, e.j, hex_plane_index(e.i, e.j), e.k, {")", '\n'}};
}

std::vector<PrintItem> axis_label(const TableEntry& e, bool hexagonal) {
  if (!hexagonal) return {e.i, e.j, e.k};
  const HexAxisIndices hex = hex_axis_index(e.i, e.j, e.k);
  return {e.i, e.j, e.k, "[", hex.u, hex.v, hex.t, hex.w, {"]", '\n'}};
}

// Without declutter each label prints at the current point marks.draw left, a line lower for a
// lower mark; entries draw skips get no label.
void draw_labelled_marks(const Target& target, const std::vector<TableEntry>& table,
                         const ProjectionInputs& inputs, LabelOf label_of) {
  if (inputs.declutter) {
    draw_decluttered(target, table, inputs, label_of);
    return;
  }
  Surface& dev = target.surface;
  const bool hexagonal = is_hexagonal(inputs.cell);
  const EntryMarks marks(inputs, table, label_of);
  for (std::size_t n = 0; n < table.size(); ++n) {
    const TableEntry& e = table[n];
    if (!marks.draw(dev, e, n, 座標変換x(target.placement, e.p.x),
                    座標変換y(target.placement, e.p.y))) {
      continue;
    }
    const InRole as_label(dev, Role::label);
    dev.PrintLabel(dev.LayOut(label_of(e, hexagonal), inputs.overbar));
  }
}

}  // namespace kyrenite
