#pragma once

#include <QImage>
#include <QPainter>
#include <vector>

#include "model/display_list.h"
#include "render/replay.h"

namespace kyrenite {

// Replays a list onto a white ground, keeping the picture of its underlay (the net) between
// replays: while a drag turns only the crystal, the net is copied instead of drawn again.
class UnderlayCache {
 public:
  // `painter` works in device pixels over an area of `pixels`.
  // `drawn` chooses among the items over the net; the net is drawn whole.
  void replay(const DisplayList& list, QPainter& painter, double pixels_per_twip, QSize pixels,
              const ItemFilter& drawn = {});

 private:
  bool holds(const DisplayList& list, double pixels_per_twip, QSize pixels) const;

  QImage picture_;
  double pixels_per_twip_ = 0;
  std::vector<DisplayItem> items_;  // the underlay the picture shows
};

}  // namespace kyrenite
