#include "render/label_finish.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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

bool inside(const DisplayItem& label, const DisplayList& list) {
  const QPointF at = kept_inside(label, list);
  return at.x() == label.x1 && at.y() == label.y1;
}

}  // namespace

bool finished_on_top(const DisplayItem& item) { return is_label(item) || is_mark(item); }

void finish_labels(const DisplayList& list, QPainter& painter, double pixels_per_twip) {
  if (pixels_per_twip <= 0) return;
  DisplayList top(list.width(), list.height());
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  for (const DisplayItem& item : list.items()) {
    if (!is_label(item)) continue;
    const QPointF at = kept_inside(item, list);
    painter.drawRect(
        QRectF(at * pixels_per_twip, QSizeF(item.w * pixels_per_twip, item.h * pixels_per_twip)));
    if (const auto end = leader_end(item, at)) {
      top.ForeColor = kLeaderColor;
      top.DrawWidth = 1;
      top.DrawStyle = 0;
      top.role = Role::label;
      top.Line(item.anchor_x, item.anchor_y, end->x(), end->y());
    }
  }
  painter.restore();
  const double smallest = kSmallestMarkRadius / pixels_per_twip;
  for (const DisplayItem& item : list.items()) {
    if (!is_mark(item)) continue;
    pen_of(top, item);
    top.Circle(item.x1, item.y1, std::max(item.r, smallest));
  }
  // Labels on the picture are drawn from the list itself; only those moved back onto it are
  // copied.
  for (const DisplayItem& item : list.items()) {
    if (!is_label(item) || inside(item, list)) continue;
    pen_of(top, item);
    top.FontName = item.font.name;
    top.FontSize = item.font.size;
    const QPointF at = kept_inside(item, list);
    top.CurrentX = at.x();
    top.CurrentY = at.y();
    LabelText label;
    label.text = item.text;
    label.pieces = item.pieces;
    label.bars = item.bars;
    label.end_x = item.w;
    top.PrintLabel(std::move(label));
  }
  replay(top, painter, pixels_per_twip);
  replay_items(list, painter, pixels_per_twip, 0, list.items().size(), {},
               [&list](const DisplayItem& item) { return is_label(item) && inside(item, list); });
}

}  // namespace kyrenite
