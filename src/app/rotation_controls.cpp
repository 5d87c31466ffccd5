#include "app/rotation_controls.h"

#include <QKeyEvent>
#include <QPushButton>

#include "app/canvas_widget.h"
#include "app/form1stereo.h"
#include "geometry/input_check.h"

namespace kyrenite {
namespace {

struct TiltControl {
  const char* button;
  Qt::Key key;
  Tilt tilt;
};

constexpr TiltControl kTiltControls[] = {
    {"左回転", Qt::Key_Left, Tilt::left},
    {"右回転", Qt::Key_Right, Tilt::right},
    {"下回転", Qt::Key_Down, Tilt::down},
    {"上回転", Qt::Key_Up, Tilt::up},
};

const QString kZeroIndices = QStringLiteral(
    "この向きには回せません：回転後の指数を 0.01 単位に丸めるとすべて 0 になります");

}  // namespace

RotationControls::RotationControls(Form1Stereo& window)
    : QObject(&window), window_(window), canvas_(&window.canvas()) {
  for (const TiltControl& control : kTiltControls) {
    connect(window.control<QPushButton>(control.button), &QPushButton::clicked, this,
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
  State& s = window_.state();
  switch (tilt_view(s, window_.devices(), tilt)) {
    case TiltResult::not_computed:
      return;
    case TiltResult::zero_indices:
      window_.show_message(kZeroIndices);
      return;
    case TiltResult::invalid_inputs: {
      const auto problem = check_inputs(s);
      window_.show_message(problem ? QString::fromStdString(problem->message_ja) : kZeroIndices);
      return;
    }
    case TiltResult::done:
      break;
  }
  window_.write_box("h", s.ht);
  window_.write_box("k", s.kt);
  window_.write_box("l", s.lt);
  window_.update_hex_display();
  window_.clear_message();
  canvas_->update();
}

}  // namespace kyrenite
