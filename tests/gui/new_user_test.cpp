// What a new user does: types without Enter, slips a comma, enters four indices, reaches for the
// arrow keys, and meets long messages.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/canvas_widget.h"
#include "control_clicks.h"
#include "window_support.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click;
using kyrenite::testing::message;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

// Reads the named boxes' texts in the order the names are given, so a comparison with a list
// checks position as well as value.
QStringList boxes(const StereogramForm& window, std::initializer_list<const char*> names) {
  QStringList texts;
  for (const char* name : names) texts << box(window, name)->text();
  return texts;
}

// A box counts as marked when any style sheet is set on it, so clearing the mark means emptying
// the style sheet.
bool marked(const QLineEdit& edit) { return !edit.styleSheet().isEmpty(); }

// Confirms each value with Enter, giving equal a and b with gamma 120, a cell for which the
// four-index row is shown.
void enter_hexagonal_cell(StereogramForm& window) {
  type_into(window, "a", "3.21", true);
  type_into(window, "b", "3.21", true);
  type_into(window, "c", "5.21", true);
  type_into(window, "gamma", "120", true);
}

}  // namespace

class NewUserTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Seven values are typed with no Enter, and the single 計算 click must confirm all of them before
  // computing, so the stored cell and direction hold them and the drawing succeeds.
  void values_typed_without_enter_are_used_by_the_calculation() {
    StereogramForm window;
    open_main_screen(window);
    for (const auto& [name, text] : {std::pair{"a", "3.21"},
                                     {"b", "3.21"},
                                     {"c", "5.21"},
                                     {"gamma", "120"},
                                     {"h", "0"},
                                     {"k", "0"},
                                     {"l", "1"}}) {
      type_into(window, name, text, false);
    }
    click(window, "計算");
    const ProjectionInputs& in = window.state().inputs;
    QCOMPARE(in.cell.a, 3.21);
    QCOMPARE(in.cell.gamma, 120.0);
    QCOMPARE(in.direction.z, 1.0);
    QCOMPARE(boxes(window, {"h", "k", "l"}), QStringList({"0", "0", "1"}));
    // The four-index box shows because the confirmed cell has gamma 120 and a equal to b.
    QVERIFY(box(window, "hhex")->isVisible());
    QVERIFY(window.state().computed());
  }

  void leaving_a_box_confirms_it_by_the_enter_rule() {
    StereogramForm window;
    open_main_screen(window);
    window.activateWindow();
    // Focus-out reaches a box only in the active window, so the test waits for activation before
    // moving focus from Map径 to a.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    type_into(window, "Map径", "35", false);
    box(window, "a")->setFocus();
    QCOMPARE(window.state().inputs.map_diameter, 20.0);  // the cap of 20
    QCOMPARE(box(window, "Map径")->text(), QString("20"));
  }

  // The tilt turns the picture on screen, but checks the values typed since, Enter or not.
  void a_tilt_confirms_values_typed_without_enter() {
    StereogramForm window;
    open_main_screen(window);
    // Draws first so there is a picture for the tilt to act on.
    click(window, "計算");
    type_into(window, "a", "0", false);
    click(window, "右回転");
    QCOMPARE(window.state().inputs.cell.a, 0.0);
    QVERIFY(message(window).contains("格子定数 a"));
    // The boxes still show the default direction 1 0 0, so the refused constant stopped the tilt.
    QCOMPARE(boxes(window, {"h", "k", "l"}), QStringList({"1", "0", "0"}));
  }

  void text_that_is_not_a_clean_number_is_marked_with_the_value_used() {
    StereogramForm window;
    open_main_screen(window);
    // "3,21" is read up to the comma, giving 3, and the period hint is added only because a comma
    // was typed; "2x" gets the mark without that hint.
    type_into(window, "a", "3,21", false);
    QVERIFY(marked(*box(window, "a")));
    QVERIFY(box(window, "a")->toolTip().contains("使われる値: 3"));
    QVERIFY(box(window, "a")->toolTip().contains("ピリオド"));
    type_into(window, "b", "2x", false);
    QVERIFY(marked(*box(window, "b")));
    QVERIFY(!box(window, "b")->toolTip().contains("ピリオド"));
    // Typing a clean number removes both the mark and the used-value line of the tool tip.
    type_into(window, "a", "3.21", false);
    QVERIFY(!marked(*box(window, "a")));
    QVERIFY(!box(window, "a")->toolTip().contains("使われる値"));
  }

  void a_long_refusal_wraps_inside_the_window() {
    StereogramForm window;
    open_main_screen(window);
    // 計算 refuses angles of 10, 10 and 170, and the refusal text is long enough to need more than
    // one line.
    type_into(window, "alpha", "10", true);
    type_into(window, "beta", "10", true);
    type_into(window, "gamma", "170", true);
    click(window, "計算");
    auto* label = kyrenite::testing::control<QLabel>(window, "入力エラー");
    QVERIFY(!label->text().isEmpty());
    QVERIFY(label->wordWrap());
    // heightForWidth gives the height the wrapped text needs at the label's present width; it must
    // exceed one font line and still fit the label, so no line is cut off.
    QVERIFY(label->geometry().right() < window.width());
    const int needed = label->heightForWidth(label->width());
    QVERIFY(needed > label->fontMetrics().height());  // more than one line
    QVERIFY(needed <= label->height());               // and all of it shown
  }

  void four_indices_set_the_direction() {
    StereogramForm window;
    open_main_screen(window);
    enter_hexagonal_cell(window);
    // Only the last box gets Enter, which confirms the whole row; for a plane, (1 0 −1 1) gives h
    // k l of 1 0 1, with i dropped.
    type_into(window, "hhex", "1", false);
    type_into(window, "khex", "0", false);
    type_into(window, "jhex", "-1", false);
    type_into(window, "lhex", "1", true);
    QCOMPARE(boxes(window, {"h", "k", "l"}), QStringList({"1", "0", "1"}));
    QCOMPARE(window.state().inputs.direction.z, 1.0);
    QVERIFY(message(window).isEmpty());
    QCOMPARE(box(window, "jhex")->toolTip(), QString("i = −(h+k)"));
  }

  void four_indices_that_break_the_rule_are_refused() {
    StereogramForm window;
    open_main_screen(window);
    enter_hexagonal_cell(window);
    type_into(window, "jhex", "1", true);  // with h = 1, k = 0 the rule asks for -1
    QVERIFY(message(window).contains("-(h+k) = -1"));
    // The refused row leaves the default direction [1 0 0] in place.
    QCOMPARE(window.state().inputs.direction.x, 1.0);
    QCOMPARE(window.state().inputs.direction.z, 0.0);
  }

  void four_index_directions_set_the_three_index_direction() {
    StereogramForm window;
    open_main_screen(window);
    enter_hexagonal_cell(window);
    QTest::mouseClick(kyrenite::testing::control<QRadioButton>(window, "軸方位投影"),
                      Qt::LeftButton);
    // In axis mode [2 −1 −1 3] becomes [u−t, v−t, w] = [3 0 3], which the boxes show with the
    // common factor removed as 1 0 1.
    type_into(window, "hhex", "2", false);
    type_into(window, "khex", "-1", false);
    type_into(window, "jhex", "-1", false);
    type_into(window, "lhex", "3", true);
    QCOMPARE(boxes(window, {"h", "k", "l"}), QStringList({"1", "0", "1"}));
  }

  void the_net_style_boxes_only_show_what_is_drawn() {
    StereogramForm window;
    open_main_screen(window);
    for (const char* name : {"太線間隔", "細線間隔", "太線太さ", "細線太さ"}) {
      // Each box name is passed as the failure text, so a failing check names the box that is
      // editable.
      QVERIFY2(box(window, name)->isReadOnly(), name);
    }
  }

  void arrow_keys_tilt_without_a_click_on_the_canvas() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    auto* calculate = kyrenite::testing::control<QPushButton>(window, "計算");
    calculate->setFocus();
    // Focus is on a button, not the canvas, yet Left tilts the view, changing l from 0 to 0.09.
    QTest::keyClick(calculate, Qt::Key_Left);
    QCOMPARE(boxes(window, {"h", "k", "l"}), QStringList({"1", "0", "0.09"}));
    // In a text box the arrows move the cursor.
    box(window, "a")->setFocus();
    // The same key in a text box leaves the boxes at 1 0 0.09.
    QTest::keyClick(box(window, "a"), Qt::Key_Left);
    QCOMPARE(boxes(window, {"h", "k", "l"}), QStringList({"1", "0", "0.09"}));
  }

  void the_blank_canvas_says_how_to_draw() {
    StereogramForm window;
    open_main_screen(window);
    // Before the first drawing the canvas hint names 計算, and drawing clears it.
    QVERIFY(window.canvas().hint().contains("計算"));
    click(window, "計算");
    QVERIFY(window.canvas().hint().isEmpty());
  }
};

QTEST_MAIN(NewUserTest)
#include "new_user_test.moc"
