/*
 * Shows the view's orientation as Bunge Euler angles in a label at the menu bar's corner and opens
 * the dialog that sets it. The label stays hidden until the main screen opens, its tooltip follows
 * the language, and its text is rewritten after each recompute that leaves a computed state.
 * on_open seeds the dialog from the current inputs; on_entered turns the entered matrix into a
 * view for the same incident direction, records the orientation left and hands the view to
 * shown_direction.
 */
#include "app/euler_controls.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "app/orientation_dialog.h"
#include "app/shown_direction.h"
#include "app/stereogram_form.h"
#include "app/window_action.h"
#include "geometry/euler_orientation.h"
#include "geometry/view_orientation.h"
#include "render/orientation_report.h"

namespace kyrenite {

EulerControls::EulerControls(StereogramForm& window) : QObject(&window), window_(window) {
  readout_ = new QLabel(&window);
  readout_->setObjectName("orientation_readout");
  // Hidden until place_readout puts it in the menu bar's corner.
  readout_->hide();
  name_readout();
  connect(&window, &StereogramForm::retranslated, this, [this] { name_readout(); });
  connect(&window, &StereogramForm::recomputed, this, [this] { show_readout(); });
  connect(&window, &StereogramForm::main_screen_opening, this, [this] { place_readout(); });
  auto* action = add_window_action(window, "orientation_action", QKeySequence(Qt::CTRL | Qt::Key_E),
                                   [] { return tr("向き（オイラー角）…"); });
  connect(action, &QAction::triggered, this, [this] { on_open(); });
}

// Beside the menus the readout moves none of the window's laid-out controls.
void EulerControls::place_readout() {
  auto* main = qobject_cast<QMainWindow*>(window_.window());
  // Outside a QMainWindow there is no menu bar, so the readout stays hidden.
  if (main == nullptr) return;
  // The menu bar lays its corner out once, by the size the readout asks for then: room for the
  // widest angles, so later values are never clipped.
  readout_->setMinimumWidth(readout_->fontMetrics().horizontalAdvance(
                                QString::fromUtf8("φ1 Φ φ2 = 359.99° 180.00° 359.99°")) +
                            readout_->fontMetrics().averageCharWidth());
  main->menuBar()->setCornerWidget(readout_, Qt::TopRightCorner);
  readout_->show();
}

void EulerControls::name_readout() {
  readout_->setToolTip(
      tr("Bunge のオイラー角 φ1 Φ φ2（度）。受動: 結晶の座標 = g · 試料の座標。"
         "試料: X 右、Y 上、Z 手前。結晶: x ∥ a、z ∥ c*（六方晶も）"));
}

void EulerControls::show_readout() {
  const WindowState& s = window_.held_state();
  // Without a computed state the last text stays.
  if (!s.computed()) return;
  const EulerAngles e = euler_from_matrix(view_orientation(s.last->frame));
  readout_->setText(QString::fromUtf8("φ1 Φ φ2 = %1° %2° %3°")
                        .arg(e.phi1, 0, 'f', 2)
                        .arg(e.Phi, 0, 'f', 2)
                        .arg(e.phi2, 0, 'f', 2));
}

void EulerControls::on_open() {
  const ProjectionInputs* inputs = window_.usable_inputs();
  // With unusable inputs no dialog opens.
  if (!inputs) return;
  const ViewFrame frame = build_view_frame(*inputs);
  auto* dialog = new OrientationDialog(&window_, view_orientation(frame),
                                       QString::fromStdString(orientation_text(frame)));
  // The dialog deletes itself when closed, so no pointer to it is kept.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &OrientationDialog::entered, this, [this](const Mat33& g) { on_entered(g); });
  dialog->open();
}

void EulerControls::on_entered(const Mat33& g) {
  // The inputs are checked again when the angles arrive, before the view is built.
  if (!window_.usable_inputs()) return;
  WindowState& s = window_.state();
  const auto view = view_for_orientation(build_view_frame(s.inputs).incident(), g);
  // A matrix that gives no view for the incident direction changes nothing.
  if (!view) return;
  // The orientation left is recorded only when there is one computed to return to.
  if (s.computed()) s.history.record(s.orientation());
  window_.shown_direction().show_orientation(
      {*view, true, std::nullopt});  // the holder reads as before
}

}  // namespace kyrenite
