#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/surface.h"

namespace kyrenite {

struct DisplayItem {
  enum class Kind { line, circle, arc, text, symbol };
  Kind kind = Kind::line;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line end points; x1, y1 is the centre or text origin
  double r = 0, start = 0, end = 0;
  std::string text;
  double w = 0, h = 0;  // a text's measured box, twips: its advance and the line height
  // A label drawn as one text: where each printed item of it starts, and bars over negative
  // digits; no pieces means the text is one printed item.
  std::vector<TextPiece> pieces;
  std::vector<Overbar> bars;
  // A label placed apart: its mark's centre.
  bool anchored = false;
  double anchor_x = 0, anchor_y = 0;
  Font font;
  int color = 0, width = 1, style = 0;
  bool filled = false;  // a circle filled in its colour
  // A symbol: the axis's orders, and where its glyph points (radians); x1, y1 its centre, r its
  // size.
  int order = 0, rotoinversion = 0;
  double angle = 0;
  Role role = Role::other;
  bool operator==(const DisplayItem&) const = default;
};

// The glyph a symbol item records.
inline SymbolGlyph symbol_glyph(const DisplayItem& item) {
  return {item.x1, item.y1, item.r, item.angle, item.order, item.rotoinversion};
}

// The recording surface: keeps every primitive, with its pen and font, until Cls.
class DisplayList : public Surface {
 public:
  DisplayList(double width_twips, double height_twips,
              const TextMetrics& metrics = approximate_text_metrics())
      : Surface(metrics), width_(width_twips), height_(height_twips) {}

  const std::vector<DisplayItem>& items() const { return items_; }
  double width() const { return width_; }
  double height() const { return height_; }
  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }
  bool ended() const { return ended_; }
  // Changes whenever the drawing does, so a painter can keep its last picture until then.
  std::uint64_t revision() const { return revision_; }
  void EndDoc() override { ended_ = true; }
  void mark_underlay() override { underlay_end_ = items_.size(); }
  // The items before this one make up the underlay (none when nothing was marked).
  std::size_t underlay_end() const { return underlay_end_; }
  // Another list's items after these, as drawn: an export annotates a copy of the canvas.
  void append(const DisplayList& other) {
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    ++revision_;
  }

 protected:
  void clear() override {
    items_.clear();
    underlay_end_ = 0;
    ++revision_;
  }
  void draw_circle(double x, double y, double r) override;
  void draw_arc(double x, double y, double r, double start, double end) override;
  void draw_line(double x1, double y1, double x2, double y2) override;
  void draw_text(double x, double y, const std::string& text) override;
  void draw_label(double x, double y, LabelText label) override;
  void draw_symbol(const SymbolGlyph& glyph) override;

 private:
  DisplayItem with_pen(DisplayItem::Kind kind) const;

  double width_;
  double height_;
  bool ended_ = false;
  std::uint64_t revision_ = 0;
  std::size_t underlay_end_ = 0;
  std::vector<DisplayItem> items_;
};

}  // namespace kyrenite
