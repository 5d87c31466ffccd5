#pragma once

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "model/label_text.h"
#include "model/role.h"
#include "model/symbol_glyph.h"
#include "model/text_metrics.h"

namespace kyrenite {

// One item of a print statement and what follows it: ';' (next item directly), ',' (next print
// zone) or '\n' (the statement ends without either: the line ends).
struct PrintItem {
  PrintItem(double number, char after = ';') : value(number), separator(after) {}
  PrintItem(int number, char after = ';') : value(static_cast<double>(number)), separator(after) {}
  PrintItem(const char* text, char after = ';') : value(std::string(text)), separator(after) {}
  PrintItem(std::string text, char after = ';') : value(std::move(text)), separator(after) {}

  std::variant<double, std::string> value;
  char separator;
};

// A drawing surface in twips (origin top-left, y downwards) with a current point and a pen.
class Surface {
 public:
  explicit Surface(const TextMetrics& metrics = approximate_text_metrics()) : metrics_(&metrics) {}
  virtual ~Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  void Cls();
  void Circle(double x, double y, double r);
  void Circle(double x, double y, double r, double start, double end);
  void Line(double x1, double y1, double x2, double y2);
  // A symmetry axis's glyph in the fore colour; the current point moves to its centre.
  void Symbol(const SymbolGlyph& glyph);
  void Print(std::initializer_list<PrintItem> items);
  void Print(const std::vector<PrintItem>& items);
  // A statement laid out from the current point, without drawing it; with overbar a negative
  // number is written as its digits under a bar, in the place the minus sign would take.
  LabelText LayOut(const std::vector<PrintItem>& items, bool overbar = false) const;
  // Prints a laid-out statement as one text at the current point and moves on as Print does.
  void PrintLabel(LabelText label);
  virtual void EndDoc() {}
  // The drawable size in twips; a surface without edges reaches as far as any drawing.
  virtual double ScaleWidth() const;
  virtual double ScaleHeight() const;
  // What is drawn so far lies under the rest and does not depend on the view: the net. A painter
  // may keep its picture while only what follows changes.
  virtual void mark_underlay() {}

  double TextWidth(const std::string& text) const { return metrics_->text_width(text, font()); }
  double TextHeight() const { return metrics_->line_height(font()); }
  Font font() const { return Font{FontName, FontSize}; }
  void set_metrics(const TextMetrics& metrics) { metrics_ = &metrics; }

  double CurrentX = 0;
  double CurrentY = 0;
  int DrawWidth = 1;
  int DrawStyle = 0;
  int ForeColor = 0;
  // Circles are filled in the fore colour with 0 (solid) and left open with 1 (transparent).
  int FillStyle = 1;
  double FontSize = 9;
  std::string FontName;
  // What the items drawn now are; a recording surface keeps it with each item.
  Role role = Role::other;

 protected:
  virtual void clear() = 0;
  virtual void draw_circle(double x, double y, double r) = 0;
  virtual void draw_arc(double x, double y, double r, double start, double end) = 0;
  virtual void draw_line(double x1, double y1, double x2, double y2) = 0;
  virtual void draw_text(double x, double y, const std::string& text) = 0;
  virtual void draw_label(double x, double y, LabelText label);
  // A surface that cannot fill draws the glyph's outlines.
  virtual void draw_symbol(const SymbolGlyph& glyph);

 private:
  void move_past(const LabelText& label);

  const TextMetrics* metrics_;
};

// Draws in a role while it lives, then gives the surface back the role it had.
class InRole {
 public:
  InRole(Surface& surface, Role role) : surface_(surface), before_(surface.role) {
    surface.role = role;
  }
  ~InRole() { surface_.role = before_; }
  InRole(const InRole&) = delete;
  InRole& operator=(const InRole&) = delete;

 private:
  Surface& surface_;
  Role before_;
};

// A surface's pen, fill, font size and current point, put back as they were when this goes out of
// scope: a layer drawn over others leaves the surface as it found it.
class KeptSurfaceState {
 public:
  explicit KeptSurfaceState(Surface& s)
      : s_(s),
        x_(s.CurrentX),
        y_(s.CurrentY),
        width_(s.DrawWidth),
        style_(s.DrawStyle),
        color_(s.ForeColor),
        fill_(s.FillStyle),
        size_(s.FontSize) {}
  ~KeptSurfaceState() {
    s_.CurrentX = x_;
    s_.CurrentY = y_;
    s_.DrawWidth = width_;
    s_.DrawStyle = style_;
    s_.ForeColor = color_;
    s_.FillStyle = fill_;
    s_.FontSize = size_;
  }
  KeptSurfaceState(const KeptSurfaceState&) = delete;
  KeptSurfaceState& operator=(const KeptSurfaceState&) = delete;

 private:
  Surface& s_;
  double x_, y_;
  int width_, style_, color_, fill_;
  double size_;
};

}  // namespace kyrenite
