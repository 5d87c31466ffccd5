#include "render/replay.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <map>
#include <numbers>

#include "model/palette.h"
#include "render/fonts.h"

namespace kyrenite {
namespace {

constexpr int kInvisible = 5;

QColor palette_color(int number) { return QColor::fromRgb(palette_rgb(number)); }

// Broken styles show only on one-pixel lines; wider ones are solid, as on the original surfaces.
Qt::PenStyle pen_style(int style, int width) {
  if (width > 1) return Qt::SolidLine;
  switch (style) {
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    default:
      return Qt::SolidLine;
  }
}

QPen item_pen(const DisplayItem& item) {
  const int width = item.width < 1 ? 1 : item.width;
  QPen pen(palette_color(item.color));
  pen.setWidthF(width);
  pen.setStyle(pen_style(item.style, width));
  pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }

// Counter-clockwise as seen from start to end; an end below the start wraps through 0.
QPainterPath arc_path(const DisplayItem& item, double scale) {
  const double r = item.r * scale;
  const QRectF box(item.x1 * scale - r, item.y1 * scale - r, 2 * r, 2 * r);
  double sweep = degrees(item.end - item.start);
  if (sweep < 0) sweep += 360;
  QPainterPath path;
  path.arcMoveTo(box, degrees(item.start));
  path.arcTo(box, degrees(item.start), sweep);
  return path;
}

struct TextFont {
  QFont font;
  double ascent = 0;
};

class TextPainter {
 public:
  void draw(QPainter& painter, const DisplayItem& item, double scale) {
    if (item.font.size <= 0 || item.text.empty()) return;
    const TextFont& face = font_for(item.font.name);
    const double size = item.font.size * kTwipsPerPoint * scale / kReferencePixelSize;
    painter.save();
    painter.translate(item.x1 * scale, item.y1 * scale);
    painter.scale(size, size);
    painter.setFont(face.font);
    painter.setPen(palette_color(item.color));
    painter.drawText(QPointF(0, face.ascent), QString::fromStdString(item.text));
    painter.restore();
  }

 private:
  const TextFont& font_for(const std::string& name) {
    auto found = fonts_.find(name);
    if (found == fonts_.end()) {
      QFont font = reference_font(name);
      const double ascent = QFontMetricsF(font).ascent();
      found = fonts_.emplace(name, TextFont{font, ascent}).first;
    }
    return found->second;
  }

  std::map<std::string, TextFont> fonts_;
};

void draw_shape(QPainter& painter, const DisplayItem& item, double scale) {
  if (item.style == kInvisible) return;
  painter.setPen(item_pen(item));
  switch (item.kind) {
    case DisplayItem::Kind::line:
      painter.drawLine(QPointF(item.x1 * scale, item.y1 * scale),
                       QPointF(item.x2 * scale, item.y2 * scale));
      break;
    case DisplayItem::Kind::circle:
      painter.drawEllipse(QPointF(item.x1 * scale, item.y1 * scale), item.r * scale,
                          item.r * scale);
      break;
    case DisplayItem::Kind::arc:
      painter.drawPath(arc_path(item, scale));
      break;
    case DisplayItem::Kind::text:
      break;
  }
}

}  // namespace

void replay(const DisplayList& list, QPainter& painter, double pixels_per_twip) {
  static const bool substituted = (install_font_substitutions(), true);
  (void)substituted;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setBrush(Qt::NoBrush);
  TextPainter text;
  for (const DisplayItem& item : list.items()) {
    if (item.kind == DisplayItem::Kind::text) {
      text.draw(painter, item, pixels_per_twip);
    } else {
      draw_shape(painter, item, pixels_per_twip);
    }
  }
  painter.restore();
}

}  // namespace kyrenite
