#include "app/rotation_controls.h"

#include <QKeyEvent>
#include <QPushButton>

#include "app/canvas_widget.h"
#include "app/form1stereo.h"

namespace kyrenite {
namespace {

struct TiltControl {
  QPushButton* Controls::*button;
  Qt::Key key;
  Tilt tilt;
};

constexpr TiltControl kTiltControls[] = {
    {&Controls::左回転, Qt::Key_Left, Tilt::left},
    {&Controls::右回転, Qt::Key_Right, Tilt::right},
    {&Controls::下回転, Qt::Key_Down, Tilt::down},
    {&Controls::上回転, Qt::Key_Up, Tilt::up},
};

const QString kZeroIndices = QStringLiteral(
    "この向きには回せません：回転後の指数を 0.01 単位に丸めるとすべて 0 になります");

}  // namespace

RotationControls::RotationControls(Form1Stereo& window)
    : QObject(&window), window_(window), canvas_(&window.canvas()) {
  for (const TiltControl& control : kTiltControls) {
    connect(window.ui().*control.button, &QPushButton::clicked, this,
            [this, &control] { on_tilt(control.tilt); });
  }
  // The canvas takes the keyboard when clicked or tabbed to, so the arrows can tilt the view.
  canvas_->setFocusPolicy(Qt::StrongFocus);
  canvas_->installEventFilter(this);
}

bool RotationControls::eventFilter(QObject* watched, QEvent* event) {
  if (watched == canvas_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    for (const TiltControl& control : kTiltControls) {
      if (key->key() == control.key && key->modifiers() == Qt::NoModifier) {
        on_tilt(control.tilt);
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

void RotationControls::on_tilt(Tilt tilt) {
  WindowState& s = window_.state();
  if (!s.computed()) return;
  const TiltOutcome outcome = tilt_view(s.inputs, s.last->frame, tilt);
  if (!outcome.done()) {
    window_.show_message(outcome.problem ? QString::fromStdString(outcome.problem->message_ja)
                                         : kZeroIndices);
    return;
  }
  s.inputs.direction = outcome.direction;
  s.inputs.turn = outcome.turn;
  window_.recompute();
  const Controls& ui = window_.ui();
  Form1Stereo::write_box(ui.h, s.inputs.direction.x);
  Form1Stereo::write_box(ui.k, s.inputs.direction.y);
  Form1Stereo::write_box(ui.l, s.inputs.direction.z);
  window_.update_hex_display();
  window_.clear_message();
  canvas_->update();
}

}  // namespace kyrenite
