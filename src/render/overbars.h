#pragma once

#include <QPainter>
#include <QPen>
#include <vector>

#include "model/label_text.h"

namespace kyrenite {

// Bars over a label's negative digits: a bar at the height of a capital, as thick as the face's
// underline, in the pen's colour. `ascent`, `cap_height` and `line_width` are the face's, in the
// painter's units; bar ends are twips from `at`.
inline void draw_overbars(QPainter& painter, const std::vector<Overbar>& bars, QPointF at,
                          double ascent, double cap_height, double line_width,
                          double units_per_twip) {
  const double y = at.y() + ascent - cap_height - 1.5 * line_width;
  const QPen text_pen = painter.pen();
  QPen bar(text_pen.color());
  bar.setWidthF(line_width);
  bar.setCapStyle(Qt::FlatCap);
  painter.setPen(bar);
  for (const Overbar& b : bars) {
    painter.drawLine(QPointF(at.x() + b.from * units_per_twip, y),
                     QPointF(at.x() + b.to * units_per_twip, y));
  }
  painter.setPen(text_pen);
}

}  // namespace kyrenite
