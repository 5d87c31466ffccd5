#include "render/label_finish.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "model/pixel_cover.h"
#include "render/replay.h"

namespace kyrenite {
namespace {

constexpr int kLeaderColor = 8;  // grey
// A label further from its mark than this share of its line height has been moved away from it.
constexpr double kApartShare = 1.0 / 3;

bool is_label(const DisplayItem& item) {
  return item.kind == DisplayItem::Kind::text && item.role == Role::label && !item.pieces.empty();
}

bool is_mark(const DisplayItem& item) {
  return item.kind == DisplayItem::Kind::circle &&
         (item.role == Role::pole || item.role == Role::axis || item.role == Role::centre);
}

// The label's top-left corner moved, if need be, so that the whole label lies on the picture.
QPointF kept_inside(const DisplayItem& label, const DisplayList& list) {
  return {std::clamp(label.x1, 0.0, std::max(0.0, list.width() - label.w)),
          std::clamp(label.y1, 0.0, std::max(0.0, list.height() - label.h))};
}

// The point of the label's box nearest its mark, when the label stands apart from it.
std::optional<QPointF> leader_end(const DisplayItem& label, QPointF at) {
  if (!label.anchored) return std::nullopt;
  const QPointF nearest(std::clamp(label.anchor_x, at.x(), at.x() + label.w),
                        std::clamp(label.anchor_y, at.y(), at.y() + label.h));
  const double apart = std::hypot(nearest.x() - label.anchor_x, nearest.y() - label.anchor_y);
  if (apart <= kApartShare * label.h) return std::nullopt;
  return nearest;
}

void pen_of(Surface& surface, const DisplayItem& item) {
  surface.ForeColor = item.color;
  surface.DrawWidth = item.width;
  surface.DrawStyle = item.style;
  surface.FillStyle = item.filled ? 0 : 1;
  surface.role = item.role;
}

// What the labels need beyond the list, found in one pass over it: at a large search range the
// list is thousands of items, and each further pass costs as much as drawing them.
struct LabelFinish {
  explicit LabelFinish(const DisplayList& list)
      : moved(list.items().size(), false),
        leaders(list.width(), list.height()),
        moved_labels(list.width(), list.height()) {
    leaders.ForeColor = kLeaderColor;
    leaders.DrawWidth = 1;
    leaders.DrawStyle = 0;
    leaders.role = Role::label;
  }

  std::vector<PixelRect> halos;  // device pixels
  std::vector<bool> moved;       // by item: a label moved back onto the picture
  DisplayList leaders;           // thin grey lines from labels placed apart to their marks
  DisplayList moved_labels;      // few, so copied
};

void copy_label(DisplayList& to, const DisplayItem& item, QPointF at) {
  pen_of(to, item);
  to.FontName = item.font.name;
  to.FontSize = item.font.size;
  to.CurrentX = at.x();
  to.CurrentY = at.y();
  LabelText label;
  label.text = item.text;
  label.pieces = item.pieces;
  label.bars = item.bars;
  label.end_x = item.w;
  to.PrintLabel(std::move(label));
}

// The white box behind each label is widened to whole device pixels.
void find_label_finish(const DisplayList& list, const QPainter& painter, double pixels_per_twip,
                       LabelFinish& out) {
  const QTransform to_device = painter.deviceTransform();
  const auto& items = list.items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DisplayItem& item = items[i];
    if (!is_label(item)) continue;
    const QPointF at = kept_inside(item, list);
    const QRectF box(at * pixels_per_twip,
                     QSizeF(item.w * pixels_per_twip, item.h * pixels_per_twip));
    const QRect pixels = to_device.mapRect(box).toAlignedRect();
    out.halos.push_back({pixels.left(), pixels.top(), pixels.right() + 1, pixels.bottom() + 1});
    if (const auto end = leader_end(item, at)) {
      out.leaders.Line(item.anchor_x, item.anchor_y, end->x(), end->y());
    }
    if (at.x() != item.x1 || at.y() != item.y1) {
      out.moved[i] = true;
      copy_label(out.moved_labels, item, at);
    }
  }
}

// Labels crowd one another at a large search range: their boxes are filled as the few rectangles
// that cover them, each on whole device pixels, a plain fill.
void draw_halos(std::span<const PixelRect> halos, QPainter& painter) {
  const QTransform from_device = painter.deviceTransform().inverted();
  for (const PixelRect& r : pixel_cover(halos)) {
    painter.fillRect(from_device.mapRect(QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top)),
                     Qt::white);
  }
}

}  // namespace

bool finished_on_top(const DisplayItem& item) { return is_label(item) || is_mark(item); }

void finish_labels(const DisplayList& list, QPainter& painter, double pixels_per_twip) {
  if (pixels_per_twip <= 0) return;
  LabelFinish finish(list);
  find_label_finish(list, painter, pixels_per_twip, finish);
  draw_halos(finish.halos, painter);
  replay(finish.leaders, painter, pixels_per_twip);
  const std::size_t all = list.items().size();
  replay_items(list, painter, pixels_per_twip, 0, all,
               {.drawn = is_mark, .smallest_radius = kSmallestMarkRadius});
  replay(finish.moved_labels, painter, pixels_per_twip);
  const DisplayItem* first = list.items().data();
  replay_items(list, painter, pixels_per_twip, 0, all,
               {.drawn = [&finish, first](const DisplayItem& item) {
                 return is_label(item) && !finish.moved[&item - first];
               }});
}

}  // namespace kyrenite
