#include "model/surface.h"

#include <cmath>

#include "model/text_rules.h"

namespace kyrenite {

void Surface::Cls() {
  clear();
  CurrentX = 0;
  CurrentY = 0;
}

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

void Surface::Print(std::initializer_list<PrintItem> items) {
  Print(std::vector<PrintItem>(items));
}

void Surface::Print(const std::vector<PrintItem>& items) {
  for (const PrintItem& item : items) {
    const std::string text = std::holds_alternative<double>(item.value)
                                 ? print_number(std::get<double>(item.value))
                                 : std::get<std::string>(item.value);
    if (!text.empty()) draw_text(CurrentX, CurrentY, text);
    CurrentX += TextWidth(text);
    if (item.separator == ',') {
      const double zone = 14 * metrics_->average_char_width(font());
      CurrentX = (std::floor(CurrentX / zone + 1e-9) + 1) * zone;
    }
  }
  if (items.empty() || items.back().separator == '\n') {
    CurrentX = 0;
    CurrentY += TextHeight();
  }
}

}  // namespace kyrenite
