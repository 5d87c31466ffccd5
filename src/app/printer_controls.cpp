#include "app/printer_controls.h"

#include <QPushButton>

#include "app/form1stereo.h"
#include "app/stepper.h"

namespace kyrenite {
PrinterControls::PrinterControls(Form1Stereo& window) : QObject(&window), window_(window) {
  connect(window.control<QPushButton>("印刷設定"), &QPushButton::clicked, this, [this] {
    window_.control<QWidget>("プリンター設定")->show();
    window_.write_box("フォントサイズ", window_.state().pr_font_size);
  });
  connect(window.control<QPushButton>("プリンターOK"), &QPushButton::clicked, this,
          [this] { window_.control<QWidget>("プリンター設定")->hide(); });

  State& s = window.state();
  const struct {
    const char* bar;
    const char* box;
    double* field;
  } doubles[] = {{"Limit_r_HScroll1", "Limit_rText1", &s.limit_r},
                 {"pr_cnt_xHScroll1", "pr_cnt_xText1", &s.pr_cnt_x},
                 {"pr_cnt_yVScroll12", "pr_cnt_yText1", &s.pr_cnt_y}};
  for (const auto& setting : doubles) {
    connect(window.control<Stepper>(setting.bar), &Stepper::position_changed, this,
            [this, setting](int value) {
              *setting.field = value;
              window_.write_box(setting.box, value);
            });
  }
  connect(window.control<Stepper>("プリンタフォント変更"), &Stepper::position_changed, this,
          [this](int value) {
            window_.state().pr_font_size = value;
            window_.write_box("フォントサイズ", value);
          });
}

}  // namespace kyrenite
