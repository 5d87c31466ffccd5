// The window's start-up and main screen, and where every control stands.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/canvas_widget.h"
#include "app/caption_fit.h"
#include "window_support.h"

using namespace kyrenite;

namespace {

// One expected control: its kind letter, object name and parent's object name, its place and size
// in twips, its caption and its font code.
struct Row {
  char kind;  // F frame, L label, B button, T text box, S scroll bar, O option, C check box
  const char* name;
  const char* parent;
  int left, top, width, height;
  const char* caption;  // scroll bars: "top,bottom,position"
  char face;            // M 9-point Mincho, G 8.4-point Gothic, - window's own
};

// Every row becomes one data row of the layout test. That test builds a window and compares the
// control's parent, its geometry through scale().rect, its caption and its font. A parent named
// PictureStereo, as for プリンター設定, puts that frame inside the canvas.
const Row kLayout[] = {
    {'B', "計算", "Form1Stereo", 6360, 120, 615, 375, "計算", 'M'},
    {'B', "Command1", "Form1Stereo", 9240, 1680, 735, 375, "終了", '-'},
    {'L', "格子定数", "Form1Stereo", 240, 240, 855, 375, "格子定数", 'M'},
    {'L', "格子定数a", "Form1Stereo", 1320, 240, 135, 255, "a", 'M'},
    {'L', "格子定数b", "Form1Stereo", 2400, 240, 255, 255, "b", 'M'},
    {'L', "格子定数c", "Form1Stereo", 3600, 240, 255, 375, "c", 'M'},
    {'L', "格子軸間角", "Form1Stereo", 240, 600, 975, 375, "格子軸間角", 'M'},
    {'L', "格子軸間角alpha", "Form1Stereo", 1200, 600, 255, 255, "α", 'M'},
    {'L', "格子軸間角beta", "Form1Stereo", 2400, 600, 255, 255, "β", 'M'},
    {'L', "格子軸間角gammma", "Form1Stereo", 3600, 600, 255, 255, "γ", 'M'},
    {'L', "投影方位", "Form1Stereo", 240, 1080, 975, 375, "投影方位", 'M'},
    {'L', "投影方位h", "Form1Stereo", 1200, 960, 255, 375, "h", 'M'},
    {'L', "投影方位k", "Form1Stereo", 2400, 960, 255, 375, "k", 'M'},
    {'L', "投影方位l", "Form1Stereo", 3600, 960, 255, 375, "ｌ", 'M'},
    {'L', "投影方位hhex", "Form1Stereo", 1200, 1440, 255, 255, "h", 'M'},
    {'L', "投影方位khex", "Form1Stereo", 2400, 1440, 255, 255, "k", 'M'},
    {'L', "投影方位jhex", "Form1Stereo", 3600, 1440, 255, 255, "i", 'M'},
    {'L', "投影方位lhex", "Form1Stereo", 4800, 1440, 255, 255, "l", 'M'},
    {'L', "入射", "Form1Stereo", 5640, 840, 495, 255, "入射", '-'},
    {'L', "投影", "Form1Stereo", 6120, 1200, 495, 255, "投影", '-'},
    {'F', "Frame1", "Form1Stereo", 6120, 600, 2655, 495, "", '-'},
    {'F', "Frame2", "Form1Stereo", 6600, 1080, 2175, 495, "", '-'},
    {'F', "Frame3", "Form1Stereo", 8760, 600, 1335, 615, "対称表示機能", '-'},
    {'L', "Label1", "Form1Stereo", 4920, 240, 975, 375, "Map径(cm)", 'M'},
    {'L', "Label2_1", "Form1Stereo", 9000, 240, 855, 255, "探索範囲", 'M'},
    {'L', "Label3_1", "Form1Stereo", 8880, 1320, 855, 255, "探索直径", 'M'},
    {'L', "指数のサイズ", "Form1Stereo", 7920, 1800, 1215, 195, "指数サイズ", 'G'},
    {'O', "面方位投影", "Frame1", 120, 120, 1215, 255, "面方位投影", '-'},
    {'O', "軸方位投影", "Frame1", 1320, 120, 1215, 255, "軸方位投影", '-'},
    {'O', "面方位", "Frame2", 120, 120, 855, 255, "面方位", '-'},
    {'O', "軸方位", "Frame2", 1080, 120, 975, 255, "軸方位", '-'},
    {'O', "対称表示機能", "Frame3", 120, 240, 495, 255, "on", '-'},
    {'O', "非対称表示機能", "Frame3", 600, 240, 615, 255, "off", '-'},
    {'T', "a", "Form1Stereo", 1440, 240, 855, 270, "1", '-'},
    {'T', "b", "Form1Stereo", 2640, 240, 855, 270, "1", '-'},
    {'T', "c", "Form1Stereo", 3840, 240, 855, 270, "1", '-'},
    {'T', "alpha", "Form1Stereo", 1440, 600, 855, 270, "90", '-'},
    {'T', "beta", "Form1Stereo", 2640, 600, 855, 270, "90", '-'},
    {'T', "gamma", "Form1Stereo", 3840, 600, 855, 270, "90", '-'},
    {'T', "h", "Form1Stereo", 1440, 960, 615, 270, "1", '-'},
    {'T', "k", "Form1Stereo", 2640, 960, 615, 270, "0", '-'},
    {'T', "l", "Form1Stereo", 3840, 960, 615, 270, "0", '-'},
    {'T', "Map径", "Form1Stereo", 5760, 240, 495, 270, "20", '-'},
    {'T', "探索範囲", "Form1Stereo", 9720, 240, 375, 270, "3", '-'},
    {'T', "探索直径", "Form1Stereo", 9720, 1320, 375, 270, "3", '-'},
    {'T', "hhex", "Form1Stereo", 1440, 1440, 615, 270, "", '-'},
    {'T', "khex", "Form1Stereo", 2640, 1440, 615, 270, "", '-'},
    {'T', "jhex", "Form1Stereo", 3840, 1440, 615, 270, "", '-'},
    {'T', "lhex", "Form1Stereo", 5040, 1425, 615, 270, "", '-'},
    {'T', "画面指数サイズ", "Form1Stereo", 7920, 2040, 615, 270, "7", '-'},
    {'S', "VScroll1", "Form1Stereo", 2040, 960, 255, 255, "1000,-1000,0", '-'},
    {'S', "VScroll2", "Form1Stereo", 3240, 960, 255, 255, "1000,-1000,0", '-'},
    {'S', "VScroll3", "Form1Stereo", 4440, 960, 255, 255, "1000,-1000,0", '-'},
    {'S', "画面フォント変更", "Form1Stereo", 8640, 2040, 255, 255, "50,1,7", '-'},
    {'B', "ウルフネット", "Form1Stereo", 240, 1800, 1095, 495, "ウルフネット非表示", '-'},
    {'B', "ウルフネット設定", "Form1Stereo", 2400, 1800, 1095, 495, "ウルフネット設定", '-'},
    {'F', "ウルフネット制御", "Form1Stereo", 0, 2640, 10215, 1215, "ウルフネット制御", '-'},
    {'L', "Label2_0", "ウルフネット制御", 120, 240, 375, 255, "太線", '-'},
    {'T', "太線色", "ウルフネット制御", 600, 240, 855, 270, "黒", '-'},
    {'S', "VScroll6", "ウルフネット制御", 1440, 240, 255, 375, "1000,-1000,0", '-'},
    {'L', "Label7", "ウルフネット制御", 1800, 240, 375, 255, "間隔", '-'},
    {'T', "太線間隔", "ウルフネット制御", 2160, 240, 375, 270, "10", '-'},
    {'S', "VScroll4", "ウルフネット制御", 2520, 240, 255, 375, "1000,-1000,0", '-'},
    {'L', "Label4_0", "ウルフネット制御", 2760, 240, 375, 255, "太さ", '-'},
    {'T', "太線太さ", "ウルフネット制御", 3120, 240, 375, 270, "3", '-'},
    {'S', "VScroll8", "ウルフネット制御", 3480, 240, 255, 375, "1000,-1000,0", '-'},
    {'T', "太線タイプ", "ウルフネット制御", 3720, 240, 975, 270, "実線", '-'},
    {'S', "VScroll10", "ウルフネット制御", 4680, 240, 255, 375, "1000,-1000,0", '-'},
    {'B', "ウルフOK", "ウルフネット制御", 4800, 720, 855, 375, "OK", '-'},
    {'L', "Label3_0", "ウルフネット制御", 5040, 240, 375, 255, "細線", '-'},
    {'T', "細線色", "ウルフネット制御", 5520, 240, 975, 270, "黒", '-'},
    {'S', "VScroll7", "ウルフネット制御", 6480, 240, 255, 375, "1000,-1000,0", '-'},
    {'L', "Label6", "ウルフネット制御", 6720, 240, 375, 255, "間隔", '-'},
    {'T', "細線間隔", "ウルフネット制御", 7080, 240, 375, 270, "2", '-'},
    {'S', "VScroll5", "ウルフネット制御", 7440, 240, 255, 375, "1000,-1000,0", '-'},
    {'L', "Label5_0", "ウルフネット制御", 7800, 240, 375, 255, "太さ", '-'},
    {'T', "細線太さ", "ウルフネット制御", 8160, 240, 495, 375, "1", '-'},
    {'S', "VScroll9", "ウルフネット制御", 8640, 240, 255, 375, "1000,-1000,0", '-'},
    {'T', "細線タイプ", "ウルフネット制御", 8880, 240, 975, 270, "実線", '-'},
    {'S', "VScroll11", "ウルフネット制御", 9840, 240, 255, 375, "1000,-1000,0", '-'},
    {'B', "左回転", "Form1Stereo", 120, 6360, 375, 255, "←", '-'},
    {'B', "右回転", "Form1Stereo", 9720, 6360, 375, 255, "→", '-'},
    {'B', "下回転", "Form1Stereo", 4560, 2040, 375, 375, "↓", '-'},
    {'B', "上回転", "Form1Stereo", 4920, 2040, 375, 375, "↑", '-'},
    {'F', "回転指定Frame", "Form1Stereo", 5520, 1800, 2295, 615, "回転指定", '-'},
    {'L', "方位指定", "回転指定Frame", 120, 240, 855, 255, "方位指定", '-'},
    {'O', "方位指定Option", "回転指定Frame", 840, 240, 255, 180, "Option1", '-'},
    {'L', "自由回転", "回転指定Frame", 1080, 240, 735, 255, "自由回転", '-'},
    {'O', "自由回転Option", "回転指定Frame", 1920, 240, 255, 180, "Option1", '-'},
    {'B', "Command2", "Form1Stereo", 4800, 1800, 615, 225, "▲", '-'},
    {'B', "印刷", "Form1Stereo", 7080, 120, 615, 375, "印刷", 'M'},
    {'B', "印刷設定", "Form1Stereo", 7800, 120, 975, 375, "印刷設定", '-'},
    {'F', "プリンター設定", "PictureStereo", 0, 1560, 3855, 2775, "プリンター設定", '-'},
    {'L', "Label8", "プリンター設定", 240, 240, 1335, 255, "プリンター定数", '-'},
    {'T', "Limit_rText1", "プリンター設定", 1680, 240, 1095, 270, "15000", '-'},
    {'S', "Limit_r_HScroll1", "プリンター設定", 240, 480, 2535, 255, "0,32767,15000", '-'},
    {'L', "Label9", "プリンター設定", 360, 960, 1935, 255, "ステレオ投影図の中心", '-'},
    {'S', "pr_cnt_xHScroll1", "プリンター設定", 240, 1320, 2775, 255, "0,10000,5700", '-'},
    {'L', "Label10", "プリンター設定", 960, 1680, 255, 255, "X", '-'},
    {'T', "pr_cnt_xText1", "プリンター設定", 1560, 1680, 1215, 270, "5700", '-'},
    {'S', "pr_cnt_yVScroll12", "プリンター設定", 3240, 480, 375, 1575, "0,30000,7000", '-'},
    {'L', "Label11", "プリンター設定", 2520, 2280, 255, 255, "Y", '-'},
    {'T', "pr_cnt_yText1", "プリンター設定", 2760, 2280, 975, 270, "7000", '-'},
    {'L', "Label12", "プリンター設定", 240, 2040, 735, 255, "Font Size", '-'},
    {'T', "フォントサイズ", "プリンター設定", 240, 2280, 495, 270, "5", '-'},
    {'S', "プリンタフォント変更", "プリンター設定", 720, 2280, 375, 255, "50,1,5", '-'},
    {'B', "プリンターOK", "プリンター設定", 1440, 2280, 855, 375, "OK", '-'},
    {'B', "開く", "Form1Stereo", 480, 12100, 855, 375, "開く…", '-'},
    {'L', "空間群ラベル", "Form1Stereo", 1440, 12160, 975, 255, "空間群", '-'},
    {'T', "空間群", "Form1Stereo", 2460, 12145, 1095, 270, "", '-'},
    {'C', "消滅則", "Form1Stereo", 3660, 12160, 1480, 255, "消滅則", '-'},
    {'L', "結晶", "Form1Stereo", 5160, 12160, 4575, 255, "", '-'},
};

// Reads a control's caption by casting it to the class its kind letter stands for: a group box
// title, a label or button text, or a line edit's text. For a Stepper it joins top, bottom and
// position with commas, so VScroll1 reads 1000,-1000,0.
QString caption_of(char kind, QWidget* control) {
  switch (kind) {
    case 'F':
      return qobject_cast<QGroupBox*>(control)->title();
    case 'L':
      return qobject_cast<QLabel*>(control)->text();
    case 'B':
    case 'O':
    case 'C':
      return qobject_cast<QAbstractButton*>(control)->text();
    case 'T':
      return qobject_cast<QLineEdit*>(control)->text();
    case 'S': {
      const auto* bar = qobject_cast<Stepper*>(control);
      return QString("%1,%2,%3")
          .arg(bar->top_value())
          .arg(bar->bottom_value())
          .arg(bar->position());
    }
  }
  // An unknown kind letter gives "?", which equals no caption in the table, so such a row fails
  // its comparison.
  return "?";
}

// Names visible on the main screen and names hidden there, at the window's own level.
const char* const kShownOnMainScreen[] = {"格子定数",
                                          "格子定数a",
                                          "a",
                                          "格子定数b",
                                          "b",
                                          "格子定数c",
                                          "c",
                                          "格子軸間角",
                                          "格子軸間角alpha",
                                          "alpha",
                                          "格子軸間角beta",
                                          "beta",
                                          "格子軸間角gammma",
                                          "gamma",
                                          "Frame1",
                                          "入射",
                                          "Frame2",
                                          "投影",
                                          "投影方位",
                                          "h",
                                          "k",
                                          "l",
                                          "VScroll1",
                                          "VScroll2",
                                          "VScroll3",
                                          "Label1",
                                          "Map径",
                                          "計算",
                                          "印刷",
                                          "印刷設定",
                                          "Command1",
                                          "Command2",
                                          "上回転",
                                          "下回転",
                                          "右回転",
                                          "左回転",
                                          "投影方位h",
                                          "投影方位k",
                                          "投影方位l",
                                          "回転指定Frame",
                                          "PictureStereo",
                                          "画面指数サイズ",
                                          "画面フォント変更",
                                          "指数のサイズ",
                                          "Frame3",
                                          "対称表示機能",
                                          "非対称表示機能",
                                          "探索範囲",
                                          "探索直径",
                                          "Label2_1",
                                          "Label3_1",
                                          "開く",
                                          "空間群ラベル",
                                          "空間群",
                                          "消滅則",
                                          "結晶"};
// The hidden names take in the opening picture, the hex index boxes and their labels, the two
// ウルフネット buttons and both pop-up frames, which the placement test shows by hand.
const char* const kHiddenOnMainScreen[] = {"OpeningFrame1",
                                           "Image1",
                                           "hhex",
                                           "khex",
                                           "jhex",
                                           "lhex",
                                           "投影方位hhex",
                                           "投影方位khex",
                                           "投影方位jhex",
                                           "投影方位lhex",
                                           "ウルフネット",
                                           "ウルフネット設定",
                                           "ウルフネット制御",
                                           "プリンター設定"};

// What is wrong with the places of the shown, named children of `parent`: one lying outside it,
// or one whose centre another covers, so that it cannot be seen or reached there (the layout
// lets controls overlap at their edges, and the arrows lie over the canvas). Counts them in
// `walked`.
QStringList placement_problems(const QWidget& parent, int& walked) {
  QStringList problems;
  QList<const QWidget*> shown;
  // Only direct children count, and of those only the visible, named ones that are not separate
  // windows.
  for (const QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible() && !child->objectName().isEmpty() && !child->isWindow()) shown << child;
  }
  for (int i = 0; i < shown.size(); ++i) {
    const QString name = parent.objectName() + "/" + shown[i]->objectName();
    // Geometry is in the parent's coordinates, so it must sit wholly inside the parent's own rect.
    if (!parent.rect().contains(shown[i]->geometry())) problems << name + " lies outside";
    // childAt gives the deepest visible child at the centre. That may be the control itself or
    // something inside it; anything else means a sibling or its contents covers it.
    const QWidget* on_top = parent.childAt(shown[i]->geometry().center());
    if (on_top && on_top != shown[i] && !shown[i]->isAncestorOf(on_top))
      problems << name + " is covered by " + on_top->objectName();
  }
  // The running count lets callers check that a walk actually looked at controls, so an empty walk
  // cannot pass.
  walked += static_cast<int>(shown.size());
  return problems;
}

}  // namespace

class WindowStartupTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Before the tick only Image1 shows. The window has a fixed frame of 8295 by 4335 twips, the
  // picture fills 8172 by 3828 twips, and a one-second Timer1 is running.
  void opening_phase_shows_only_the_picture() {
    StereogramForm window;
    window.show();
    const TwipsScale& scale = window.scale();
    QCOMPARE(window.windowTitle(), QString("Kyrenite"));
    QCOMPARE(window.frameGeometry().size(), QSize(scale.px(8295), scale.px(4335)));
    QCOMPARE(window.minimumSize(), window.maximumSize());  // fixed border
    QVERIFY(kyrenite::testing::control<QWidget>(window, "Image1")->isVisible());
    QCOMPARE(kyrenite::testing::control<QWidget>(window, "Image1")->geometry(),
             scale.rect(0, 0, 8172, 3828));
    // The pixmap is compared in pixels, not twips, so its size does not follow the scale.
    QCOMPARE(kyrenite::testing::control<QLabel>(window, "Image1")->pixmap().size(),
             QSize(553, 289));
    for (const char* name : {"PictureStereo", "計算", "a", "h", "Command1", "画面フォント変更"}) {
      QVERIFY2(!kyrenite::testing::control<QWidget>(window, name)->isVisible(), name);
    }
    auto* timer = kyrenite::testing::control<QTimer>(window, "Timer1");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
  }

  // Waits up to five seconds for Timer1 to bring up the main screen. After that the timer is
  // stopped, and the frame is placed at the origin, 10275 twips wide.
  void the_tick_switches_to_the_main_screen() {
    StereogramForm window;
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(
        kyrenite::testing::control<QWidget>(window, "PictureStereo")->isVisible(), 5000);
    const TwipsScale& scale = window.scale();
    QVERIFY(!kyrenite::testing::control<QTimer>(window, "Timer1")->isActive());
    // A row taller than 12115 twips, for the crystal controls.
    QCOMPARE(window.frameGeometry(), QRect(0, 0, scale.px(10275), scale.px(12115 + 420)));
    QVERIFY(window.minimumSize() != window.maximumSize());  // sizable again
    for (const char* name : kShownOnMainScreen) {
      QVERIFY2(kyrenite::testing::control<QWidget>(window, name)->isVisible(), name);
    }
    for (const char* name : kHiddenOnMainScreen) {
      QVERIFY2(!kyrenite::testing::control<QWidget>(window, name)->isVisible(), name);
    }
    // Switching to the main screen computes and draws nothing by itself.
    QVERIFY(window.canvas_list().items().empty());
    QVERIFY(!window.state().computed());
  }

  // The window is never shown here, and the values match the start texts in kLayout: 7 from
  // 画面指数サイズ, and 10, 2, 3 and 1 from the net's interval and width boxes. The printer frame's boxes
  // give 15000, 5700, 7000 and 5.
  void start_up_sets_the_state_record_through_the_controls() {
    StereogramForm window;
    const WindowState& s = window.state();
    QCOMPARE(s.inputs.label_size, 7);
    QCOMPARE(s.net.style.thick_interval, 10);
    QCOMPARE(s.net.style.thin_interval, 2);
    QCOMPARE(s.net.style.thick_width, 3);
    QCOMPARE(s.net.style.thin_width, 1);
    QCOMPARE(s.printer.limit_r, 15000.0);
    QCOMPARE(s.printer.centre_x, 5700.0);
    QCOMPARE(s.printer.centre_y, 7000.0);
    QCOMPARE(s.printer.font_size, 5);
    QVERIFY(s.inputs.direction_kind == DirectionKind::plane);
    QVERIFY(s.inputs.shown == ShownKind::planes);
    QVERIFY(!s.inputs.symmetric);
    QVERIFY(s.pick_mode == PickMode::zone_axis);
  }

  // What the layout must achieve, whatever its numbers: on the main screen, and inside each
  // pop-up frame when it is open, every shown control lies inside its parent and can be seen and
  // reached at its centre.
  void shown_controls_lie_inside_their_parents_and_uncovered() {
    // Every descendant and the window itself is treated as a parent, but only visible ones are
    // walked. Controls inside hidden frames are left to the pop-up checks below.
    StereogramForm window;
    kyrenite::testing::open_main_screen(window);
    int walked = 0;
    QStringList problems;
    QList<QWidget*> parents = window.findChildren<QWidget*>();
    parents << &window;
    for (QWidget* parent : parents) {
      if (parent->isVisible()) problems += placement_problems(*parent, walked);
    }
    // Over fifty controls must be walked, so the check cannot pass by finding almost nothing.
    QVERIFY(walked > 50);
    // Each pop-up frame is shown alone, checked for its own children and hidden again. This way
    // the two never lie over each other during a check, and the window returns to its main-screen
    // state.
    for (const char* frame : {"ウルフネット制御", "プリンター設定"}) {
      auto* popup = kyrenite::testing::control<QWidget>(window, frame);
      popup->show();
      int inside = 0;
      problems += placement_problems(*popup, inside);
      QVERIFY2(inside > 5, frame);
      popup->hide();
    }
    // All problems are gathered first and reported together, one per line, instead of stopping at
    // the first.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
  }

  // One data row per kLayout entry, named by the control's object name and carrying its index into
  // the table.
  void every_control_stands_where_it_is_laid_out_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(std::size(kLayout)); ++i) {
      QTest::newRow(kLayout[i].name) << i;
    }
  }

  // Each row gets a fresh window that is neither shown nor switched to the main screen, so the
  // places checked are those set when the window is built.
  void every_control_stands_where_it_is_laid_out() {
    QFETCH(int, row);
    const Row& r = kLayout[row];
    StereogramForm window;
    QWidget* control = kyrenite::testing::control<QWidget>(window, r.name);
    QVERIFY(control);
    // Parents are matched by object name, so the frame nesting in kLayout must hold, as with the
    // options under Frame1 and Frame2.
    QCOMPARE(control->parentWidget()->objectName(), QString(r.parent));
    // Twip values go through the window's scale, so the row 計算 at 6360, 120, sized 615 by 375
    // twips, is compared in pixels.
    QCOMPARE(control->geometry(), window.scale().rect(r.left, r.top, r.width, r.height));
    QCOMPARE(caption_of(r.kind, control), QString(r.caption));
    // Rows marked M need the 9-point Mincho face named below, and rows marked G the 8.4-point
    // Gothic one. Rows marked - keep the window's face and only meet the size cap below.
    if (r.face == 'M') {
      QCOMPARE(control->font().family(), QString("ＭＳ Ｐ明朝"));
      QCOMPARE(laid_out_points(*control), 9.0);
    }
    if (r.face == 'G') {
      QCOMPARE(control->font().family(), QString("ＭＳ Ｐゴシック"));
      QCOMPARE(laid_out_points(*control), 8.4);
    }
    // A caption too wide for its box is shown smaller, never larger.
    QVERIFY(control->font().pointSizeF() <= laid_out_points(*control));
  }

  // The list's width and height are the canvas's twip size, not its pixel size. The centre pixel
  // is read only after the main screen is open.
  void the_canvas_is_blank_white_and_sized_in_twips() {
    StereogramForm window;
    QCOMPARE(window.canvas().geometry(), window.scale().rect(480, 2400, 9255, 8295));
    QCOMPARE(window.canvas_list().width(), 9255.0);
    QCOMPARE(window.canvas_list().height(), 8295.0);
    kyrenite::testing::open_main_screen(window);
    const QImage picture = window.canvas().grab().toImage();
    QCOMPARE(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::white));
  }

  // ウルフネット制御 is a child of the window whose twip rows 2640 to 3855 overlap the canvas's 2400 to
  // 10695. So childAt at its centre must find it or its contents, not the canvas. プリンター設定 has the
  // canvas as parent, so its centre is looked up in canvas coordinates.
  void pop_up_frames_lie_over_the_canvas() {
    StereogramForm window;
    kyrenite::testing::open_main_screen(window);
    auto* wulff = kyrenite::testing::control<QWidget>(window, "ウルフネット制御");
    wulff->show();
    const QPoint inside = wulff->geometry().center();
    QWidget* top = window.childAt(inside);
    QVERIFY(top == wulff || wulff->isAncestorOf(top));
    auto* printer = kyrenite::testing::control<QWidget>(window, "プリンター設定");
    printer->show();
    QWidget* top_in_canvas = window.canvas().childAt(printer->geometry().center());
    QVERIFY(top_in_canvas == printer || printer->isAncestorOf(top_in_canvas));
  }

  // Each pair of options shares a frame, and clicking one checks it and clears the other. Both
  // orders are tried, so the result does not rest on which one started checked.
  void options_of_a_frame_exclude_each_other() {
    StereogramForm window;
    kyrenite::testing::open_main_screen(window);
    for (const auto& [first, second] :
         {std::pair{"面方位投影", "軸方位投影"}, std::pair{"面方位", "軸方位"},
          std::pair{"対称表示機能", "非対称表示機能"},
          std::pair{"方位指定Option", "自由回転Option"}}) {
      auto* a = kyrenite::testing::control<QRadioButton>(window, first);
      auto* b = kyrenite::testing::control<QRadioButton>(window, second);
      b->click();
      QVERIFY2(b->isChecked() && !a->isChecked(), second);
      a->click();
      QVERIFY2(a->isChecked() && !b->isChecked(), first);
    }
  }
};

QTEST_MAIN(WindowStartupTest)
#include "window_startup_test.moc"
