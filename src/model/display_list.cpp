/*
 * Records each primitive drawn on the surface as a DisplayItem that carries the current pen, font
 * and role, instead of painting it. Every draw method appends one item and increases the revision,
 * so painters can tell that the list changed.
 */
#include "model/display_list.h"

#include <utility>

#include "model/shortened_text.h"

namespace kyrenite {

// Copies the pen state at the moment of drawing, so later pen changes leave the items already
// recorded unaltered.
DisplayItem DisplayList::with_pen(DisplayItem::Kind kind) const {
  DisplayItem item;
  item.kind = kind;
  item.color = ForeColor;
  item.width = DrawWidth;
  item.style = DrawStyle;
  item.font = font();
  item.role = role;
  return item;
}

void DisplayList::draw_circle(double x, double y, double r) {
  DisplayItem item = with_pen(DisplayItem::Kind::circle);
  item.x1 = x;
  item.y1 = y;
  item.r = r;
  // A FillStyle of 0 records a filled circle, and any other value records an outline.
  item.filled = FillStyle == 0;
  items_.push_back(std::move(item));
  ++revision_;
}

void DisplayList::draw_arc(double x, double y, double r, double start, double end) {
  DisplayItem item = with_pen(DisplayItem::Kind::arc);
  item.x1 = x;
  item.y1 = y;
  item.r = r;
  item.start = start;
  item.end = end;
  items_.push_back(std::move(item));
  ++revision_;
}

void DisplayList::draw_line(double x1, double y1, double x2, double y2) {
  DisplayItem item = with_pen(DisplayItem::Kind::line);
  item.x1 = x1;
  item.y1 = y1;
  item.x2 = x2;
  item.y2 = y2;
  items_.push_back(std::move(item));
  ++revision_;
}

void DisplayList::draw_text(double x, double y, const std::string& text) {
  DisplayItem item = with_pen(DisplayItem::Kind::text);
  item.x1 = x;
  item.y1 = y;
  item.text = text;
  // The text is made printable before its width is measured, so the stored box fits the text that
  // will actually be drawn.
  make_printable(item.text);
  item.w = TextWidth(item.text);
  item.h = TextHeight();
  items_.push_back(std::move(item));
  ++revision_;
}

void DisplayList::draw_symbol(const SymbolGlyph& glyph) {
  DisplayItem item = with_pen(DisplayItem::Kind::symbol);
  item.x1 = glyph.x;
  item.y1 = glyph.y;
  item.r = glyph.r;
  item.angle = glyph.angle;
  item.order = glyph.order;
  item.rotoinversion = glyph.rotoinversion;
  items_.push_back(std::move(item));
  ++revision_;
}

void DisplayList::draw_label(double x, double y, LabelText label) {
  DisplayItem item = with_pen(DisplayItem::Kind::text);
  item.x1 = x;
  item.y1 = y;
  // The width is read from the label before its text is moved out of it.
  item.w = label.width();
  item.h = TextHeight();
  item.text = std::move(label.text);
  make_printable(item.text);
  item.pieces = std::move(label.pieces);
  item.bars = std::move(label.bars);
  item.anchored = label.anchored;
  item.anchor_x = label.anchor_x;
  item.anchor_y = label.anchor_y;
  items_.push_back(std::move(item));
  ++revision_;
}

}  // namespace kyrenite
