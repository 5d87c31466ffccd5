#include "app/printer_controls.h"

#include <QPushButton>

#include "app/stereogram_form.h"
#include "app/stepper.h"

namespace kyrenite {
PrinterControls::PrinterControls(StereogramForm& window) : QObject(&window), window_(window) {
  const Controls& ui = window.ui();
  connect(ui.印刷設定, &QPushButton::clicked, this, [this] {
    window_.ui().プリンター設定->show();
    StereogramForm::write_box(window_.ui().フォントサイズ, window_.state().printer.font_size);
  });
  connect(ui.プリンターOK, &QPushButton::clicked, this,
          [this] { window_.ui().プリンター設定->hide(); });

  PrinterSettings& s = window.state().printer;
  const struct {
    Stepper* bar;
    QLineEdit* box;
    double* field;
  } doubles[] = {{ui.Limit_r_HScroll1, ui.Limit_rText1, &s.limit_r},
                 {ui.pr_cnt_xHScroll1, ui.pr_cnt_xText1, &s.centre_x},
                 {ui.pr_cnt_yVScroll12, ui.pr_cnt_yText1, &s.centre_y}};
  for (const auto& setting : doubles) {
    connect(setting.bar, &Stepper::position_changed, this, [setting](int value) {
      *setting.field = value;
      StereogramForm::write_box(setting.box, value);
    });
  }
  connect(ui.プリンタフォント変更, &Stepper::position_changed, this, [this](int value) {
    window_.state().printer.font_size = value;
    StereogramForm::write_box(window_.ui().フォントサイズ, value);
  });
}

}  // namespace kyrenite
