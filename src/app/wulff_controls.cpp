#include "app/wulff_controls.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/canvas_widget.h"
#include "app/form1stereo.h"
#include "app/stepper.h"
#include "wulffnet/style_stepper.h"
#include "wulffnet/wulff_net.h"

namespace kyrenite {
namespace {

struct StyleStepper {
  int number;  // VScroll4 .. VScroll11
  const char* box;
};

constexpr StyleStepper kStyleSteppers[] = {
    {4, "太線間隔"}, {5, "細線間隔"}, {6, "太線色"},     {7, "細線色"},
    {8, "太線太さ"}, {9, "細線太さ"}, {10, "太線タイプ"}, {11, "細線タイプ"},
};

}  // namespace

WulffControls::WulffControls(Form1Stereo& window) : QObject(&window), window_(window) {
  connect(window.control<QPushButton>("ウルフネット"), &QPushButton::clicked, this,
          [this] { on_switch_click(); });
  connect(window.control<QPushButton>("ウルフネット設定"), &QPushButton::clicked, this,
          [this] { window_.control<QWidget>("ウルフネット制御")->show(); });
  connect(window.control<QPushButton>("ウルフOK"), &QPushButton::clicked, this,
          [this] { on_ok_click(); });
  for (const StyleStepper& stepper : kStyleSteppers) {
    const QString name = QString("VScroll%1").arg(stepper.number);
    connect(window.findChild<Stepper*>(name), &Stepper::position_changed, this,
            [this, &stepper](int position) { on_style_step(stepper.number, position); });
  }
}

void WulffControls::on_switch_click() {
  State& s = window_.state();
  s.out_mode = "ds";
  auto* button = window_.control<QPushButton>("ウルフネット");
  auto* settings = window_.control<QWidget>("ウルフネット設定");
  if (s.wulff_on == 0) {
    s.wulff_on = 1;
    button->setText("ウルフネット表示");
    settings->show();
    if (s.fincalc == 1) {
      window_.recompute();
    } else {
      draw_net_alone();
    }
    return;
  }
  s.wulff_on = 0;
  button->setText("ウルフネット非表示");
  settings->hide();
  window_.devices().canvas->Cls();
  window_.canvas().update();
  if (s.fincalc == 1) window_.recompute();
}

void WulffControls::on_ok_click() {
  window_.control<QWidget>("ウルフネット制御")->hide();
  if (window_.state().fincalc == 1) {
    window_.recompute();
  } else {
    draw_net_alone();
  }
}

void WulffControls::on_style_step(int stepper, int position) {
  const std::string text = step_net_style(window_.state(), stepper, position);
  for (const StyleStepper& s : kStyleSteppers) {
    if (s.number == stepper) window_.control<QLineEdit>(s.box)->setText(QString::fromStdString(text));
  }
}

void WulffControls::draw_net_alone() {
  draw_wulff_net(window_.state(), window_.devices());
  window_.canvas().update();
}

}  // namespace kyrenite
