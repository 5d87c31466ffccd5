/*
 * Turns the four tilt buttons, and the arrow keys without modifiers, into tilts of the view. Keys
 * are caught by an application-wide event filter. It acts only on presses aimed at widgets of this
 * window while no line edit is the target or has focus. on_tilt asks tilt_view for a new direction
 * and turn from the inputs and the last frame, and records the previous orientation in the
 * history. It then stores the result, recomputes, and refreshes the direction boxes, the hex
 * display and the canvas.
 */
#include "app/rotation_controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/canvas_widget.h"
#include "app/parameter_entry.h"
#include "app/shown_direction.h"
#include "app/stereogram_form.h"
#include "app/window_language.h"

namespace kyrenite {
namespace {

struct TiltControl {
  QPushButton* Controls::*button;
  Qt::Key key;
  Tilt tilt;
};

// One table drives both the button connections and the key mapping, so each button and its arrow
// key give the same tilt.
constexpr TiltControl kTiltControls[] = {
    {&Controls::左回転, Qt::Key_Left, Tilt::left},
    {&Controls::右回転, Qt::Key_Right, Tilt::right},
    {&Controls::下回転, Qt::Key_Down, Tilt::down},
    {&Controls::上回転, Qt::Key_Up, Tilt::up},
};

}  // namespace

RotationControls::RotationControls(StereogramForm& window)
    : QObject(&window), window_(window), top_(&window) {
  for (const TiltControl& control : kTiltControls) {
    // The lambda keeps a reference into the static table, which lives as long as the program.
    connect(window.ui().*control.button, &QPushButton::clicked, this,
            [this, &control] { on_tilt(control.tilt); });
  }
  // The canvas can still take the keyboard when clicked or tabbed to.
  window.canvas().setFocusPolicy(Qt::StrongFocus);
  // Seen before any control: buttons, option buttons and steppers would take the arrows too.
  QCoreApplication::instance()->installEventFilter(this);
}

// The arrows tilt unless a text box has the keyboard, where they move the cursor.
bool RotationControls::eventFilter(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  // Both the widget the key is sent to and the focused widget are checked, since either may be a
  // line edit.
  if (event->type() == QEvent::KeyPress && widget != nullptr && widget->window() == top_ &&
      qobject_cast<const QLineEdit*>(widget) == nullptr &&
      qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr) {
    const auto* key = static_cast<QKeyEvent*>(event);
    for (const TiltControl& control : kTiltControls) {
      // Only an exact match with no modifier counts, so Shift+Left reaches the focused control
      // unchanged.
      if (key->key() == control.key && key->modifiers() == Qt::NoModifier) {
        on_tilt(control.tilt);
        // Consuming the key keeps a focused button, option button or stepper from acting on the
        // arrow as well.
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

void RotationControls::on_tilt(Tilt tilt) {
  WindowState* drawable = window_.drawable_state();
  // With no drawable state there is no frame to tilt from, so the press does nothing.
  if (!drawable) return;
  WindowState& s = *drawable;
  const TiltOutcome outcome = tilt_view(s.inputs, s.last->frame, tilt);
  // A tilt that is not done and has no problem is the case where every rotated index rounds to
  // zero.
  if (!outcome.done()) {
    if (outcome.problem) {
      window_.show_problem(*outcome.problem);
    } else {
      window_.show_message([] {
        return tr("この向きには回せません：回転後の指数を 0.01 単位に丸めるとすべて 0 になります");
      });
    }
    return;
  }
  // Recorded before the inputs are overwritten, so the history holds the orientation the tilt
  // started from.
  s.history.record(s.orientation());
  s.inputs.direction = outcome.direction;
  s.inputs.turn = outcome.turn;
  // The direction now comes from the tilt, not from typing, so it is no longer marked as entered
  // by hand.
  s.direction_by_hand = false;
  window_.recompute();
  window_.shown_direction().write_boxes();
  window_.entry().update_hex_display();
  window_.clear_message();
  window_.canvas().update();
}

}  // namespace kyrenite
