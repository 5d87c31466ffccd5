/*
 * Draws a display list in two parts. The items before list.underlay_end() are rendered once into
 * an offscreen image and reused; the rest are replayed over that image on every call. The image is
 * reused only while its size, the scale and a stored copy of the underlay items all match the
 * current call.
 */
#include "render/underlay_cache.h"

#include <algorithm>

#include "render/replay.h"

namespace kyrenite {

bool UnderlayCache::holds(const DisplayList& list, double pixels_per_twip, QSize pixels) const {
  const std::size_t end = list.underlay_end();
  // Compares the stored items one by one with the list's leading items, so any change to the net's
  // items, the scale or the pixel size forces a redraw.
  return !picture_.isNull() && picture_.size() == pixels && pixels_per_twip == pixels_per_twip_ &&
         items_.size() == end && std::equal(items_.begin(), items_.end(), list.items().begin());
}

void UnderlayCache::replay(const DisplayList& list, QPainter& painter, double pixels_per_twip,
                           QSize pixels, const ItemFilter& drawn) {
  const std::size_t end = list.underlay_end();
  // With no underlay there is nothing to cache: the ground is filled white and every item is
  // replayed through the filter.
  if (end == 0) {
    painter.fillRect(QRect(QPoint(0, 0), pixels), Qt::white);
    replay_items(list, painter, pixels_per_twip, 0, list.items().size(), {.drawn = drawn});
    return;
  }
  // On a miss the image is rebuilt, and the scale and items that holds() checks on the next call
  // are recorded.
  if (!holds(list, pixels_per_twip, pixels)) {
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(Qt::white);
    QPainter underlay(&picture_);
    // The underlay is drawn without the filter, so the cached image holds it whole.
    replay_items(list, underlay, pixels_per_twip, 0, end);
    pixels_per_twip_ = pixels_per_twip;
    items_.assign(list.items().begin(), list.items().begin() + static_cast<std::ptrdiff_t>(end));
  }
  painter.drawImage(QPoint(0, 0), picture_);
  replay_items(list, painter, pixels_per_twip, end, list.items().size(), {.drawn = drawn});
}

}  // namespace kyrenite
