#include "app/canvas_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "render/replay.h"

namespace kyrenite {

void paint_display_list(QWidget& widget, const DisplayList& list, const TwipsScale& scale,
                        bool white_ground) {
  QPainter painter(&widget);
  if (white_ground) painter.fillRect(widget.rect(), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Work in device pixels so the replay places every primitive at full resolution.
  const double ratio = widget.devicePixelRatioF();
  painter.scale(1.0 / ratio, 1.0 / ratio);
  replay(list, painter, scale.pixels_per_twip() * ratio);
}

CanvasWidget::CanvasWidget(double width_twips, double height_twips, const TwipsScale& scale,
                           QWidget* parent)
    : QWidget(parent), list_(width_twips, height_twips), scale_(scale) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::paintEvent(QPaintEvent*) { paint_display_list(*this, list_, scale_, true); }

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const double twips_per_px = 1.0 / scale_.pixels_per_twip();
  const QPointF at = event->position();
  emit mouse_down(event->button(), at.x() * twips_per_px, at.y() * twips_per_px);
}

}  // namespace kyrenite
