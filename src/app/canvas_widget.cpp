#include "app/canvas_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "render/replay.h"

namespace kyrenite {

namespace {

// Works in device pixels so the replay places every primitive at full resolution.
void replay_in_device_pixels(QPainter& painter, const DisplayList& list, const TwipsScale& scale,
                             double ratio) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(1.0 / ratio, 1.0 / ratio);
  replay(list, painter, scale.pixels_per_twip() * ratio);
}

}  // namespace

void paint_display_list(QWidget& widget, const DisplayList& list, const TwipsScale& scale,
                        bool white_ground) {
  QPainter painter(&widget);
  if (white_ground) painter.fillRect(widget.rect(), Qt::white);
  replay_in_device_pixels(painter, list, scale, widget.devicePixelRatioF());
}

CanvasWidget::CanvasWidget(double width_twips, double height_twips, const TwipsScale& scale,
                           QWidget* parent)
    : QWidget(parent), list_(width_twips, height_twips), scale_(scale) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // hovering over a mark describes it
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  const double ratio = devicePixelRatioF();
  const QSize pixels = size() * ratio;
  if (picture_.size() != pixels || picture_.devicePixelRatio() != ratio ||
      picture_revision_ != list_.revision()) {
    picture_ = QPixmap(pixels);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::white);
    QPainter painter(&picture_);
    replay_in_device_pixels(painter, list_, scale_, ratio);
    picture_revision_ = list_.revision();
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
  if (!hint_.isEmpty()) {
    painter.setPen(QColor(96, 96, 96));
    painter.drawText(rect().adjusted(0, 0, 0, -height() / 3), Qt::AlignCenter, hint_);
  }
}

void CanvasWidget::set_hint(const QString& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  update();
}

QPointF CanvasWidget::twips(const QMouseEvent& event) const {
  return event.position() / scale_.pixels_per_twip();
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const QPointF at = twips(*event);
  emit mouse_down(event->button(), event->modifiers(), at.x(), at.y());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = twips(*event);
  emit mouse_moved(at.x(), at.y());
}

}  // namespace kyrenite
