// The printer settings frame and its four bars.
#include <QPushButton>

#include "control_clicks.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click;
using kyrenite::testing::click_arrow;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

// Reports whether the printer settings frame is shown, going by the visibility of the control with
// that object name.
bool frame_open(const StereogramForm& window) {
  return kyrenite::testing::control<QWidget>(window, "プリンター設定")->isVisible();
}

}  // namespace

class PrinterControlsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The font size box gets junk text before the frame opens. Reading "5" afterwards shows that
  // opening the frame rewrites the box instead of keeping what was typed.
  void settings_button_opens_the_frame_and_ok_closes_it() {
    StereogramForm window;
    open_main_screen(window);
    QVERIFY(!frame_open(window));
    box(window, "フォントサイズ")->setText("typed");
    click(window, "印刷設定");
    QVERIFY(frame_open(window));
    QCOMPARE(box(window, "フォントサイズ")->text(), QString("5"));
    click(window, "プリンターOK");
    QVERIFY(!frame_open(window));
  }

  void bars_write_their_values_and_texts() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "印刷設定");
    const PrinterSettings& s = window.state().printer;
    // Each row gives a bar, which arrow to click, its text box, the expected text and value, and a
    // pointer into s. Because s is a reference to the window's printer state, each pointer sees
    // the value the click writes.
    const struct {
      const char* bar;
      bool upper;  // the upper (or left) arrow
      const char* box;
      const char* text;
      double value;
      const double* field;
    } steps[] = {{"Limit_r_HScroll1", false, "Limit_rText1", "15001", 15001, &s.limit_r},
                 {"pr_cnt_xHScroll1", true, "pr_cnt_xText1", "5699", 5699, &s.centre_x},
                 {"pr_cnt_yVScroll12", false, "pr_cnt_yText1", "7001", 7001, &s.centre_y}};
    for (const auto& step : steps) {
      // Junk put in the box before the click shows that the arrow writes the box from the new
      // value rather than reading the box.
      box(window, step.box)->setText("typed and ignored");
      click_arrow(*kyrenite::testing::control<Stepper>(window, step.bar), step.upper);
      QCOMPARE(*step.field, step.value);
      QCOMPARE(box(window, step.box)->text(), QString(step.text));
    }
    // Typing 30 leaves font_size at 5, so the typed value is not taken. One upper arrow click then
    // moves it from 5 to 6 and writes "6" into the box.
    type_into(window, "フォントサイズ", "30", true);
    QCOMPARE(s.font_size, 5);
    click_arrow(*kyrenite::testing::control<Stepper>(window, "プリンタフォント変更"), true);
    QCOMPARE(s.font_size, 6);
    QCOMPARE(box(window, "フォントサイズ")->text(), QString("6"));
  }
};

QTEST_MAIN(PrinterControlsTest)
#include "printer_controls_test.moc"
