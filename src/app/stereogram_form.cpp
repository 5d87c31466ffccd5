/*
 * Builds the form's widgets from twip geometry, holds the shared WindowState, and runs the opening
 * phase. start_up hides the main controls, fixes the window to the opening size and starts a
 * one-second timer whose timeout calls show_main_screen. show_main_screen swaps the visible
 * controls, sizes the window and emits main_screen_shown. Controllers attached in connect_handlers
 * reach the state through state(), which confirms typed entries first. recompute checks the
 * inputs, runs calc_and_draw into the canvas list and reports through the message line, whose text
 * is kept as a function so retranslate can write it again.
 */
#include "app/stereogram_form.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/canvas_widget.h"
#include "app/caption_fit.h"
#include "app/control_layout.h"
#include "app/controllers.h"
#include "app/crystal_controls.h"
#include "app/opening_picture.h"
#include "app/parameter_entry.h"
#include "app/printer_controls.h"
#include "app/shown_direction.h"
#include "app/stepper.h"
#include "app/tools_dock.h"
#include "app/window_action.h"
#include "app/window_language.h"
#include "model/constants.h"
#include "model/text_rules.h"
#include "render/qt_text_metrics.h"
#include "scene/pipeline.h"
#include "wulffnet/schmidt_net.h"

namespace kyrenite {
namespace {

// The opening picture's window size, in twips like every other geometry here.
constexpr double kOpeningWidth = 8295;
constexpr double kOpeningHeight = 4335;
constexpr double kMainWidth = kWindowWidth;
constexpr double kMainHeight = kWindowHeight;

// Hidden during the opening phase, shown with the main screen.
// clang-format off
constexpr std::initializer_list<const char*> kMainScreenControls = {
    "格子定数", "格子定数a", "a", "格子定数b", "b", "格子定数c", "c", "格子軸間角",
    "格子軸間角alpha", "alpha", "格子軸間角beta", "beta", "格子軸間角gammma", "gamma",
    "Frame1", "入射", "Frame2", "投影", "投影方位", "h", "k", "l", "VScroll1", "VScroll2",
    "VScroll3", "Label1", "Map径", "計算", "印刷", "印刷設定", "Command1", "Command2", "上回転",
    "下回転", "右回転", "左回転", "投影方位h", "投影方位k", "投影方位l", "投影法Frame", "半球Frame",
    "開く", "空間群ラベル", "空間群", "消滅則", "結晶", "ラベル整理", "上線表記", "向きリセット"};
// clang-format on

}  // namespace

// Order matters: connect_handlers attaches the controllers that build created controls for, and
// start_up then sets their defaults.
StereogramForm::StereogramForm(QWidget* parent)
    : QWidget(parent),
      scale_(TwipsScale::of_primary_screen()),
      metrics_(std::make_unique<QtTextMetrics>()) {
  build();
  connect_handlers();
  start_up();
}

StereogramForm::~StereogramForm() = default;

DisplayList& StereogramForm::canvas_list() { return canvas_->list(); }

// state() confirms pending typed values, so readers never see a stale value.
WindowState& StereogramForm::state() {
  // None while the window is being built, before its controllers are attached.
  if (attached_.entry) attached_.entry->confirm_entries();
  return state_;
}

// The four-index refusal is checked before check_inputs, and each failure shows its problem and
// returns null.
const ProjectionInputs* StereogramForm::usable_inputs() {
  const ProjectionInputs& inputs = state().inputs;
  // The four-index row would otherwise be drawn as the direction it replaced.
  if (const auto& refusal = entry().four_index_refusal()) {
    show_problem(*refusal);
    return nullptr;
  }
  if (const auto problem = check_inputs(inputs)) {
    show_problem(*problem);
    return nullptr;
  }
  return &inputs;
}

WindowState* StereogramForm::drawable_state() {
  // A picture must have been computed first; only then are the inputs checked.
  if (!state().computed() || !usable_inputs()) return nullptr;
  return &state_;
}

// Valid only after connect_handlers has attached the controllers.
ParameterEntry& StereogramForm::entry() { return *attached_.entry; }

const ParameterEntry& StereogramForm::entry() const { return *attached_.entry; }

ShownDirection& StereogramForm::shown_direction() { return *attached_.shown_direction; }

const ShownDirection& StereogramForm::shown_direction() const { return *attached_.shown_direction; }

void StereogramForm::build() {
  setObjectName("Form1Stereo");
  setWindowTitle("Kyrenite");
  QFont window_font = font();
  window_font.setPointSizeF(9);
  setFont(window_font);

  // Canvas geometry is given in twips and turned into pixels by scale_.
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
  // ui_ is filled by finding the controls just built, so it must follow build_controls.
  ui_ = find_controls(*this);

  message_ = new QLabel(this);
  message_->setObjectName("入力エラー");
  // Room for two lines, so that a long refusal wraps inside the window; the option row of
  // projection and hemisphere lies between it and the canvas, the measuring readout below it.
  message_->setGeometry(scale_.rect(480, 11110, kCanvasWidth, 500));
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message_->setWordWrap(true);
  message_->setStyleSheet("color: #c00000;");

  // The timer's running marks the opening phase; showing_opening reports it.
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer1");

  // The pop-up frames lie over the canvas; the opening frame over everything.
  ui_.ウルフネット制御->raise();
  ui_.プリンター設定->raise();
  opening->raise();

  // The canvas list measures its text with metrics_, which the form owns.
  canvas_->list().set_metrics(*metrics_);
  canvas_->set_hint(tr("「計算」を押すとステレオ投影図を描きます"));
  fit_captions(*this);
}

void StereogramForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) retranslate();
}

