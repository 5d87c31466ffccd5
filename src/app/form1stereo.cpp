/*
 * Builds the stereogram form from named child widgets and runs its opening phase, followed by the
 * main screen. The constructor calls build, connect_handlers and start_up in that order: widgets
 * are created and named first, then wired, then given their starting values, and most later code
 * finds them by name through control<T>. start_up shows only the opening picture at a fixed size,
 * fills state_ with defaults and starts a one-second timer; its timeout calls show_main_screen,
 * which lifts the size lock and shows the controls. recompute checks state_, then draws into both
 * the canvas list and the form's own window_list_ through devices_.
 */
#include "app/form1stereo.h"
#include "model/canvas_geometry.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/canvas_widget.h"
#include "app/controllers.h"
#include "app/control_layout.h"
#include "app/opening_picture.h"
#include "app/stepper.h"
#include "geometry/input_check.h"
#include "model/text_rules.h"
#include "projection/pipeline.h"
#include "render/qt_text_metrics.h"

namespace kyrenite {
namespace {

// Window sizes in twips, converted to pixels by scale_ in inner_size: the opening pair is used
// while the timer runs, the main pair afterwards.
constexpr double kOpeningWidth = 8295;
constexpr double kOpeningHeight = 4335;
constexpr double kMainWidth = 10275;
constexpr double kMainHeight = 12115;

// Hidden during the opening phase, shown with the main screen.
// clang-format off
constexpr std::initializer_list<const char*> kMainScreenControls = {
    "格子定数", "格子定数a", "a", "格子定数b", "b", "格子定数c", "c", "格子軸間角",
    "格子軸間角alpha", "alpha", "格子軸間角beta", "beta", "格子軸間角gammma", "gamma",
    "Frame1", "入射", "Frame2", "投影", "投影方位", "h", "k", "l", "VScroll1", "VScroll2",
    "VScroll3", "Label1", "Map径", "計算", "印刷", "印刷設定", "Command1", "Command2", "上回転",
    "下回転", "右回転", "左回転", "投影方位h", "投影方位k", "投影方位l"};
// clang-format on

}  // namespace

// window_list_ is built from *metrics_, so metrics_ must already exist when it is initialised;
// scale_ is taken from the primary screen once, at construction.
Form1Stereo::Form1Stereo(QWidget* parent)
    : QWidget(parent),
      scale_(TwipsScale::of_primary_screen()),
      metrics_(std::make_unique<QtTextMetrics>()),
      window_list_(kMainWidth, kMainHeight, *metrics_) {
  // The order matters: connect_handlers and start_up look up widgets that only build creates, and
  // start_up starts the timer whose handler connect_handlers has already attached.
  build();
  connect_handlers();
  start_up();
}

Form1Stereo::~Form1Stereo() = default;

DisplayList& Form1Stereo::canvas_list() { return canvas_->list(); }

void Form1Stereo::build() {
  setObjectName("Form1Stereo");
  setWindowTitle("Kyrenite");
  QFont window_font = font();
  window_font.setPointSizeF(9);
  setFont(window_font);

  // The canvas is placed at (480, 2400) twips inside the form and converted by the same scale as
  // every other control.
  canvas_ = new CanvasWidget(kCanvasWidth, kCanvasHeight, scale_, this);
  canvas_->setObjectName("PictureStereo");
  canvas_->setGeometry(scale_.rect(480, 2400, kCanvasWidth, kCanvasHeight));

  auto* opening = new QGroupBox(this);
  opening->setObjectName("OpeningFrame1");
  opening->setGeometry(scale_.rect(0, 0, kOpeningWidth, kOpeningHeight));
  auto* image = new QLabel(opening);
  image->setObjectName("Image1");
  image->setGeometry(scale_.rect(0, 0, 8172, 3828));
  image->setScaledContents(true);
  image->setPixmap(QPixmap::fromImage(make_opening_picture()));

  build_controls(*this, scale_);

  message_ = new QLabel(this);
  message_->setObjectName("入力エラー");
  message_->setGeometry(scale_.rect(480, 10770, kCanvasWidth, 330));
  message_->setStyleSheet("color: #c00000;");

  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");

  // The pop-up frames lie over the canvas; the opening frame over everything.
  control<QWidget>("ウルフネット制御")->raise();
  control<QWidget>("プリンター設定")->raise();
  opening->raise();

  // Both lists measure text with the same metrics; devices_ passes them to calc_and_draw, which
  // draws into the canvas and into the form itself.
  canvas_->list().set_metrics(*metrics_);
  devices_.canvas = &canvas_->list();
  devices_.window = &window_list_;
}

void Form1Stereo::connect_handlers() {
  connect(control<QPushButton>("計算"), &QPushButton::clicked, this, [this] { on_計算_click(); });
  // Command1 closes the form and ends the application.
  connect(control<QPushButton>("Command1"), &QPushButton::clicked, this, [this] {
    close();
    QCoreApplication::quit();
  });
  connect(timer_, &QTimer::timeout, this, [this] {
    // Stopping first makes the timeout fire only once, so the main screen is set up a single time.
    timer_->stop();
    show_main_screen();
  });
  connect_parameter_entry();
  attach_controllers(*this);
}

void Form1Stereo::set_visible(std::initializer_list<const char*> names, bool visible) {
  for (const char* name : names) control<QWidget>(name)->setVisible(visible);
}

QSize Form1Stereo::inner_size(double width_twips, double height_twips) const {
  // Sizes are given for the whole window; take off what the frame adds, once it has one.
  const QSize frame = frameGeometry().size() - geometry().size();
  return {scale_.px(width_twips) - frame.width(), scale_.px(height_twips) - frame.height()};
}

void Form1Stereo::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The timer is active only during the opening phase, so the fixed opening size is applied again
  // with the real frame taken off.
  if (timer_->isActive()) setFixedSize(inner_size(kOpeningWidth, kOpeningHeight));
}

