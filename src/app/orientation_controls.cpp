/*
 * Gives the window undo and redo of orientation, plus a reset button. Undo and redo step the
 * window state's history, passing it the current orientation, and show the target through the
 * form's shown_direction. Reset checks the home direction as input, records the current
 * orientation, and then shows home. Each action does nothing before a first computation.
 */
#include "app/orientation_controls.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "app/shown_direction.h"
#include "app/stereogram_form.h"
#include "app/window_language.h"
#include "geometry/input_check.h"

namespace kyrenite {

OrientationControls::OrientationControls(StereogramForm& window)
    : QObject(&window), window_(window) {
  // A text box being edited keeps these keys for its own undo.
  auto* undo = new QShortcut(QKeySequence::Undo, &window);
  auto* redo = new QShortcut(QKeySequence::Redo, &window);
  connect(undo, &QShortcut::activated, this, [this] { on_step(true); });
  connect(redo, &QShortcut::activated, this, [this] { on_step(false); });
  QPushButton* reset = window.ui().向きリセット;
  const auto name_reset = [this, reset] {
    reset->setToolTip(
        tr("最後に入力した、または「計算」で描いた向きに戻し、面内の回転をなくします"));
  };
  name_reset();
  connect(&window, &StereogramForm::retranslated, this, name_reset);
  connect(reset, &QPushButton::clicked, this, [this] { on_reset(); });
}

void OrientationControls::on_step(bool back) {
  WindowState& s = window_.state();
  if (!s.computed()) return;
  const auto target = back ? s.history.undo(s.orientation()) : s.history.redo(s.orientation());
  // No target means there is no step in that direction.
  if (!target) return;
  window_.shown_direction().show_orientation(*target);
}

void OrientationControls::on_reset() {
  WindowState& s = window_.state();
  if (!s.computed()) return;
  // The direction last typed or drawn, where the holder reads zero.
  const ViewOrientation reset = s.home;
  // The home direction is checked on a copy of the inputs, so a failing check leaves the state and
  // history untouched and only shows the problem.
  ProjectionInputs trial = s.inputs;
  trial.direction = reset.at.direction;
  if (const auto problem = check_inputs(trial)) {
    window_.show_problem(*problem);
    return;
  }
  // Recorded before showing, so undo returns to the orientation left by the reset.
  s.history.record(s.orientation());
  window_.shown_direction().show_orientation(reset);
}

}  // namespace kyrenite
