/*
 * Keeps the printer settings frame プリンター設定 in step with the state's printer settings, in both
 * directions. write_printer_to_controls pushes the settings into the four bars and boxes.
 * PrinterControls connects each bar back to its setting, adds unit labels and a Cancel button
 * placed in twips through the window's scale, and takes a copy of the settings each time the frame
 * opens. OK only hides the frame and keeps whatever the bars changed. Cancel restores the copy and
 * rewrites the controls from it.
 */
#include "app/printer_controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "app/stepper.h"
#include "app/stereogram_form.h"

namespace kyrenite {
namespace {

// The units beside the frame's values, and its Cancel above OK; in twips inside the frame.
struct UnitLabel {
  const char* name;
  const char* text;
  double left, top, width, height;
};

// Positions are in twips relative to the frame; scale.rect converts them to pixels when the labels
// are made.
constexpr UnitLabel kUnits[] = {
    {"Limit_r単位", "twip", 2820, 240, 420, 255},
    {"pr_cnt_x単位", "twip", 2800, 1680, 420, 255},
    {"pr_cnt_y単位", "twip", 3300, 2040, 540, 240},
    {"フォントサイズ単位", "pt", 1110, 2280, 300, 255},
};

constexpr double kCancelLeft = 1440, kCancelTop = 1995, kCancelWidth = 855, kCancelHeight = 270;

}  // namespace

void write_printer_to_controls(const Controls& ui, const PrinterSettings& printer) {
  const struct {
    QLineEdit* box;
    Stepper* bar;
    double value;
  } settings[] = {{ui.Limit_rText1, ui.Limit_r_HScroll1, printer.limit_r},
                  {ui.pr_cnt_xText1, ui.pr_cnt_xHScroll1, printer.centre_x},
                  {ui.pr_cnt_yText1, ui.pr_cnt_yVScroll12, printer.centre_y},
                  {ui.フォントサイズ, ui.プリンタフォント変更, double(printer.font_size)}};
  // The box shows the exact value, while the bar only gets its clamped whole position. For
  // example, 5000 on a bar ranging 0…4000 puts the bar at 4000 and the box at 5000.
  for (const auto& setting : settings) {
    // The bars hold whole positions in their ranges; the settings keep their exact values.
    const QSignalBlocker quiet(setting.bar);
    // A bar's top value may exceed its bottom value, as a vertical bar's can, so the two ends are
    // ordered before clamping.
    const auto [low, high] = std::minmax({setting.bar->top_value(), setting.bar->bottom_value()});
    const double within = std::clamp(setting.value, double(low), double(high));
    // The cast truncates toward zero, so 12.7 puts the bar at 12.
    setting.bar->set_position(static_cast<int>(within));
    StereogramForm::write_box(setting.box, setting.value);
  }
}

PrinterControls::PrinterControls(StereogramForm& window) : QObject(&window), window_(window) {
  const Controls& ui = window.ui();
  connect(ui.印刷設定, &QPushButton::clicked, this, [this] {
    // Taken each time the frame opens, so Cancel goes back to the settings as they were at this
    // opening, not at the first.
    opened_with_ = window_.state().printer;
    window_.ui().プリンター設定->show();
    StereogramForm::write_box(window_.ui().フォントサイズ, window_.state().printer.font_size);
  });
  connect(ui.プリンターOK, &QPushButton::clicked, this,
          [this] { window_.ui().プリンター設定->hide(); });
  add_units_and_cancel();

  // The handlers keep pointers to these fields of the window state and store each new bar position
  // in its field as a whole number.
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
  // The font size is handled apart from the three double fields and gets the bar's integer
  // directly.
  connect(ui.プリンタフォント変更, &Stepper::position_changed, this, [this](int value) {
    window_.state().printer.font_size = value;
    StereogramForm::write_box(window_.ui().フォントサイズ, value);
  });
}

void PrinterControls::add_units_and_cancel() {
  QWidget* frame = window_.ui().プリンター設定;
  const TwipsScale& scale = window_.scale();
  for (const UnitLabel& unit : kUnits) {
    auto* label = new QLabel(QString::fromUtf8(unit.text), frame);
    label->setObjectName(QString::fromUtf8(unit.name));
    label->setGeometry(scale.rect(unit.left, unit.top, unit.width, unit.height));
  }
  // The Cancel button is made in code and parented to the frame, so it shows and hides with the
  // frame.
  cancel_ = new QPushButton(frame);
  cancel_->setObjectName(QStringLiteral("プリンター取消"));
  cancel_->setGeometry(scale.rect(kCancelLeft, kCancelTop, kCancelWidth, kCancelHeight));
  name_cancel();
  // The text is set again on each retranslation so that the button follows the window's language.
  connect(&window_, &StereogramForm::retranslated, this, [this] { name_cancel(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { on_cancel(); });
}

void PrinterControls::name_cancel() {
  cancel_->setText(tr("取消"));
  cancel_->setToolTip(tr("開いたときの設定に戻して閉じます"));
}

void PrinterControls::on_cancel() {
  // The state is restored first, then the controls are rewritten from it with their signals
  // blocked, so the restored values are not overwritten by bar handlers.
  window_.state().printer = opened_with_;
  write_printer_to_controls(window_.ui(), window_.held_state().printer);
  window_.ui().プリンター設定->hide();
}

}  // namespace kyrenite
