/*
 * Builds each control of the main window from constant tables: each row gives an object name, the
 * name of its parent widget and a rectangle in twips, which TwipsScale turns into pixels.
 * build_controls makes the frames first, then the labels, text boxes, steppers, buttons, check
 * boxes, option buttons and label check boxes. In that order a row can name a frame made before it
 * as its parent, and each later control is stacked over the earlier siblings it overlaps. Captions
 * pass through the translator in the "controls" context; the longer ones are kept as a widget
 * property so that retranslate_controls can set them again in another language.
 */
#include "app/control_layout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/stepper.h"
#include "app/wrapping_button.h"

namespace kyrenite {
namespace {

// Which fixed font apply_face gives a control; window_default leaves the control with the font it
// inherits.
enum class Face { window_default, mincho, gothic };

struct Placed {
  // Becomes the object name, by which parent_of finds frames named as parents.
  const char* name;
  const char* parent;  // nullptr: the window itself
  // Twips, relative to the parent's top left; scale.rect turns them into a pixel rectangle.
  double left, top, width, height;
};

struct Captioned {
  Placed at;
  // The untranslated text, marked with QT_TRANSLATE_NOOP so that it is collected for translation;
  // an empty string gives an empty caption.
  const char* caption;
  Face face;
};

struct OptionRow {
  Placed at;
  const char* caption;
  // Whether the option starts checked; the table checks exactly one option in each frame.
  bool selected;
};

struct StepperRow {
  Placed at;
  Qt::Orientation orientation;
  // Passed to Stepper's constructor in this order, after the orientation.
  int top_value, bottom_value, start;
};

// Frames are built first, so any row below that names one of them as its parent finds it. A frame
// with an empty title keeps no source caption. The printer settings frame names PictureStereo as
// its parent, so a widget of that name must already exist under the window when build_controls
// runs.
constexpr Captioned kFrames[] = {
    {{"Frame1", nullptr, 6120, 600, 2655, 495}, "", Face::window_default},
    {{"Frame2", nullptr, 6600, 1080, 2175, 495}, "", Face::window_default},
    {{"Frame3", nullptr, 8760, 600, 1335, 615},
     QT_TRANSLATE_NOOP("controls", "対称表示機能"),
     Face::window_default},
    {{"回転指定Frame", nullptr, 5520, 1800, 2295, 615},
     QT_TRANSLATE_NOOP("controls", "回転指定"),
     Face::window_default},
    {{"ウルフネット制御", nullptr, 0, 2640, 10215, 1215},
     QT_TRANSLATE_NOOP("controls", "ウルフネット制御"),
     Face::window_default},
    // The projection and hemisphere row, right below the canvas, above the message lines.
    {{"投影法Frame", nullptr, 480, 10725, 3495, 375}, "", Face::window_default},
    {{"半球Frame", nullptr, 4080, 10725, 3255, 375}, "", Face::window_default},
    {{"プリンター設定", "PictureStereo", 0, 1560, 3855, 2775},
     QT_TRANSLATE_NOOP("controls", "プリンター設定"),
     Face::window_default},
};

// Rows whose parent is a frame are placed in that frame's coordinates. Each label is aligned top
// left and wraps, so a caption too long for one line continues below within the label's rectangle.
constexpr Captioned kLabels[] = {
    {{"格子定数", nullptr, 240, 240, 855, 375},
     QT_TRANSLATE_NOOP("controls", "格子定数"),
     Face::mincho},
    {{"格子定数a", nullptr, 1320, 240, 135, 255}, "a", Face::mincho},
    {{"格子定数b", nullptr, 2400, 240, 255, 255}, "b", Face::mincho},
    {{"格子定数c", nullptr, 3600, 240, 255, 375}, "c", Face::mincho},
    {{"格子軸間角", nullptr, 240, 600, 975, 375},
     QT_TRANSLATE_NOOP("controls", "格子軸間角"),
     Face::mincho},
    {{"格子軸間角alpha", nullptr, 1200, 600, 255, 255}, "α", Face::mincho},
    {{"格子軸間角beta", nullptr, 2400, 600, 255, 255}, "β", Face::mincho},
    {{"格子軸間角gammma", nullptr, 3600, 600, 255, 255}, "γ", Face::mincho},
    {{"投影方位", nullptr, 240, 1080, 975, 375},
     QT_TRANSLATE_NOOP("controls", "投影方位"),
     Face::mincho},
    {{"投影方位h", nullptr, 1200, 960, 255, 375}, "h", Face::mincho},
    {{"投影方位k", nullptr, 2400, 960, 255, 375}, "k", Face::mincho},
    {{"投影方位l", nullptr, 3600, 960, 255, 375}, "ｌ", Face::mincho},
    {{"投影方位hhex", nullptr, 1200, 1440, 255, 255}, "h", Face::mincho},
    {{"投影方位khex", nullptr, 2400, 1440, 255, 255}, "k", Face::mincho},
    {{"投影方位jhex", nullptr, 3600, 1440, 255, 255}, "j", Face::mincho},
    {{"投影方位lhex", nullptr, 4800, 1440, 255, 255}, "l", Face::mincho},
    {{"入射", nullptr, 5640, 840, 495, 255},
     QT_TRANSLATE_NOOP("controls", "入射"),
     Face::window_default},
    {{"投影", nullptr, 6120, 1200, 495, 255},
     QT_TRANSLATE_NOOP("controls", "投影"),
     Face::window_default},
    {{"Label1", nullptr, 4920, 240, 975, 375},
     QT_TRANSLATE_NOOP("controls", "Map径(cm)"),
     Face::mincho},
    {{"Label2_1", nullptr, 9000, 240, 855, 255},
     QT_TRANSLATE_NOOP("controls", "探索範囲"),
     Face::mincho},
    {{"Label3_1", nullptr, 8880, 1320, 855, 255},
     QT_TRANSLATE_NOOP("controls", "探索直径"),
     Face::mincho},
    // Taller than the 135 twips first laid out, which clipped the caption's top and bottom.
    {{"指数のサイズ", nullptr, 7920, 1800, 1215, 195},
     QT_TRANSLATE_NOOP("controls", "指数サイズ"),
     Face::gothic},
    {{"Label2_0", "ウルフネット制御", 120, 240, 375, 255},
     QT_TRANSLATE_NOOP("controls", "太線"),
     Face::window_default},
    {{"Label7", "ウルフネット制御", 1800, 240, 375, 255},
     QT_TRANSLATE_NOOP("controls", "間隔"),
     Face::window_default},
    {{"Label4_0", "ウルフネット制御", 2760, 240, 375, 255},
     QT_TRANSLATE_NOOP("controls", "太さ"),
     Face::window_default},
    {{"Label3_0", "ウルフネット制御", 5040, 240, 375, 255},
     QT_TRANSLATE_NOOP("controls", "細線"),
     Face::window_default},
    {{"Label6", "ウルフネット制御", 6720, 240, 375, 255},
     QT_TRANSLATE_NOOP("controls", "間隔"),
     Face::window_default},
    {{"Label5_0", "ウルフネット制御", 7800, 240, 375, 255},
     QT_TRANSLATE_NOOP("controls", "太さ"),
     Face::window_default},
    {{"方位指定", "回転指定Frame", 120, 240, 855, 255},
     QT_TRANSLATE_NOOP("controls", "方位指定"),
     Face::window_default},
    {{"自由回転", "回転指定Frame", 1080, 240, 735, 255},
     QT_TRANSLATE_NOOP("controls", "自由回転"),
     Face::window_default},
    {{"Label8", "プリンター設定", 240, 240, 1335, 255},
     QT_TRANSLATE_NOOP("controls", "プリンター定数"),
     Face::window_default},
    {{"Label9", "プリンター設定", 360, 960, 1935, 255},
     QT_TRANSLATE_NOOP("controls", "ステレオ投影図の中心"),
     Face::window_default},
    {{"Label10", "プリンター設定", 960, 1680, 255, 255}, "X", Face::window_default},
    {{"Label11", "プリンター設定", 2520, 2280, 255, 255}, "Y", Face::window_default},
    {{"Label12", "プリンター設定", 240, 2040, 735, 255},
     QT_TRANSLATE_NOOP("controls", "Font Size"),
     Face::window_default},
    // The crystal row, the last of the window.
    {{"空間群ラベル", nullptr, 1440, 12160, 975, 255},
     QT_TRANSLATE_NOOP("controls", "空間群"),
     Face::window_default},
    {{"結晶", nullptr, 5160, 12160, 4575, 255}, "", Face::window_default},
};

// The arrow captions are single symbols, so keep_source_caption skips them and a language change
// leaves them as they are.
constexpr Captioned kButtons[] = {
    {{"計算", nullptr, 6360, 120, 615, 375}, QT_TRANSLATE_NOOP("controls", "計算"), Face::mincho},
    {{"印刷", nullptr, 7080, 120, 615, 375}, QT_TRANSLATE_NOOP("controls", "印刷"), Face::mincho},
    {{"印刷設定", nullptr, 7800, 120, 975, 375},
     QT_TRANSLATE_NOOP("controls", "印刷設定"),
     Face::window_default},
    {{"Command1", nullptr, 9240, 1680, 735, 375},
     QT_TRANSLATE_NOOP("controls", "終了"),
     Face::window_default},
    {{"ウルフネット", nullptr, 240, 1800, 1095, 495},
     QT_TRANSLATE_NOOP("controls", "ウルフネット非表示"),
     Face::window_default},
    {{"ウルフネット設定", nullptr, 2400, 1800, 1095, 495},
     QT_TRANSLATE_NOOP("controls", "ウルフネット設定"),
     Face::window_default},
    {{"左回転", nullptr, 120, 6360, 375, 255}, "←", Face::window_default},
    {{"右回転", nullptr, 9720, 6360, 375, 255}, "→", Face::window_default},
    {{"下回転", nullptr, 4560, 2040, 375, 375}, "↓", Face::window_default},
    {{"上回転", nullptr, 4920, 2040, 375, 375}, "↑", Face::window_default},
    {{"Command2", nullptr, 4800, 1800, 615, 225}, "▲", Face::window_default},
    {{"向きリセット", nullptr, 3600, 1860, 900, 375},
     QT_TRANSLATE_NOOP("controls", "元の向き"),
     Face::window_default},
    {{"ウルフOK", "ウルフネット制御", 4800, 720, 855, 375}, "OK", Face::window_default},
    {{"プリンターOK", "プリンター設定", 1440, 2280, 855, 375}, "OK", Face::window_default},
    {{"開く", nullptr, 480, 12100, 855, 375},
     QT_TRANSLATE_NOOP("controls", "開く…"),
     Face::window_default},
};

// Text boxes with the text they show before start-up writes anything.
constexpr Captioned kBoxes[] = {
    {{"a", nullptr, 1440, 240, 855, 270}, "1", Face::window_default},
    {{"b", nullptr, 2640, 240, 855, 270}, "1", Face::window_default},
    {{"c", nullptr, 3840, 240, 855, 270}, "1", Face::window_default},
    {{"alpha", nullptr, 1440, 600, 855, 270}, "90", Face::window_default},
    {{"beta", nullptr, 2640, 600, 855, 270}, "90", Face::window_default},
    {{"gamma", nullptr, 3840, 600, 855, 270}, "90", Face::window_default},
    {{"h", nullptr, 1440, 960, 615, 270}, "1", Face::window_default},
    {{"k", nullptr, 2640, 960, 615, 270}, "0", Face::window_default},
    {{"l", nullptr, 3840, 960, 615, 270}, "0", Face::window_default},
    {{"Map径", nullptr, 5760, 240, 495, 270}, "20", Face::window_default},
    {{"探索範囲", nullptr, 9720, 240, 375, 270}, "3", Face::window_default},
    {{"探索直径", nullptr, 9720, 1320, 375, 270}, "3", Face::window_default},
    {{"hhex", nullptr, 1440, 1440, 615, 270}, "", Face::window_default},
    {{"khex", nullptr, 2640, 1440, 615, 270}, "", Face::window_default},
    {{"jhex", nullptr, 3840, 1440, 615, 270}, "", Face::window_default},
    {{"lhex", nullptr, 5040, 1425, 615, 270}, "", Face::window_default},
    {{"画面指数サイズ", nullptr, 7920, 2040, 615, 270}, "", Face::window_default},
    {{"太線色", "ウルフネット制御", 600, 240, 855, 270}, "黒", Face::window_default},
    {{"太線間隔", "ウルフネット制御", 2160, 240, 375, 270}, "", Face::window_default},
    {{"太線太さ", "ウルフネット制御", 3120, 240, 375, 270}, "", Face::window_default},
    {{"太線タイプ", "ウルフネット制御", 3720, 240, 975, 270}, "実線", Face::window_default},
    {{"細線色", "ウルフネット制御", 5520, 240, 975, 270}, "黒", Face::window_default},
    {{"細線間隔", "ウルフネット制御", 7080, 240, 375, 270}, "", Face::window_default},
    {{"細線太さ", "ウルフネット制御", 8160, 240, 495, 375}, "", Face::window_default},
    {{"細線タイプ", "ウルフネット制御", 8880, 240, 975, 270}, "実線", Face::window_default},
    {{"Limit_rText1", "プリンター設定", 1680, 240, 1095, 270}, "", Face::window_default},
    {{"pr_cnt_xText1", "プリンター設定", 1560, 1680, 1215, 270}, "", Face::window_default},
    {{"pr_cnt_yText1", "プリンター設定", 2760, 2280, 975, 270}, "", Face::window_default},
    {{"フォントサイズ", "プリンター設定", 240, 2280, 495, 270}, "", Face::window_default},
    {{"空間群", nullptr, 2460, 12145, 1095, 270}, "", Face::window_default},
};

// Made after the buttons and text boxes, so it is stacked above any of them it overlaps.
constexpr Captioned kCheckBoxes[] = {
    {{"消滅則", nullptr, 3660, 12160, 1480, 255},
     QT_TRANSLATE_NOOP("controls", "消滅則"),
     Face::window_default},
};

// Steppers carry no caption and no face, so they are placed but never retranslated. Most run from
// 1000 down to -1000 starting at 0; the two font steppers run from 50 to 1 starting at 50.
constexpr StepperRow kSteppers[] = {
    {{"VScroll1", nullptr, 2040, 960, 255, 255}, Qt::Vertical, 1000, -1000, 0},
    {{"VScroll2", nullptr, 3240, 960, 255, 255}, Qt::Vertical, 1000, -1000, 0},
    {{"VScroll3", nullptr, 4440, 960, 255, 255}, Qt::Vertical, 1000, -1000, 0},
    {{"画面フォント変更", nullptr, 8640, 2040, 255, 255}, Qt::Vertical, 50, 1, 50},
    {{"VScroll6", "ウルフネット制御", 1440, 240, 255, 375}, Qt::Vertical, 1000, -1000, 0},
    {{"VScroll4", "ウルフネット制御", 2520, 240, 255, 375}, Qt::Vertical, 1000, -1000, 0},
    {{"VScroll8", "ウルフネット制御", 3480, 240, 255, 375}, Qt::Vertical, 1000, -1000, 0},
    {{"VScroll10", "ウルフネット制御", 4680, 240, 255, 375}, Qt::Vertical, 1000, -1000, 0},
    {{"VScroll7", "ウルフネット制御", 6480, 240, 255, 375}, Qt::Vertical, 1000, -1000, 0},
    {{"VScroll5", "ウルフネット制御", 7440, 240, 255, 375}, Qt::Vertical, 1000, -1000, 0},
    {{"VScroll9", "ウルフネット制御", 8640, 240, 255, 375}, Qt::Vertical, 1000, -1000, 0},
    {{"VScroll11", "ウルフネット制御", 9840, 240, 255, 375}, Qt::Vertical, 1000, -1000, 0},
    {{"Limit_r_HScroll1", "プリンター設定", 240, 480, 2535, 255}, Qt::Horizontal, 0, 32767, 0},
    {{"pr_cnt_xHScroll1", "プリンター設定", 240, 1320, 2775, 255}, Qt::Horizontal, 0, 10000, 0},
    {{"pr_cnt_yVScroll12", "プリンター設定", 3240, 480, 375, 1575}, Qt::Vertical, 0, 30000, 0},
    {{"プリンタフォント変更", "プリンター設定", 720, 2280, 375, 255}, Qt::Vertical, 50, 1, 50},
};

// Rows that share a parent frame go into one QButtonGroup, so the options in a frame exclude one
// another. Option1 is longer than one character, so those two captions are kept and translated
// like any other.
constexpr OptionRow kOptions[] = {
    {{"面方位投影", "Frame1", 120, 120, 1215, 255},
     QT_TRANSLATE_NOOP("controls", "面方位投影"),
     true},
    {{"軸方位投影", "Frame1", 1320, 120, 1215, 255},
     QT_TRANSLATE_NOOP("controls", "軸方位投影"),
     false},
    {{"面方位", "Frame2", 120, 120, 855, 255}, QT_TRANSLATE_NOOP("controls", "面方位"), true},
    {{"軸方位", "Frame2", 1080, 120, 975, 255}, QT_TRANSLATE_NOOP("controls", "軸方位"), false},
    {{"対称表示機能", "Frame3", 120, 240, 495, 255}, "on", false},
    {{"非対称表示機能", "Frame3", 600, 240, 615, 255}, "off", true},
    {{"方位指定Option", "回転指定Frame", 840, 240, 255, 180}, "Option1", true},
    {{"自由回転Option", "回転指定Frame", 1920, 240, 255, 180}, "Option1", false},
    {{"等角投影", "投影法Frame", 120, 60, 1575, 255},
     QT_TRANSLATE_NOOP("controls", "等角 (ウルフ)"),
     true},
    {{"等積投影", "投影法Frame", 1800, 60, 1575, 255},
     QT_TRANSLATE_NOOP("controls", "等積 (シュミット)"),
     false},
    {{"上半球", "半球Frame", 120, 60, 975, 255}, QT_TRANSLATE_NOOP("controls", "上半球"), true},
    {{"下半球", "半球Frame", 1140, 60, 975, 255}, QT_TRANSLATE_NOOP("controls", "下半球"), false},
    {{"両半球", "半球Frame", 2160, 60, 975, 255}, QT_TRANSLATE_NOOP("controls", "両半球"), false},
};

// Label options: placement beside the label size, the bar notation in the row under the canvas.
constexpr Captioned kChecks[] = {
    {{"ラベル整理", nullptr, 9000, 2070, 1215, 255},
     QT_TRANSLATE_NOOP("controls", "ラベル整理"),
     Face::gothic},
    {{"上線表記", nullptr, 8800, 10725, 1415, 375},
     QT_TRANSLATE_NOOP("controls", "負数に上線"),
     Face::gothic},
};

// findChild searches every descendant of the window, not only its direct children, and the first
// match is used.
QWidget* parent_of(QWidget& window, const Placed& at) {
  if (!at.parent) return &window;
  return window.findChild<QWidget*>(QString::fromUtf8(at.parent));
}

void place(QWidget& control, const Placed& at, const TwipsScale& scale) {
  control.setObjectName(QString::fromUtf8(at.name));
  // The geometry is in the parent's coordinates, matching the table's left and top.
  control.setGeometry(scale.rect(at.left, at.top, at.width, at.height));
}

void apply_face(QWidget& control, Face face) {
  if (face == Face::mincho) control.setFont(mincho_9pt());
  if (face == Face::gothic) control.setFont(gothic_8_4pt());
}

// A caption in the application's language; the tables hold the Japanese ones.
QString caption(const char* text) { return QCoreApplication::translate("controls", text); }

// The untranslated caption a control was made with, from which every language sets it again.
constexpr const char* kSourceCaption = "kyrenite_source_caption";

// Single letters and symbols (a, α, h, ←) read the same in every language, and handlers change
// some of them (h k l and u v w): only longer captions are set again.
void keep_source_caption(QWidget& control, const char* text) {
  // size counts UTF-16 code units: α and ← count one and are skipped, while OK and on count two
  // and are kept.
  if (QString::fromUtf8(text).size() > 1) control.setProperty(kSourceCaption, QByteArray(text));
}

// Control must take a caption and a parent in its constructor, as QGroupBox, QLabel, QLineEdit and
// QCheckBox do; the caption becomes a frame's title, a label's or button's text, or a box's
// starting text.
template <class Control>
Control* make(QWidget& window, const Captioned& row, const TwipsScale& scale) {
  auto* control = new Control(caption(row.caption), parent_of(window, row.at));
  place(*control, row.at, scale);
  keep_source_caption(*control, row.caption);
  // The face is applied last, after the control has its caption and its geometry.
  apply_face(*control, row.face);
  return control;
}

void build_options(QWidget& window, const TwipsScale& scale) {
  for (const OptionRow& row : kOptions) {
    QWidget* frame = parent_of(window, row.at);
    // The group is named after the frame, e.g. Frame1_group, and is looked up only among the
    // frame's direct children, so each frame gets one group of its own, made with its first row.
    const QString group_name = QString::fromUtf8(row.at.parent) + "_group";
    auto* group = frame->findChild<QButtonGroup*>(group_name, Qt::FindDirectChildrenOnly);
    if (!group) {
      group = new QButtonGroup(frame);
      group->setObjectName(group_name);
    }
    auto* option = new QRadioButton(caption(row.caption), frame);
    place(*option, row.at, scale);
    keep_source_caption(*option, row.caption);
    // Set before the option joins its group; since each frame has just one selected row, no
    // checked option is unchecked by a later one.
    option->setChecked(row.selected);
    group->addButton(option);
  }
}

}  // namespace

QFont mincho_9pt() {
  // The family is named in full-width letters; Qt's font matching picks a substitute when it is
  // not installed.
  QFont font(QStringLiteral("ＭＳ Ｐ明朝"));
  font.setPointSizeF(9);
  return font;
}

QFont gothic_8_4pt() {
  QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
  font.setPointSizeF(8.4);
  return font;
}

void build_controls(QWidget& window, const TwipsScale& scale) {
  // Frames are opaque, so that the pop-up ones hide what lies beneath them.
  for (const Captioned& row : kFrames)
    make<QGroupBox>(window, row, scale)->setAutoFillBackground(true);
  // Labels come after the frames, so those naming a frame as their parent find it.
  for (const Captioned& row : kLabels) {
    QLabel* label = make<QLabel>(window, row, scale);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
  }
  for (const Captioned& row : kBoxes) make<QLineEdit>(window, row, scale);
  for (const StepperRow& row : kSteppers) {
    // top_value, bottom_value and start go to the stepper unchanged.
    auto* stepper = new Stepper(row.orientation, row.top_value, row.bottom_value, row.start,
                                parent_of(window, row.at));
    place(*stepper, row.at, scale);
  }
  // Buttons follow the labels, boxes and steppers, and are stacked over any of them they overlap.
  for (const Captioned& row : kButtons) make<WrappingButton>(window, row, scale);
  for (const Captioned& row : kCheckBoxes) make<QCheckBox>(window, row, scale);
  // Option buttons come after the frames that hold them.
  build_options(window, scale);
  for (const Captioned& row : kChecks) make<QCheckBox>(window, row, scale);
}

// Walks every descendant and sets again only the captions that keep_source_caption saved; controls
// with a one-character caption or none keep what they show.
void retranslate_controls(QWidget& window) {
  for (QWidget* control : window.findChildren<QWidget*>()) {
    const QByteArray source = control->property(kSourceCaption).toByteArray();
    if (source.isEmpty()) continue;
    const QString text = caption(source.constData());
    // A control matches at most one of these casts, as QGroupBox, QLabel and QAbstractButton are
    // separate classes; a QLineEdit matches none and keeps its text even when a source caption was
    // stored.
    if (auto* frame = qobject_cast<QGroupBox*>(control)) frame->setTitle(text);
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
  }
}

}  // namespace kyrenite
