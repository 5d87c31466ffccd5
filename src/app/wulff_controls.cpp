#include "app/wulff_controls.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/canvas_widget.h"
#include "app/form1stereo.h"
#include "app/stepper.h"
#include "wulffnet/style_stepper.h"

namespace kyrenite {
WulffControls::WulffControls(Form1Stereo& window) : QObject(&window), window_(window) {
  const Controls& ui = window.ui();
  connect(ui.ウルフネット, &QPushButton::clicked, this, [this] { on_switch_click(); });
  connect(ui.ウルフネット設定, &QPushButton::clicked, this,
          [this] { window_.ui().ウルフネット制御->show(); });
  connect(ui.ウルフOK, &QPushButton::clicked, this, [this] { on_ok_click(); });
  for (int i = 0; i < 8; ++i) {
    connect(ui.style_steppers[i], &Stepper::position_changed, this,
            [this, i](int position) { on_style_step(i + 4, position); });
  }
}

void WulffControls::on_switch_click() {
  WindowState& s = window_.state();
  QPushButton* button = window_.ui().ウルフネット;
  QPushButton* settings = window_.ui().ウルフネット設定;
  if (!s.net.on) {
    s.net.on = true;
    button->setText("ウルフネット表示");
    settings->show();
    if (s.computed()) {
      window_.recompute();
    } else {
      window_.draw_net_alone();
    }
    return;
  }
  s.net.on = false;
  button->setText("ウルフネット非表示");
  settings->hide();
  window_.canvas_list().Cls();
  window_.canvas().update();
  if (s.computed()) window_.recompute();
}

void WulffControls::on_ok_click() {
  window_.ui().ウルフネット制御->hide();
  if (window_.state().computed()) {
    window_.recompute();
  } else {
    window_.draw_net_alone();
  }
}

void WulffControls::on_style_step(int stepper, int position) {
  WindowState& s = window_.state();
  const std::string text =
      step_net_style(s.net.style, stepper, position, s.style_memory[stepper - 4]);
  window_.ui().style_boxes[stepper - 4]->setText(QString::fromStdString(text));
}

}  // namespace kyrenite
