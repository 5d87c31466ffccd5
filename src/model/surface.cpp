/*
 * Builds Surface's drawing verbs on the primitive draw_ hooks that a subclass supplies. After each
 * one, the current point moves where the print layout expects it. Print runs LayOut to turn items
 * into a LabelText, with print zones and optional overbars. It then draws each piece on the
 * current line and moves past the statement. PrintLabel draws an already laid-out label at the
 * current point instead.
 */
#include "model/surface.h"

#include <cmath>
#include <limits>
#include <utility>

#include "model/text_rules.h"

namespace kyrenite {

// Infinite, so any drawing lies within a surface that has no edges. A surface with edges overrides
// this.
double Surface::ScaleWidth() const { return std::numeric_limits<double>::infinity(); }

double Surface::ScaleHeight() const { return std::numeric_limits<double>::infinity(); }

void Surface::Cls() {
  clear();
  CurrentX = 0;
  CurrentY = 0;
}

// The current point is left at the centre, not on the rim.
void Surface::Circle(double x, double y, double r) {
  draw_circle(x, y, r);
  CurrentX = x;
  CurrentY = y;
}

void Surface::Circle(double x, double y, double r, double start, double end) {
  draw_arc(x, y, r, start, end);
  CurrentX = x;
  CurrentY = y;
}

void Surface::Line(double x1, double y1, double x2, double y2) {
  draw_line(x1, y1, x2, y2);
  CurrentX = x2;
  CurrentY = y2;
}

void Surface::Symbol(const SymbolGlyph& glyph) {
  draw_symbol(glyph);
  CurrentX = glyph.x;
  CurrentY = glyph.y;
}

// Traces each part as a closed outline: the modulo joins the last point back to the first. A part
// with one point draws one zero-length line.
void Surface::draw_symbol(const SymbolGlyph& glyph) {
  for (const GlyphPart& part : glyph_parts(glyph)) {
    for (std::size_t i = 0; i < part.points.size(); ++i) {
      const MapPoint& a = part.points[i];
      const MapPoint& b = part.points[(i + 1) % part.points.size()];
      draw_line(a.x, a.y, b.x, b.y);
    }
  }
}

void Surface::Print(std::initializer_list<PrintItem> items) {
  Print(std::vector<PrintItem>(items));
}

// LayOut is called without overbar here, so no bars are made. Pieces are placed from origin_x,
// which is the current X when the layout was made.
void Surface::Print(const std::vector<PrintItem>& items) {
  const LabelText label = LayOut(items);
  for (const TextPiece& p : label.pieces)
    draw_text(label.origin_x + p.dx, CurrentY, label.piece(p));
  move_past(label);
}

// Width and ends_line are read before the label is moved away. The label is drawn at the current
// point, not at its origin_x. An empty label still advances by its width.
void Surface::PrintLabel(LabelText label) {
  const double width = label.width();
  const bool ends_line = label.ends_line;
  if (!label.pieces.empty()) draw_label(CurrentX, CurrentY, std::move(label));
  CurrentX += width;
  if (ends_line) {
    CurrentX = 0;
    CurrentY += TextHeight();
  }
}

void Surface::move_past(const LabelText& label) {
  CurrentX = label.end_x;
  if (label.ends_line) {
    CurrentX = 0;
    CurrentY += TextHeight();
  }
}

void Surface::draw_label(double x, double y, LabelText label) {
  for (const TextPiece& p : label.pieces) draw_text(x + p.dx, y, label.piece(p));
  for (const Overbar& bar : label.bars) draw_line(x + bar.from, y, x + bar.to, y);
}

// Comma zones are 14 average character widths. With a 100-twip average width the zone is 1400: an
// item ending at 1500 moves x to 2800, and one ending exactly at 2800 moves it to 4200. The 1e-9
// keeps a value just under a zone edge from falling back a zone.
LabelText Surface::LayOut(const std::vector<PrintItem>& items, bool overbar) const {
  LabelText label;
  label.origin_x = CurrentX;
  double x = CurrentX;
  for (const PrintItem& item : items) {
    std::string text;
    bool barred = false;
    if (const double* number = std::get_if<double>(&item.value)) {
      barred = overbar && *number < 0;
      text = print_number(barred ? -*number : *number);
    } else {
      text = std::get<std::string>(item.value);
    }
    const double width = TextWidth(text);
    // An empty text adds no piece, but its width still moves x.
    if (!text.empty()) {
      label.pieces.push_back({label.text.size(), text.size(), x - label.origin_x});
      label.text += text;
    }
    // The digits stand between the sign blank and the trailing blank.
    if (barred) {
      const double start = x - label.origin_x;
      const double digits_end = start + TextWidth(text.substr(0, text.size() - 1));
      label.bars.push_back({start + TextWidth(" "), digits_end});
    }
    x += width;
    if (item.separator == ',') {
      const double zone = 14 * metrics_->average_char_width(font());
      x = (std::floor(x / zone + 1e-9) + 1) * zone;
    }
  }
  label.end_x = x;
  // An empty statement ends the line. A trailing ';' or ',' keeps the current point on the line.
  label.ends_line = items.empty() || items.back().separator == '\n';
  return label;
}

}  // namespace kyrenite