void StereogramForm::retranslate() {
  retranslate_controls(*this);
  // The hint is restored only while nothing has been computed, because recompute clears it.
  if (!state_.computed()) canvas_->set_hint(tr("「計算」を押すとステレオ投影図を描きます"));
  // The stored function is called again, so the message comes out in the new language.
  if (message_text_) message_->setText(message_text_());
  emit retranslated();
  // Captions are fitted after every text has changed, since their widths depend on the new text.
  fit_captions(*this);
}

void StereogramForm::connect_handlers() {
  connect(ui_.計算, &QPushButton::clicked, this, [this] { on_計算_click(); });
  connect(ui_.Command1, &QPushButton::clicked, this, [this] { quit(); });
  // The action's text is given as a function, so it can follow the language.
  QAction* quit_action =
      add_window_action(*this, "quit_action", QKeySequence::Quit, [] { return tr("終了"); });
  connect(quit_action, &QAction::triggered, this, [this] { quit(); });
  // The opening lasts until the first timeout; stopping the timer makes it fire once.
  connect(timer_, &QTimer::timeout, this, [this] {
    timer_->stop();
    show_main_screen();
  });
  tools_dock_ = new ToolsDock(this);
  // The dock stays hidden until whoever holds the window docks it.
  tools_dock_->hide();
  // Attached last, once the form's own handlers are connected.
  attach_controllers(*this, state_, attached_);
}

void StereogramForm::quit() {
  window()->close();
  QCoreApplication::quit();
}

void StereogramForm::set_visible(std::initializer_list<const char*> names, bool visible) {
  // Every name given must belong to an existing child, since the lookup result is used without a
  // check.
  for (const char* name : names) findChild<QWidget*>(QString::fromUtf8(name))->setVisible(visible);
}

QSize StereogramForm::inner_size(double width_twips, double height_twips) const {
  // Sizes are given for the whole window; take off what the frame adds, once it has one. A main
  // window holding this one adds its menu bar above the laid-out area, which keeps its size.
  const QWidget* top = window();
  // The frame size is the top window's outer size minus its inner size. It is zero before the
  // window has a frame, which is why showEvent sizes the window again.
  const QSize frame = top->frameGeometry().size() - top->geometry().size();
  // Example: if px gives 553 wide and the frame adds 16, the inner width is 537; a visible menu
  // bar's height is added back to the height.
  return {scale_.px(width_twips) - frame.width(),
          scale_.px(height_twips) - frame.height() + menu_height()};
}

