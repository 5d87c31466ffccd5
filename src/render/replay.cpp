#include "render/replay.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QStaticText>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "model/palette.h"
#include "render/fonts.h"
#include "render/glyph_labels.h"
#include "render/mark_sprites.h"
#include "render/overbars.h"

namespace kyrenite {
namespace {

constexpr int kInvisible = 5;
// Advances that differ by less than this share (relative) are the same advance.
constexpr double kSameAdvance = 1e-6;
constexpr std::size_t kKeptTexts = 40000;  // two full tables of labels at a few sizes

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

// Sets the painter's pen only when it changes: most neighbouring items share one.
class PenKeeper {
 public:
  void shape_pen(QPainter& painter, const DisplayItem& item) {
    set(painter, {item.color, item.width, item.style}, [&] { return item_pen(item); });
  }
  // Text takes only the pen's colour, so any pen of that colour will do: labels between marks
  // then leave the marks' pen in place.
  void text_pen(QPainter& painter, int color) {
    if (valid_ && current_.color == color) return;
    set(painter, {color, -1, 0}, [&] { return QPen(palette_color(color)); });
  }

 private:
  struct Key {
    int color, width, style;
    bool operator==(const Key&) const = default;
  };
  template <typename MakePen>
  void set(QPainter& painter, Key key, MakePen make) {
    if (valid_ && key == current_) return;
    painter.setPen(make());
    current_ = key;
    valid_ = true;
  }

  Key current_{};
  bool valid_ = false;
};

// Draws text at the reference size under a scaling transform, so drawn widths match the measured
// ones. Laid-out texts are kept per face, size and string: a label repeats often, and moving a
// prepared text is far cheaper than laying it out again.
class TextPainter {
 public:
  // On pixels, labels go as glyph runs when `glyphs` is given.
  TextPainter(const QTransform& base, bool whole_labels, GlyphLabels* glyphs)
      : base_(base), whole_labels_(whole_labels), glyphs_(glyphs) {}

  void draw(QPainter& painter, PenKeeper& pens, const DisplayItem& item, double scale) {
    if (item.font.size <= 0 || item.text.empty()) return;
    if (glyphs_ != nullptr) {
      leave(painter);
      pens.text_pen(painter, item.color);
      if (glyphs_->add(painter, item, scale)) return;
      glyphs_->flush(painter);  // what follows is drawn under another transform
    }
    const QFont& face = font_for(item.font.name);
    const double size = item.font.size * kTwipsPerPoint * scale / kReferencePixelSize;
    if (!font_set_ || item.font.name != name_) {
      painter.setFont(face);
      name_ = item.font.name;
      font_set_ = true;
    }
    if (!active_ || size != size_) {
      painter.setTransform(QTransform::fromScale(size, size) * base_);
      size_ = size;
      active_ = true;
    }
    pens.text_pen(painter, item.color);
    const QPointF at(item.x1 * scale / size, item.y1 * scale / size);
    if (item.pieces.empty() || (whole_labels_ && drawn_as_laid_out(item))) {
      painter.drawStaticText(at, static_text(item.font.name, item.text));
    } else {
      for (const TextPiece& piece : item.pieces) {
        const std::string text = item.text.substr(piece.begin, piece.length);
        painter.drawStaticText(at + QPointF(piece.dx * scale / size, 0),
                               static_text(item.font.name, text));
      }
    }
    if (!item.bars.empty()) draw_bars(painter, item, at, scale / size);
  }

  // Shapes are drawn in the unscaled frame.
  void leave(QPainter& painter) {
    if (!active_) return;
    painter.setTransform(base_);
    active_ = false;
  }

 private:
  const QFont& font_for(const std::string& name) {
    auto found = fonts_.find(name);
    if (found == fonts_.end()) found = fonts_.emplace(name, reference_font(name)).first;
    return found->second;
  }

  // Kept across replays: a drag redraws the same labels frame after frame. Replays run on the GUI
  // thread only; the store is emptied when it grows past any one picture's needs.
  const QStaticText& static_text(const std::string& font, const std::string& utf8) {
    static std::map<std::pair<std::string, double>, std::map<std::string, QStaticText>> kept;
    static std::size_t count = 0;
    if (count > kKeptTexts) {
      kept.clear();
      count = 0;
    }
    auto& by_text = kept[{font, size_}];
    auto found = by_text.find(utf8);
    if (found == by_text.end()) {
      QStaticText text(QString::fromStdString(utf8));
      text.setTextFormat(Qt::PlainText);
      text.setPerformanceHint(QStaticText::AggressiveCaching);
      found = by_text.emplace(utf8, std::move(text)).first;
      ++count;
    }
    return found->second;
  }

  const QFontMetricsF& metrics(const std::string& name) {
    auto found = metrics_.find(name);
    if (found == metrics_.end()) found = metrics_.emplace(name, font_for(name)).first;
    return found->second;
  }

