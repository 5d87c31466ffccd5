#include "app/picking_controls.h"

#include <QPushButton>

#include "app/canvas_widget.h"
#include "app/pole_menu.h"
#include "app/stereogram_form.h"
#include "app/window_language.h"
#include "geometry/input_check.h"
#include "projection/picking.h"

namespace kyrenite {

PickingControls::PickingControls(StereogramForm& window) : QObject(&window), window_(window) {
  // Any mouse button picks (a drag is not a press: the canvas reports it apart); a press with
  // Ctrl held selects a mark to measure instead.
  connect(&window.canvas(), &CanvasWidget::mouse_down, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers keys, double x, double y) {
            if (pole_menu_mark(window_, button, keys, x, y)) return;
            if (!keys.testFlag(Qt::ControlModifier)) on_canvas_press(x, y);
          });
  connect(window.ui().Command2, &QPushButton::clicked, this, [this] { on_turn_click(); });
}

void PickingControls::on_canvas_press(double x_twips, double y_twips) {
  // Values entered since the last computation may be unusable: that is said, not ignored.
  if (!window_.drawable_state()) return;
  WindowState& s = window_.state();
  // The press position is single precision, as the canvas reports it.
  const double x = static_cast<float>(x_twips), y = static_cast<float>(y_twips);
  const double map_diameter = s.inputs.map_diameter;
  if (!pick_point(s.pick_mode, s.last->tables, map_diameter, x, y)) return;
  // A second pick clears the marks of the first; it picks on the redrawn tables.
  if (s.fMouseDown) window_.recompute();
  s.fMouseDown = true;
  const auto picked = pick_point(s.pick_mode, s.last->tables, map_diameter, x, y);
  if (!picked) return;
  s.pointed = *picked;
  draw_pick(s.pick_mode, window_.canvas_list(), map_diameter, s.pointed);
  window_.canvas().update();
}

void PickingControls::on_turn_click() {
  if (!window_.drawable_state()) return;
  WindowState& s = window_.state();
  const auto turn = turn_to_picked(s.inputs.turn, s.pointed);
  if (!turn) return;
  s.history.record(s.orientation());
  s.inputs.turn = *turn;
  window_.recompute();
  s.fMouseDown = false;
  window_.canvas().update();
}

}  // namespace kyrenite
