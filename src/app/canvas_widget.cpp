#include "app/canvas_widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "render/label_finish.h"
#include "render/replay.h"

namespace kyrenite {

namespace {

// Works in device pixels so the replay places every primitive at full resolution.
void replay_in_device_pixels(QPainter& painter, const DisplayList& list, double pixels_per_twip,
                             double ratio) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(1.0 / ratio, 1.0 / ratio);
  replay(list, painter, pixels_per_twip * ratio);
}

constexpr double kMaxViewZoom = 16;
constexpr double kWheelNotchZoom = 1.25;

// The right button drags; so does the left with Shift, for one-button mice. Ctrl keeps its
// measuring press.
bool starts_drag(Qt::MouseButton button, Qt::KeyboardModifiers keys) {
  if (keys.testFlag(Qt::ControlModifier)) return false;
  return button == Qt::RightButton ||
         (button == Qt::LeftButton && keys.testFlag(Qt::ShiftModifier));
}

}  // namespace

void paint_display_list(QWidget& widget, const DisplayList& list, const TwipsScale& scale,
                        bool white_ground) {
  QPainter painter(&widget);
  if (white_ground) painter.fillRect(widget.rect(), Qt::white);
  replay_in_device_pixels(painter, list, scale.pixels_per_twip(), widget.devicePixelRatioF());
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
    if (picture_.size() != pixels || picture_.devicePixelRatio() != ratio) {
      picture_ = QPixmap(pixels);
      picture_.setDevicePixelRatio(ratio);
    }
    QPainter painter(&picture_);
    painter.scale(1.0 / ratio, 1.0 / ratio);
    // Labels and marks are drawn once, over everything, by finish_labels.
    const auto drawn = [](const DisplayItem& item) { return !finished_on_top(item); };
    if (view_zoom_ == 1) {
      underlay_.replay(list_, painter, pixels_per_twip() * ratio, pixels, drawn);
    } else {
      // The kept net covers the whole canvas only; a magnified part is drawn afresh.
      painter.fillRect(QRect(QPoint(0, 0), pixels), Qt::white);
      painter.translate(-view_origin_ * pixels_per_twip() * ratio);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      replay_items(list_, painter, pixels_per_twip() * ratio, 0, list_.items().size(),
                   {.drawn = drawn});
    }
    finish_labels(list_, painter, pixels_per_twip() * ratio);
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

void CanvasWidget::set_zoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  picture_revision_ = 0;
  update();
}

QPointF CanvasWidget::twips(const QMouseEvent& event) const {
  return view_origin_ + event.position() / pixels_per_twip();
}

void CanvasWidget::zoom_view(double factor, QPointF anchor) {
  const double zoom = std::clamp(view_zoom_ * factor, 1.0, kMaxViewZoom);
  if (zoom == view_zoom_) return;
  const QPointF anchored = view_origin_ + anchor / pixels_per_twip();
  view_zoom_ = zoom;
  // The twips under the anchor stay there, as far as the canvas's edges allow.
  const QPointF origin = anchored - anchor / pixels_per_twip();
  const QSizeF shown = QSizeF(size()) / pixels_per_twip();
  view_origin_ =
      QPointF(std::clamp(origin.x(), 0.0, std::max(0.0, list_.width() - shown.width())),
              std::clamp(origin.y(), 0.0, std::max(0.0, list_.height() - shown.height())));
  if (view_zoom_ == 1) view_origin_ = QPointF();
  picture_revision_ = 0;
  update();
}

void CanvasWidget::reset_view_zoom() { zoom_view(1 / view_zoom_, QPointF()); }

void CanvasWidget::wheelEvent(QWheelEvent* event) {
  const int steps = event->angleDelta().y();
  if (steps == 0) return event->ignore();
  // One notch of an ordinary wheel is 120; a touch pad sends smaller steps.
  zoom_view(std::pow(kWheelNotchZoom, steps / 120.0), event->position());
  event->accept();
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  if (gesture_ != Gesture::none) return;  // a second button during a drag changes nothing
  if (starts_drag(event->button(), event->modifiers())) {
    gesture_ = Gesture::pending;
    gesture_button_ = event->button();
    gesture_keys_ = event->modifiers();
    press_ = last_ = event->position();
    return;
  }
  const QPointF at = twips(*event);
  emit mouse_down(event->button(), event->modifiers(), at.x(), at.y());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = twips(*event);
  emit mouse_moved(at.x(), at.y());
  if (gesture_ == Gesture::pending &&
      (event->position() - press_).manhattanLength() >= QApplication::startDragDistance()) {
    gesture_ = Gesture::dragging;
    emit drag_started();
  }
  if (gesture_ != Gesture::dragging) return;
  const QPointF step = (event->position() - last_) / pixels_per_twip();
  last_ = event->position();
  emit dragged(step.x(), step.y());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (gesture_ == Gesture::none || event->button() != gesture_button_) return;
  const Gesture gesture = gesture_;
  gesture_ = Gesture::none;
  if (gesture == Gesture::dragging) {
    emit drag_finished();
    return;
  }
  // Pressed and let go in place: the press picks as any press does.
  const QPointF at = view_origin_ + press_ / pixels_per_twip();
  emit mouse_down(gesture_button_, gesture_keys_, at.x(), at.y());
}

}  // namespace kyrenite