  // In a vector file a label is one run of text, one element to edit, when the face's own
  // advances put every item where the print layout did. Pixels are drawn item by item, as the
  // layout places them, since one run rounds its glyphs onto slightly different sub-pixels.
  bool drawn_as_laid_out(const DisplayItem& item) {
    auto& known = one_run_[item.font.name];
    const auto found = known.find(item.text);
    if (found != known.end()) return found->second;
    const QFontMetricsF& face = metrics(item.font.name);
    const double twips_per_pixel = item.font.size * kTwipsPerPoint / kReferencePixelSize;
    bool fits = true;
    for (const TextPiece& piece : item.pieces) {
      const QString before = QString::fromStdString(item.text.substr(0, piece.begin));
      const double natural = face.horizontalAdvance(before) * twips_per_pixel;
      fits = fits && std::abs(natural - piece.dx) <= kSameAdvance * (1 + std::abs(piece.dx));
    }
    known.emplace(item.text, fits);
    return fits;
  }

  void draw_bars(QPainter& painter, const DisplayItem& item, QPointF at, double pixels_per_twip) {
    const QFontMetricsF& face = metrics(item.font.name);
    draw_overbars(painter, item.bars, at, face.ascent(), face.capHeight(), face.lineWidth(),
                  pixels_per_twip);
  }

  QTransform base_;
  bool whole_labels_;
  GlyphLabels* glyphs_;
  bool active_ = false;  // the painter holds the text's scaling transform
  bool font_set_ = false;
  double size_ = 0;
  std::string name_;
  std::map<std::string, QFont> fonts_;
  std::map<std::string, QFontMetricsF> metrics_;
  std::map<std::string, std::map<std::string, bool>> one_run_;
};

// Each outline of the glyph filled in the item's colour or in white, then outlined in the pen.
void draw_symbol(QPainter& painter, const DisplayItem& item, double scale) {
  for (const GlyphPart& part : glyph_parts(symbol_glyph(item))) {
    QPolygonF outline;
    for (const MapPoint& p : part.points) outline << QPointF(p.x * scale, p.y * scale);
    painter.setBrush(part.filled ? palette_color(item.color) : QColor(Qt::white));
    painter.drawPolygon(outline);
  }
  painter.setBrush(Qt::NoBrush);
}

void draw_shape(QPainter& painter, PenKeeper& pens, const DisplayItem& item, double scale,
                MarkSprites* marks, double smallest_radius) {
  if (item.style == kInvisible) return;
  pens.shape_pen(painter, item);
  const double radius = std::max(item.r * scale, smallest_radius);
  if (marks != nullptr && item.kind == DisplayItem::Kind::circle &&
      marks->draw(painter, item, radius, painter.pen(), scale)) {
    return;
  }
  switch (item.kind) {
    case DisplayItem::Kind::line:
      painter.drawLine(QPointF(item.x1 * scale, item.y1 * scale),
                       QPointF(item.x2 * scale, item.y2 * scale));
      break;
    case DisplayItem::Kind::circle:
      if (item.filled) painter.setBrush(palette_color(item.color));
      painter.drawEllipse(QPointF(item.x1 * scale, item.y1 * scale), radius, radius);
      if (item.filled) painter.setBrush(Qt::NoBrush);
      break;
    case DisplayItem::Kind::arc:
      painter.drawPath(arc_path(item, scale));
      break;
    case DisplayItem::Kind::symbol:
      draw_symbol(painter, item, scale);
      break;
    case DisplayItem::Kind::text:
      break;
  }
}

}  // namespace

void replay(const DisplayList& list, QPainter& painter, double pixels_per_twip) {
  replay_items(list, painter, pixels_per_twip, 0, list.items().size());
}

void replay_items(const DisplayList& list, QPainter& painter, double pixels_per_twip,
                  std::size_t first, std::size_t last, const ReplayChoices& choices) {
  const auto& [role_change, drawn, smallest_radius] = choices;
  static const bool substituted = (install_font_substitutions(), true);
  (void)substituted;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setBrush(Qt::NoBrush);
  const QPaintEngine* engine = painter.paintEngine();
  const bool vector_file =
      engine && (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf);
  // Kept across replays: a drag draws with the same faces frame after frame. Replays run on the
  // GUI thread only.
  static GlyphLabels glyphs;
  const bool pixels = engine && engine->type() == QPaintEngine::Raster;
  TextPainter text(painter.transform(), vector_file, pixels ? &glyphs : nullptr);
  static MarkSprites marks;
  const bool copy_marks = MarkSprites::suits(painter);
  PenKeeper pens;
  const auto& items = list.items();
  for (std::size_t i = first; i < last && i < items.size(); ++i) {
    const DisplayItem& item = items[i];
    if (role_change && (i == first || items[i - 1].role != item.role)) {
      role_change(painter, item.role);
    }
    if (drawn && !drawn(item)) continue;
    if (pixels) glyphs.flush_before(painter, item.color);
    if (item.kind == DisplayItem::Kind::text) {
      text.draw(painter, pens, item, pixels_per_twip);
    } else {
      text.leave(painter);
      draw_shape(painter, pens, item, pixels_per_twip, copy_marks ? &marks : nullptr,
                 smallest_radius);
    }
  }
  if (pixels) glyphs.flush(painter);
  painter.restore();
}

}  // namespace kyrenite
