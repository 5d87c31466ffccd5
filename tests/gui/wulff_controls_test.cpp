// The net switch ウルフネット, its settings frame and the style steppers.
#include <QPushButton>
#include <algorithm>

#include "control_clicks.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click;
using kyrenite::testing::click_arrow;
using kyrenite::testing::open_main_screen;

namespace {

QPushButton* button(const StereogramForm& window, const char* name) {
  return kyrenite::testing::control<QPushButton>(window, name);
}

std::size_t item_count(StereogramForm& window) { return window.canvas_list().items().size(); }

// Reads the frame's own visibility; Qt's isVisible also turns false when any ancestor is hidden,
// so this shows whether the frame is actually on screen.
bool frame_open(const StereogramForm& window) {
  return kyrenite::testing::control<QWidget>(window, "ウルフネット制御")->isVisible();
}

}  // namespace

class WulffControlsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Before any computation the first click turns the net on, relabels the button and shows
  // ウルフネット設定. Because computed() is still false, every canvas item must then belong to the net.
  // The second click empties the canvas to zero items.
  void switch_before_a_computation_draws_the_net_alone() {
    StereogramForm window;
    open_main_screen(window);
    // Unreachable by the mouse until the first computation shows it; its handler still holds.
    button(window, "ウルフネット")->click();
    QCOMPARE(button(window, "ウルフネット")->text(), QString("ウルフネット表示"));
    QVERIFY(window.state().net.on);
    QVERIFY(button(window, "ウルフネット設定")->isVisible());
    QVERIFY(!window.state().computed());
    QVERIFY(item_count(window) > 0);
    button(window, "ウルフネット")->click();
    QCOMPARE(button(window, "ウルフネット")->text(), QString("ウルフネット非表示"));
    QCOMPARE(item_count(window), std::size_t{0});
  }

  // plain counts the projection alone. Turning the net on must add items on top of it, and turning
  // it off must bring the count back to exactly plain. The projection's items therefore survive
  // the net's removal, and the settings button hides again.
  void switch_after_a_computation_lays_the_net_under_the_projection() {
    StereogramForm window;
    open_main_screen(window);
    QCOMPARE(button(window, "ウルフネット")->text(), QString("ウルフネット非表示"));
    click(window, "計算");
    const std::size_t plain = item_count(window);
    click(window, "ウルフネット");
    QVERIFY(window.state().net.on);
    QCOMPARE(button(window, "ウルフネット")->text(), QString("ウルフネット表示"));
    QVERIFY(button(window, "ウルフネット設定")->isVisible());
    QVERIFY(item_count(window) > plain);
    click(window, "ウルフネット");
    QVERIFY(!window.state().net.on);
    QCOMPARE(button(window, "ウルフネット")->text(), QString("ウルフネット非表示"));
    QVERIFY(!button(window, "ウルフネット設定")->isVisible());
    QCOMPARE(item_count(window), plain);
  }

  // Hiding ウルフネット設定 when the net goes off must not close a frame that was opened from it.
  void frame_stays_open_when_the_net_is_turned_off() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    click(window, "ウルフネット");
    click(window, "ウルフネット設定");
    QVERIFY(frame_open(window));
    click(window, "ウルフネット");
    QVERIFY(frame_open(window));
    QVERIFY(!button(window, "ウルフネット設定")->isVisible());
  }

  // Each row names a stepper, the arrow to click, the box it writes and the text expected there.
  // Rows run in order and their clicks add up, so the two VScroll7 rows expect different texts:
  // the second click moves on from the first.
  void steppers_write_their_boxes_and_ok_redraws() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    click(window, "ウルフネット");
    click(window, "ウルフネット設定");
    const struct {
      const char* bar;
      bool upper;
      const char* box;
      const char* text;
    } steps[] = {
        {"VScroll6", true, "太線色", "青"},        {"VScroll7", true, "細線色", "青"},
        {"VScroll7", true, "細線色", "緑"},        {"VScroll4", false, "太線間隔", "9"},
        {"VScroll5", true, "細線間隔", "3"},       {"VScroll8", false, "太線太さ", "2"},
        {"VScroll9", true, "細線太さ", "1"},       {"VScroll10", true, "太線タイプ", "鎖線"},
        {"VScroll11", false, "細線タイプ", "実線"}};
    // Taken after the net is drawn, so any redraw caused by a stepper would change the count
    // before ウルフOK is clicked.
    const std::size_t before = item_count(window);
    for (const auto& step : steps) {
      click_arrow(*kyrenite::testing::control<Stepper>(window, step.bar), step.upper);
      QCOMPARE(box(window, step.box)->text(), QString::fromUtf8(step.text));
    }
    QCOMPARE(item_count(window), before);  // the steppers do not redraw
    click(window, "ウルフOK");
    QVERIFY(!frame_open(window));
    const auto& items = window.canvas_list().items();
    // Only ウルフOK redraws, and after it the canvas holds items in colours 2 and 1, which the
    // stepped style produced.
    QVERIFY(std::any_of(items.begin(), items.end(), [](const auto& i) { return i.color == 2; }));
    QVERIFY(std::any_of(items.begin(), items.end(), [](const auto& i) { return i.color == 1; }));
  }

  // drag_thumb passes through several positions but counts as a single move. VScroll6 ends with
  // thick_color 1, not 5 or 120. VScroll4 ends with thick_interval 9, while style_memory[0] keeps
  // the raw last position, -400.
  void a_drag_of_a_style_thumb_is_one_step() {
    StereogramForm window;
    open_main_screen(window);
    kyrenite::testing::drag_thumb(*kyrenite::testing::control<Stepper>(window, "VScroll6"),
                                  {1, 5, 120});
    QCOMPARE(window.state().net.style.thick_color, 1);
    QCOMPARE(box(window, "太線色")->text(), QString("青"));
    kyrenite::testing::drag_thumb(*kyrenite::testing::control<Stepper>(window, "VScroll4"),
                                  {-1, -30, -400});
    QCOMPARE(window.state().net.style.thick_interval, 9);
    QCOMPARE(window.state().style_memory[0], -400);
  }
};

QTEST_MAIN(WulffControlsTest)
#include "wulff_controls_test.moc"