int StereogramForm::menu_height() const {
  if (const auto* main = qobject_cast<const QMainWindow*>(window())) {
    const QWidget* menu = main->menuWidget();
    // A menu bar counts only when it would be visible; otherwise it adds nothing.
    if (menu && menu->isVisibleTo(main)) return menu->sizeHint().height();
  }
  return 0;
}

void StereogramForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Once shown, the real frame is known, so the opening size is fixed again with it taken off.
  if (timer_->isActive()) window()->setFixedSize(inner_size(kOpeningWidth, kOpeningHeight));
}

void StereogramForm::closeEvent(QCloseEvent* event) {
  // Emitted before the base handler, so listeners save while the state is still whole.
  emit closing();
  QWidget::closeEvent(event);
}

void StereogramForm::start_up() {
  findChild<QWidget*>("OpeningFrame1")->move(0, 0);
  findChild<QWidget*>("Image1")->move(0, 0);
  set_visible(kMainScreenControls, false);
  set_visible(
      {"jhex", "hhex", "khex", "lhex", "投影方位jhex", "投影方位hhex", "投影方位khex",
       "投影方位lhex", "回転指定Frame", "ウルフネット", "ウルフネット制御", "ウルフネット設定"},
      false);

  start_wulff_defaults();

  set_visible({"プリンター設定", "PictureStereo"}, false);
  // The opening window cannot be resized; show_main_screen lifts the limit.
  window()->setFixedSize(inner_size(kOpeningWidth, kOpeningHeight));

  ProjectionInputs& in = state_.inputs;
  in.cell = Cell{};
  in.direction = {1, 0, 0};
  in.map_diameter = 20;
  in.range = 3;
  in.diameter = 3;
  state_.last.reset();
  state_.index_memory = {0, 0, 0};
  in.turn = Turn{};
  state_.fMouseDown = false;

  start_printer_defaults();

  in.label_size = 7;
  write_box(ui_.画面指数サイズ, in.label_size);
  ui_.画面フォント変更->set_position(in.label_size);
  set_visible({"画面指数サイズ", "画面フォント変更", "指数のサイズ"}, false);

  // These read back the 10 and 2 that start_wulff_defaults wrote into the boxes.
  state_.net.style.thick_interval = static_cast<int>(box_number(ui_.style_boxes[0]));
  state_.net.style.thin_interval = static_cast<int>(box_number(ui_.style_boxes[1]));

  // After 1000 ms, the timeout shows the main screen.
  timer_->start(1000);
}

void StereogramForm::start_wulff_defaults() {
  // Records the starting position of each of the eight style steppers.
  for (int i = 0; i < 8; ++i) state_.style_memory[i] = ui_.style_steppers[i]->position();
  NetStyle& style = state_.net.style;
  QLineEdit* const thick_interval = ui_.style_boxes[0];
  QLineEdit* const thin_interval = ui_.style_boxes[1];
  QLineEdit* const thick_width = ui_.style_boxes[4];
  QLineEdit* const thin_width = ui_.style_boxes[5];
  thick_interval->setText("10");
  // Each value is read back through box_number, so the style holds what the number rules make of
  // the text.
  style.thick_interval = static_cast<int>(box_number(thick_interval));
  style.thick_color = 0;
  thick_width->setText("3");
  style.thick_width = static_cast<int>(box_number(thick_width));
  style.thick_style = 0;
  thin_interval->setText("2");
  style.thin_interval = static_cast<int>(box_number(thin_interval));
  style.thin_color = 0;
  thin_width->setText("1");
  style.thin_width = static_cast<int>(box_number(thin_width));
  style.thin_style = 0;
  // The net starts off.
  state_.net.on = false;
}

void StereogramForm::start_printer_defaults() {
  state_.printer = PrinterSettings{};
  write_printer_to_controls(ui_, state_.printer);
}

