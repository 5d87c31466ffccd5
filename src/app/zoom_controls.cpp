/*
 * Adds three window actions for zooming the canvas: in and out by a factor of 1.5, and back to the
 * whole picture. zoom_by reads the pointer position at the moment the key fires and passes it to
 * the canvas as the point that stays fixed.
 */
#include "app/zoom_controls.h"

#include <QAction>
#include <QCursor>

#include "app/canvas_widget.h"
#include "app/stereogram_form.h"
#include "app/window_action.h"

namespace kyrenite {
namespace {

constexpr double kKeyZoom = 1.5;

}  // namespace

ZoomControls::ZoomControls(StereogramForm& window) : QObject(&window), window_(window) {
  auto* in =
      add_window_action(window, "zoom_in_action", QKeySequence::ZoomIn, [] { return tr("拡大"); });
  // Ctrl+= is the same key as Ctrl++ without Shift on most keyboards.
  in->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  connect(in, &QAction::triggered, this, [this] { zoom_by(kKeyZoom); });
  auto* out = add_window_action(window, "zoom_out_action", QKeySequence::ZoomOut,
                                [] { return tr("縮小"); });
  // Zooming out divides by the same factor, so one step in and one step out return to the same
  // scale: 1.5 × (1 / 1.5) = 1.
  connect(out, &QAction::triggered, this, [this] { zoom_by(1 / kKeyZoom); });
  auto* whole = add_window_action(window, "zoom_reset_action", QKeySequence(Qt::CTRL | Qt::Key_0),
                                  [] { return tr("図の全体"); });
  connect(whole, &QAction::triggered, this, [this] { window_.canvas().reset_view_zoom(); });
}

void ZoomControls::zoom_by(double factor) {
  CanvasWidget& canvas = window_.canvas();
  const QPointF pointer = canvas.mapFromGlobal(QCursor::pos());
  const bool over = canvas.rect().contains(pointer.toPoint());
  canvas.zoom_view(factor, over ? pointer : QPointF(canvas.rect().center()));
}

}  // namespace kyrenite
