/*
 * Turns the crystal as the pointer drags on the canvas. on_dragged only adds each move, in
 * degrees, to two totals and starts a zero-interval single-shot timer; draw_frame, run by that
 * timer or by on_finished, spends the totals in one turn. The pick's direction, taken at
 * on_started, is turned with the crystal so its mark follows, and the orientation before the drag
 * enters the history once, at the first turn that succeeds.
 */
#include "app/drag_controls.h"

#include <QTimer>

#include "app/canvas_widget.h"
#include "app/shown_direction.h"
#include "app/stereogram_form.h"
#include "app/window_language.h"
#include "geometry/hand_turn.h"
#include "geometry/input_check.h"
#include "model/constants.h"
#include "projection/picking.h"

namespace kyrenite {
namespace {

constexpr double kDegreesAcrossCanvas = 180;

}  // namespace

DragControls::DragControls(StereogramForm& window) : QObject(&window), window_(window) {
  frame_ = new QTimer(this);
  frame_->setSingleShot(true);
  frame_->setInterval(0);
  connect(frame_, &QTimer::timeout, this, [this] { draw_frame(); });
  CanvasWidget& canvas = window.canvas();
  connect(&canvas, &CanvasWidget::drag_started, this, [this] { on_started(); });
  connect(&canvas, &CanvasWidget::dragged, this,
          [this](double right, double down) { on_dragged(right, down); });
  connect(&canvas, &CanvasWidget::drag_finished, this, [this] { on_finished(); });
}

void DragControls::on_started() {
  recorded_ = false;
  right_degrees_ = down_degrees_ = 0;
  const WindowState& s = window_.state();
  // Where the pick stands now, as a direction that turns with the crystal.
  pick_ = picked_view_vector(s.inputs.projection, s.inputs.hemisphere, s.pointed);
}

void DragControls::on_dragged(double right_twips, double down_twips) {
  // Both axes scale by the canvas width: a move of half the width adds 90 degrees.
  right_degrees_ += right_twips / kCanvasWidth * kDegreesAcrossCanvas;
  down_degrees_ += down_twips / kCanvasWidth * kDegreesAcrossCanvas;
  // The timer is started only if no frame is pending, so any number of moves share one frame.
  if (!frame_->isActive()) frame_->start();
}

void DragControls::on_finished() {
  // The pending frame is dropped and drawn at once so the last moves are not lost.
  frame_->stop();
  draw_frame();
}

void DragControls::draw_frame() {
  const double right = right_degrees_, down = down_degrees_;
  // Totals are cleared before any check, so moves that cannot be drawn are discarded.
  right_degrees_ = down_degrees_ = 0;
  if (right == 0 && down == 0) return;
  WindowState* drawable = window_.drawable_state();
  if (!drawable) return;
  WindowState& s = *drawable;
  const auto turned = turn_by_hand(s.last->frame, s.inputs.direction_kind, right, down);
  if (!turned) return;
  // Recorded once per drag, so one undo returns to where the drag began.
  if (!recorded_) s.history.record(s.orientation());
  recorded_ = true;

  pick_ = turn_view_vector(pick_, right, down);
  s.pointed = picked_map_point(s.inputs.projection, s.inputs.hemisphere, pick_);
  window_.shown_direction().show_orientation(
      {*turned, true, std::nullopt});  // the holder reads as before
  // The pick's mark goes with the crystal instead of being wiped by the redraw.
  if (s.fMouseDown) draw_pick(s.pick_mode, window_.canvas_list(), s.inputs.map_diameter, s.pointed);
  window_.canvas().update();
}

}  // namespace kyrenite