bool StereogramForm::showing_opening() const { return timer_->isActive(); }

void StereogramForm::show_main_screen() {
  // Stopping the timer here means a call before the timeout is not followed by a second switch.
  timer_->stop();
  emit main_screen_opening();
  QWidget* top = window();
  // Undoes the fixed opening size so the window can be resized.
  top->setMinimumSize(0, 0);
  top->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  set_visible({"Image1", "OpeningFrame1"}, false);
  set_visible(kMainScreenControls, true);
  // The net controls stay hidden until a recompute shows ウルフネット.
  set_visible({"ウルフネット", "ウルフネット制御"}, false);
  set_visible(
      {"回転指定Frame", "PictureStereo", "画面指数サイズ", "画面フォント変更", "指数のサイズ"},
      true);
  main_screen_ = true;
  top->resize(main_screen_size());
  top->move(0, 0);
  fit_canvas();
  // Smaller than this the window will not go: a control cut off could not be reached.
  setMinimumSize(smallest_usable_size());
  // The top window's minimum is the form's minimum plus whatever the top adds around the form.
  // Example: a 600×500 form inside a 600×525 window gives 600×525.
  top->setMinimumSize(minimumSize() + top->size() - size());
  emit main_screen_shown();
}

QAction* StereogramForm::open_crystal_action() const { return attached_.crystal->open_action(); }

bool StereogramForm::open_crystal(const QString& path) { return attached_.crystal->open(path); }

void StereogramForm::open_crystal_on_main_screen(const QString& path) {
  attached_.crystal->open_on_main_screen(path);
}

bool StereogramForm::recompute() {
  if (!usable_inputs()) return false;
  ui_.ウルフネット->show();
  clear_message();
  // Emitted before the pipeline, so inputs derived from others are set in time.
  emit about_to_recompute();
  // The result holder is created on the first recompute and reused afterwards.
  if (!state_.last) state_.last.emplace();
  calc_and_draw(state_.inputs, state_.net, state_.printer.limit_r, canvas_list(), *state_.last);
  // Records which inputs the picture on the canvas was drawn from.
  state_.drawn = state_.inputs;
  canvas_->set_hint({});
  // What the recompute could not do shows where the input problems do, until the next one.
  QStringList report;
  for (const std::string& line : state_.last->report.messages()) {
    report << QString::fromStdString(line);
  }
  // The report is plain text, so it is not translated again on a language change.
  if (!report.isEmpty()) show_message(report.join('\n'));
  emit recomputed();
  canvas_->update();
  update();
  return true;
}

void StereogramForm::draw_net_alone() {
  // The net is placed by the map diameter, just as a full picture is.
  const Target display{canvas_list(), display_placement(state_.inputs.map_diameter),
                       Device::canvas};
  draw_net(state_.inputs.projection, state_.net.style, state_.printer.limit_r, display);
  canvas_->update();
}

void StereogramForm::on_計算_click() {
  // Home moves only when the pipeline ran; the boxes are rewritten either way.
  if (recompute()) shown_direction().take_as_home();
  shown_direction().write_boxes();
}

void StereogramForm::show_message(const QString& text) {
  // The text is wrapped in a function that gives it back unchanged, so retranslate leaves it as it
  // is.
  show_message([text] { return text; });
}

void StereogramForm::show_message(std::function<QString()> text) {
  // Kept so retranslate can produce the text again.
  message_text_ = std::move(text);
  message_->setText(message_text_());
}

void StereogramForm::clear_message() {
  // With no stored function, retranslate leaves the line empty.
  message_text_ = nullptr;
  message_->clear();
}

void StereogramForm::write_box(QLineEdit* box, double value) {
  box->setText(QString::fromStdString(number_to_text(value)));
  // A number longer than its box shows its first digits, not its last.
  box->setCursorPosition(0);
}

double StereogramForm::box_number(const QLineEdit* box) {
  return text_to_number(box->text().toStdString());
}

}  // namespace kyrenite
