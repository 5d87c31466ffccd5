/*
 * Draws small circular marks by stamping cached pre-rendered images instead of drawing each
 * ellipse. draw() splits a mark's pixel position into a whole pixel and one of four quarter-pixel
 * phases per axis. sprite() finds or renders an antialiased image of the circle at that phase for
 * the item's colour, width, style, fill and radius. suits() reports whether the painter can take
 * such stamps: a raster engine with at most a translation, so that each image pixel lands on one
 * device pixel.
 */
#include "render/mark_sprites.h"

#include <QPaintEngine>
#include <cmath>

namespace kyrenite {
namespace {

constexpr double kLargestRadius = 16;  // pixels; beyond, a circle is drawn directly
constexpr int kPhases = 4;             // positions within a pixel, per axis
// Once this many sprites exist, the next new one empties the cache.
constexpr std::size_t kKeptSprites = 256;

}  // namespace

bool MarkSprites::suits(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  // A window at a scale factor draws in device pixels by undoing the device's scaling.
  const QTransform whole = painter.combinedTransform() * painter.deviceTransform();
  // Rotation or scaling would resample the image, so only the identity and translations qualify.
  return engine != nullptr && engine->type() == QPaintEngine::Raster &&
         whole.type() <= QTransform::TxTranslate;
}

const MarkSprites::Sprite& MarkSprites::sprite(const DisplayItem& item, const QPen& pen,
                                               double radius, int phase_x, int phase_y) {
  const auto same = [&](const Sprite& s) {
    return s.color == item.color && s.width == item.width && s.style == item.style &&
           s.filled == item.filled && s.radius == radius && s.phase_x == phase_x &&
           s.phase_y == phase_y;
  };
  // The last sprite used is tried first, before the linear search over all of them.
  if (last_ < sprites_.size() && same(sprites_[last_])) return sprites_[last_];
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    if (same(sprites_[i])) {
      last_ = i;
      return sprites_[i];
    }
  }
  if (sprites_.size() >= kKeptSprites) sprites_.clear();
  Sprite made{item.color, item.width, item.style, phase_x, phase_y, item.filled, radius, {}, 0};
  // The margin is the radius plus the pen width, rounded up, plus two pixels. For example, radius
  // 3 and pen width 1 give offset 6 and a 13-pixel square.
  made.offset = static_cast<int>(std::ceil(radius + pen.widthF())) + 2;
  const int side = 2 * made.offset + 1;
  made.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
  made.image.fill(Qt::transparent);
  QPainter painter(&made.image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(pen);
  painter.setBrush(item.filled ? QBrush(pen.color()) : QBrush(Qt::NoBrush));
  // The centre lies a quarter pixel per phase past the image's centre pixel, which reproduces the
  // mark's sub-pixel place.
  const QPointF centre(made.offset + double(phase_x) / kPhases,
                       made.offset + double(phase_y) / kPhases);
  painter.drawEllipse(centre, radius, radius);
  painter.end();
  sprites_.push_back(std::move(made));
  last_ = sprites_.size() - 1;
  return sprites_.back();
}

bool MarkSprites::draw(QPainter& painter, const DisplayItem& item, double radius, const QPen& pen,
                       double pixels_per_twip) {
  const double x = item.x1 * pixels_per_twip, y = item.y1 * pixels_per_twip;
  // Non-positive, NaN or too-large radii and non-finite or far-off positions return false, leaving
  // the circle to the caller. The 1e6 bound keeps the int casts below in range.
  if (!(radius > 0 && radius <= kLargestRadius) || !std::isfinite(x) || !std::isfinite(y) ||
      std::abs(x) > 1e6 || std::abs(y) > 1e6) {
    return false;
  }
  // The position is rounded to the nearest quarter pixel. For example, x = 10.6 gives cell 42,
  // whole 10 and phase 2, so the centre lands at 10.5.
  const double cell_x = std::floor(x * kPhases + 0.5), cell_y = std::floor(y * kPhases + 0.5);
  // floor rather than truncation keeps the phase in 0 to 3 for negative cells too: cell -1 gives
  // whole -1 and phase 3.
  const int whole_x = static_cast<int>(std::floor(cell_x / kPhases));
  const int whole_y = static_cast<int>(std::floor(cell_y / kPhases));
  const int phase_x = static_cast<int>(cell_x) - whole_x * kPhases;
  const int phase_y = static_cast<int>(cell_y) - whole_y * kPhases;
  const Sprite& made = sprite(item, pen, radius, phase_x, phase_y);
  painter.drawImage(QPoint(whole_x - made.offset, whole_y - made.offset), made.image);
  return true;
}

}  // namespace kyrenite
