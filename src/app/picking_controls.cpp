#include "app/picking_controls.h"

#include <QPushButton>

#include "app/canvas_widget.h"
#include "app/form1stereo.h"
#include "geometry/input_check.h"
#include "projection/picking.h"

namespace kyrenite {

PickingControls::PickingControls(Form1Stereo& window) : QObject(&window), window_(window) {
  // Any mouse button picks.
  connect(&window.canvas(), &CanvasWidget::mouse_down, this,
          [this](Qt::MouseButton, double x, double y) { on_canvas_press(x, y); });
  connect(window.control<QPushButton>("Command2"), &QPushButton::clicked, this,
          [this] { on_turn_click(); });
}

// Values entered since the last computation may be unusable; say so instead of ignoring the press.
bool PickingControls::inputs_usable() {
  if (window_.state().fincalc != 1) return false;
  if (const auto problem = check_inputs(window_.state())) {
    window_.show_message(QString::fromStdString(problem->message_ja));
    return false;
  }
  return true;
}

void PickingControls::on_canvas_press(double x_twips, double y_twips) {
  if (!inputs_usable()) return;
  // The press position is single precision, as the canvas reports it.
  pick_on_canvas(window_.state(), window_.devices(), static_cast<float>(x_twips),
                 static_cast<float>(y_twips));
  window_.canvas().update();
}

void PickingControls::on_turn_click() {
  if (!inputs_usable()) return;
  turn_to_picked(window_.state(), window_.devices());
  window_.canvas().update();
}

}  // namespace kyrenite