void Form1Stereo::start_up() {
  control<QWidget>("OpeningFrame1")->move(0, 0);
  control<QWidget>("Image1")->move(0, 0);
  // The main controls and the extra boxes and frames all start hidden, leaving only the opening
  // frame visible.
  set_visible(kMainScreenControls, false);
  set_visible(
      {"jhex", "hhex", "khex", "lhex", "投影方位jhex", "投影方位hhex", "投影方位khex",
       "投影方位lhex", "回転指定Frame", "ウルフネット", "ウルフネット制御", "ウルフネット設定"},
      false);

  // This reads the current positions of steppers VScroll4 to VScroll11 and fills the Wulff line
  // boxes, so it relies on build_controls having made them.
  start_wulff_defaults();

  set_visible({"プリンター設定", "PictureStereo"}, false);
  // The fixed size locks the opening window; show_main_screen undoes it by resetting the minimum
  // and maximum sizes.
  setFixedSize(inner_size(kOpeningWidth, kOpeningHeight));
  state_.out_mode = "ds";

  // The defaults are three lengths of 1 with angles of 90°, and ht = 1, kt = 0, lt = 0.
  state_.at = state_.bt = state_.ct = 1;
  state_.alphat = state_.betat = state_.gammat = 90;
  state_.ht = 1;
  state_.kt = 0;
  state_.lt = 0;
  state_.MapD = 20;
  state_.skr = 3;
  state_.skr1 = 3;
  state_.fincalc = 0;
  state_.LastVs1 = state_.LastVs2 = state_.LastVs3 = 0;
  state_.Coss = 1;
  state_.Sins = 0;
  state_.fMouseDown = 0;

  start_printer_defaults();

  state_.ds_font_size = 7;
  // The box and its stepper get the same value of 7, and both stay hidden until the main screen
  // appears.
  write_box("画面指数サイズ", state_.ds_font_size);
  control<Stepper>("画面フォント変更")->set_position(state_.ds_font_size);
  set_visible({"画面指数サイズ", "画面フォント変更", "指数のサイズ"}, false);

  // The boxes hold "10" and "2", filled by start_wulff_defaults, so these read back 10 and 2.
  state_.thick_interval = static_cast<int>(box_number("太線間隔"));
  state_.thin_interval = static_cast<int>(box_number("細線間隔"));

  // The main screen follows the opening picture after 1000 ms.
  timer_->start(1000);
}

