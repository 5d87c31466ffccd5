// The main screen's layout as the window grows or shrinks: the canvas takes the room, the picture
// scales with it, and what stands below the canvas follows its bottom edge.
#include <QGuiApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "app/canvas_widget.h"
#include "app/stereogram_form.h"

namespace kyrenite {
namespace {

constexpr double kCanvasLeft = 480, kCanvasTop = 2400;
// Small enough for any screen, large enough to pick on.
constexpr double kMinZoom = 0.2;
constexpr const char* kOwnPlace = "kyreniteOwnPlace";

}  // namespace

QSize StereogramForm::main_screen_size() const {
  QSize size = inner_size(kWindowWidth, kWindowHeight);
  // The offscreen platform's nominal screen is no screen anyone looks at.
  const QScreen* shown_on = screen();
  if (shown_on == nullptr || QGuiApplication::platformName() == "offscreen") return size;
  const QWidget* top = window();
  const QSize frame = top->frameGeometry().size() - top->geometry().size();
  return size.boundedTo(shown_on->availableGeometry().size() - frame);
}

void StereogramForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (main_screen_) fit_canvas();
}

void StereogramForm::fit_canvas() {
  // This widget's size at zoom 1: a menu bar above it is not part of it.
  const QSize unzoomed = inner_size(kWindowWidth, kWindowHeight) - QSize(0, menu_height());
  const double ppt = scale_.pixels_per_twip();
  const double zoom =
      std::max(kMinZoom, std::min(1 + (width() - unzoomed.width()) / (ppt * kCanvasWidth),
                                  1 + (height() - unzoomed.height()) / (ppt * kCanvasHeight)));
  const QRect unzoomed_canvas = scale_.rect(kCanvasLeft, kCanvasTop, kCanvasWidth, kCanvasHeight);
  QRect canvas = scale_.rect(kCanvasLeft, kCanvasTop, kCanvasWidth * zoom, kCanvasHeight * zoom);
  // A window wider than the picture needs keeps the canvas in the middle of it.
  const int laid_out_width = unzoomed.width() + canvas.width() - unzoomed_canvas.width();
  const int centring = std::max(0, (width() - laid_out_width) / 2);
  canvas.translate(centring, 0);
  canvas_->setGeometry(canvas);
  canvas_->set_zoom(zoom);

  // Each control's own place is taken the first time it is seen, so rows added later follow too.
  const int shift = canvas.bottom() - unzoomed_canvas.bottom();
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child == canvas_ || child->isWindow()) continue;
    QVariant place = child->property(kOwnPlace);
    if (!place.isValid()) {
      place = child->geometry();
      child->setProperty(kOwnPlace, place);
    }
    const QRect own = place.toRect();
    QRect now = own;
    if (child == ui_.左回転 || child == ui_.右回転) {
      // The side arrows stay at the canvas's edges, at the same height on it.
      now.moveTop(canvas.top() + static_cast<int>((own.top() - unzoomed_canvas.top()) * zoom));
      now.moveLeft(child == ui_.右回転 ? own.left() + canvas.right() - unzoomed_canvas.right()
                                       : own.left() + centring);
    } else if (own.top() > unzoomed_canvas.bottom()) {
      now.moveTop(own.top() + shift);
    } else {
      continue;  // above the canvas, or over it as the pop-up frames: left where they are
    }
    if (now != child->geometry()) child->setGeometry(now);
  }
}

}  // namespace kyrenite

namespace kyrenite {

QSize StereogramForm::smallest_usable_size() const {
  // At the smallest zoom the canvas gives up the most room; every control must still be in reach.
  const QRect unzoomed_canvas = scale_.rect(kCanvasLeft, kCanvasTop, kCanvasWidth, kCanvasHeight);
  const QRect canvas =
      scale_.rect(kCanvasLeft, kCanvasTop, kCanvasWidth * kMinZoom, kCanvasHeight * kMinZoom);
  const int shift = canvas.bottom() - unzoomed_canvas.bottom();
  QRect reach = canvas;
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // The pop-up frames count though hidden; the opening picture's controls do not.
    const bool opening = child->objectName() == "Image1" || child->objectName() == "OpeningFrame1";
    if (child == canvas_ || child->isWindow() || opening) continue;
    const QVariant place = child->property(kOwnPlace);
    QRect own = place.isValid() ? place.toRect() : child->geometry();
    if (child == ui_.右回転) own.translate(canvas.right() - unzoomed_canvas.right(), 0);
    if (child == ui_.左回転 || child == ui_.右回転) {
      own.moveTop(canvas.top());
    } else if (own.top() > unzoomed_canvas.bottom()) {
      own.translate(0, shift);
    }
    reach |= own;
  }
  return {reach.right() + 1 + reach.left(), reach.bottom() + 1 + reach.left()};
}

}  // namespace kyrenite