void Form1Stereo::start_wulff_defaults() {
  // The pointers are in stepper order: i = 0 pairs VScroll4 with last_vs4, and i = 7 pairs
  // VScroll11 with last_vs11.
  int* memories[] = {&state_.last_vs4, &state_.last_vs5, &state_.last_vs6,  &state_.last_vs7,
                     &state_.last_vs8, &state_.last_vs9, &state_.last_vs10, &state_.last_vs11};
  for (int i = 0; i < 8; ++i) {
    const QString name = QString("VScroll%1").arg(i + 4);
    *memories[i] = findChild<Stepper*>(name)->position();
  }
  // Each box is filled first and then read back through box_number, so the state holds exactly the
  // number that the box shows.
  control<QLineEdit>("太線間隔")->setText("10");
  state_.thick_interval = static_cast<int>(box_number("太線間隔"));
  state_.thick_color = 0;
  control<QLineEdit>("太線太さ")->setText("3");
  state_.thick_width = static_cast<int>(box_number("太線太さ"));
  state_.thick_style = 0;
  control<QLineEdit>("細線間隔")->setText("2");
  state_.thin_interval = static_cast<int>(box_number("細線間隔"));
  state_.thin_color = 0;
  control<QLineEdit>("細線太さ")->setText("1");
  state_.thin_width = static_cast<int>(box_number("細線太さ"));
  state_.thin_style = 0;
  state_.wulff_on = 0;
}

void Form1Stereo::start_printer_defaults() {
  state_.limit_r = 15000;
  state_.pr_cnt_x = 5700;
  state_.pr_cnt_y = 7000;
  const struct {
    const char* box;
    const char* bar;
    double value;
  } settings[] = {{"Limit_rText1", "Limit_r_HScroll1", state_.limit_r},
                  {"pr_cnt_xText1", "pr_cnt_xHScroll1", state_.pr_cnt_x},
                  {"pr_cnt_yText1", "pr_cnt_yVScroll12", state_.pr_cnt_y}};
  for (const auto& setting : settings) {
    write_box(setting.box, setting.value);
    // Steppers take whole positions; the cast truncates, and the defaults 15000, 5700 and 7000 are
    // already whole.
    control<Stepper>(setting.bar)->set_position(static_cast<int>(setting.value));
  }
  state_.pr_font_size = 5;
  write_box("フォントサイズ", state_.pr_font_size);
  control<Stepper>("プリンタフォント変更")->set_position(state_.pr_font_size);
}

void Form1Stereo::show_main_screen() {
  timer_->stop();
  // Without this reset, the fixed size set in start_up would clamp the resize below to the opening
  // size.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  set_visible({"Image1", "OpeningFrame1"}, false);
  set_visible(kMainScreenControls, true);
  // The Wulff net frames stay hidden here; recompute shows "ウルフネット" once a drawing succeeds.
  set_visible({"ウルフネット", "ウルフネット制御"}, false);
  set_visible(
      {"回転指定Frame", "PictureStereo", "画面指数サイズ", "画面フォント変更", "指数のサイズ"},
      true);
  resize(inner_size(kMainWidth, kMainHeight));
  move(0, 0);
}

bool Form1Stereo::recompute() {
  // On a problem the Japanese message is shown and false is returned; nothing is redrawn, so the
  // old drawing stays.
  if (const auto problem = check_inputs(state_)) {
    show_message(QString::fromStdString(problem->message_ja));
    return false;
  }
  control<QWidget>("ウルフネット")->show();
  clear_message();
  calc_and_draw(state_, devices_);
  // Both updates are needed: the canvas repaints its own list, while update() repaints
  // window_list_ through paintEvent.
  canvas_->update();
  update();
  return true;
}

void Form1Stereo::on_計算_click() {
  // The result is ignored: the h, k and l boxes are rewritten from state_ even when the check
  // fails, in number_to_text form.
  recompute();
  write_box("h", state_.ht);
  write_box("k", state_.kt);
  write_box("l", state_.lt);
}

void Form1Stereo::show_message(const QString& text) { message_->setText(text); }

void Form1Stereo::clear_message() { message_->clear(); }

void Form1Stereo::write_box(const char* name, double value) {
  // Numbers pass through number_to_text here and text_to_number in box_number, so a value written
  // and read back should be unchanged.
  control<QLineEdit>(name)->setText(QString::fromStdString(number_to_text(value)));
}

double Form1Stereo::box_number(const char* name) const {
  return text_to_number(control<QLineEdit>(name)->text().toStdString());
}

void Form1Stereo::paintEvent(QPaintEvent*) {
  // The form paints nothing of its own until a calculation has put items into window_list_.
  if (!window_list_.items().empty()) paint_display_list(*this, window_list_, scale_, false);
}

}  // namespace kyrenite
