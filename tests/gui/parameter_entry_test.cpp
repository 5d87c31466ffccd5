// Typed values, the index and label-size steppers, the options and the four-index display.
#include <QLabel>
#include <QRadioButton>
#include <cmath>

#include "window_support.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click_arrow;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

// The stored value a box's Enter sets.
double stored_value(StereogramForm& window, const QString& name) {
  // Each box name is paired with the address of the field its Enter writes, so the test reads the
  // value the window really stored.
  ProjectionInputs& in = window.state().inputs;
  const std::pair<const char*, double*> fields[] = {
      {"a", &in.cell.a},           {"b", &in.cell.b},       {"c", &in.cell.c},
      {"alpha", &in.cell.alpha},   {"beta", &in.cell.beta}, {"gamma", &in.cell.gamma},
      {"h", &in.direction.x},      {"k", &in.direction.y},  {"l", &in.direction.z},
      {"Map径", &in.map_diameter}, {"探索範囲", &in.range}, {"探索直径", &in.diameter}};
  for (const auto& [box_name, field] : fields) {
    if (name == QString::fromUtf8(box_name)) return *field;
  }
  // A name missing from the table gives NaN, which fails against every finite expected value.
  return std::nan("");
}

// True only when all eight four-index boxes and captions are visible; the first hidden one returns
// false.
bool hex_row_visible(const StereogramForm& window) {
  for (const char* name : {"hhex", "khex", "jhex", "lhex", "投影方位hhex", "投影方位khex",
                           "投影方位jhex", "投影方位lhex"}) {
    if (!kyrenite::testing::control<QWidget>(window, name)->isVisible()) return false;
  }
  return true;
}

// The four-index texts in h, k, i, l order, that is hhex, khex, jhex, lhex.
QStringList hex_row(const StereogramForm& window) {
  return {box(window, "hhex")->text(), box(window, "khex")->text(), box(window, "jhex")->text(),
          box(window, "lhex")->text()};
}

// Captions in the order h, k, l, then the four-index ones with the i caption last, so the expected
// lists end with t or i.
QStringList direction_captions(const StereogramForm& window) {
  QStringList captions;
  for (const char* name : {"投影方位h", "投影方位k", "投影方位l", "投影方位hhex", "投影方位khex",
                           "投影方位lhex", "投影方位jhex"}) {
    captions << kyrenite::testing::control<QLabel>(window, name)->text();
  }
  return captions;
}

}  // namespace

class ParameterEntryTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row gives a box, the typed text, the stored value and the text Enter writes back. Map径,
  // 探索範囲 and 探索直径 are capped at 20 with no floor, so "-3" stays −3. Reading takes the leading
  // number and ignores the rest: "2.5cm" gives 2.5, "abc" and "" give 0, and "  -.5" gives −0.5.
  // The box is then rewritten in normal form, so "2.5e1" shows 25.
  void enter_stores_the_value_and_rewrites_the_box_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("map diameter above the cap") << "Map径"
                                                << "25" << 20.0 << "20";
    QTest::newRow("map diameter at the cap") << "Map径"
                                             << "20" << 20.0 << "20";
    QTest::newRow("map diameter below the cap") << "Map径"
                                                << "19.5" << 19.5 << "19.5";
    QTest::newRow("search range capped") << "探索範囲"
                                         << "21" << 20.0 << "20";
    QTest::newRow("search diameter capped") << "探索直径"
                                            << "1e3" << 20.0 << "20";
    QTest::newRow("no lower limit") << "探索直径"
                                    << "-3" << -3.0 << "-3";
    QTest::newRow("letters read as 0") << "a"
                                       << "abc" << 0.0 << "0";
    QTest::newRow("number before letters") << "b"
                                           << "2.5cm" << 2.5 << "2.5";
    QTest::newRow("constants are not capped") << "c"
                                              << "25" << 25.0 << "25";
    QTest::newRow("leading blanks and a sign") << "alpha"
                                               << "  -.5" << -0.5 << "-0.5";
    QTest::newRow("exponent") << "h"
                              << "2.5e1" << 25.0 << "25";
    QTest::newRow("empty reads 0") << "l"
                                   << "" << 0.0 << "0";
  }

  void enter_stores_the_value_and_rewrites_the_box() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    StereogramForm window;
    open_main_screen(window);
    // The name is held in one UTF-8 array so the pointer given to both calls stays valid.
    const QByteArray utf8 = name.toUtf8();
    type_into(window, utf8.constData(), typed, true);
    QCOMPARE(stored_value(window, name), stored);
    QCOMPARE(box(window, utf8.constData())->text(), shown);  // Enter adds no line break
    // Enter only stores the value, and the canvas list stays empty because nothing was drawn.
    QVERIFY(window.canvas_list().items().empty());           // nothing is redrawn
  }

  void typing_without_enter_changes_nothing() {
    StereogramForm window;
    open_main_screen(window);
    type_into(window, "Map径", "5", false);
    // held_state returns the stored inputs without confirming the box, so the default 20 is still
    // there.
    QCOMPARE(window.held_state().inputs.map_diameter, 20.0);
    // Anything that reads the inputs confirms the typed value first.
    QCOMPARE(window.state().inputs.map_diameter, 5.0);
  }

  void a_hexagonal_cell_shows_four_indices() {
    StereogramForm window;
    open_main_screen(window);
    // The default cell is not hexagonal, so the row starts hidden.
    QVERIFY(!hex_row_visible(window));
    type_into(window, "gamma", "120", true);
    QVERIFY(is_hexagonal(window.state().inputs.cell));
    QVERIFY(hex_row_visible(window));
    // The default plane (1 0 0) shows as (1 0 −1 0), with i = −(1 + 0).
    QCOMPARE(hex_row(window), (QStringList{"1", "0", "-1", "0"}));

    kyrenite::testing::control<QRadioButton>(window, "軸方位投影")
        ->click();  // [1 0 0] is [2 -1 -1 0]
    QCOMPARE(hex_row(window), (QStringList{"2", "-1", "-1", "0"}));

    // Half a degree off 120 is enough to hide the row again.
    type_into(window, "gamma", "120.5", true);
    QVERIFY(!is_hexagonal(window.state().inputs.cell));
    QVERIFY(!hex_row_visible(window));
  }

  void lattice_constants_leave_the_four_index_row_alone() {
    StereogramForm window;
    open_main_screen(window);
    // Writes the stored angle directly, bypassing the box, so no Enter handler runs.
    window.state().inputs.cell.gamma = 120;  // as if typed without Enter
    type_into(window, "a", "2", true);
    // An Enter on a lattice length does not re-check the row, while the Enter on the angle beta
    // does and shows it.
    QVERIFY(!hex_row_visible(window));
    type_into(window, "beta", "90", true);
    QVERIFY(hex_row_visible(window));
  }

  void upper_arrow_of_the_k_stepper_steps_and_redraws() {
    StereogramForm window;
    open_main_screen(window);
    // One up-arrow click takes k from 0 to 1, records the bar position 1 in index_memory, and
    // computes and draws the new direction.
    click_arrow(*kyrenite::testing::control<Stepper>(window, "VScroll2"), true);
    QCOMPARE(window.state().inputs.direction.y, 1.0);
    QCOMPARE(window.state().index_memory[1], 1);
    QCOMPARE(box(window, "k")->text(), QString("1"));
    QVERIFY(window.state().computed());
    QVERIFY(!window.canvas_list().items().empty());
  }

  void lower_arrow_of_the_h_stepper_to_zero_does_not_redraw() {
    StereogramForm window;
    open_main_screen(window);
    // h goes from 1 to 0, and with k and l at 0 that is the zero direction, so nothing is computed
    // or drawn.
    click_arrow(*kyrenite::testing::control<Stepper>(window, "VScroll1"), false);
    QCOMPARE(window.state().inputs.direction.x, 0.0);
    QCOMPARE(box(window, "h")->text(), QString("0"));
    QVERIFY(!window.state().computed());
    QVERIFY(window.canvas_list().items().empty());
  }

  void one_step_per_change_however_far_the_bar_moves() {
    StereogramForm window;
    open_main_screen(window);
    auto* bar = kyrenite::testing::control<Stepper>(window, "VScroll3");
    // A jump from 0 to 500 raises l by one only, and a jump to −200 lowers it by one, while
    // index_memory keeps the raw position −200.
    bar->set_position(500);
    QCOMPARE(window.state().inputs.direction.z, 1.0);
    bar->set_position(-200);
    QCOMPARE(window.state().inputs.direction.z, 0.0);
    QCOMPARE(window.state().index_memory[2], -200);
    QCOMPARE(box(window, "l")->text(), QString("0"));
  }

  void dragging_the_thumb_steps_the_index_once() {
    StereogramForm window;
    open_main_screen(window);
    auto* bar = kyrenite::testing::control<Stepper>(window, "VScroll1");
    // The first drag passes positions 1, 2, 40 and 300 yet raises h only once, from 1 to 2; the
    // second goes down through 250, 100 and −20 and lowers it once, back to 1.
    kyrenite::testing::drag_thumb(*bar, {1, 2, 40, 300});
    QCOMPARE(window.state().inputs.direction.x, 2.0);
    QCOMPARE(window.state().index_memory[0], 300);
    QCOMPARE(box(window, "h")->text(), QString("2"));
    kyrenite::testing::drag_thumb(*bar, {250, 100, -20});
    QCOMPARE(window.state().inputs.direction.x, 1.0);
    QCOMPARE(box(window, "h")->text(), QString("1"));
  }

  void a_stepper_at_its_end_steps_no_further() {
    StereogramForm window;
    open_main_screen(window);
    auto* bar = kyrenite::testing::control<Stepper>(window, "VScroll1");
    // Position 1000 acts as the top of the bar, so the up arrow changes neither the position nor
    // h.
    bar->set_position(1000);
    const double ht = window.state().inputs.direction.x;
    click_arrow(*bar, true);
    QCOMPARE(bar->position(), 1000);
    QCOMPARE(window.state().inputs.direction.x, ht);
  }

  // Text typed without Enter is confirmed first, so the step starts from what the box shows.
  void stepping_first_confirms_the_typed_index() {
    StereogramForm window;
    open_main_screen(window);
    // 7 is typed without Enter, and the arrow confirms it before stepping, so the result is 8
    // rather than 2.
    type_into(window, "h", "7", false);
    click_arrow(*kyrenite::testing::control<Stepper>(window, "VScroll1"), true);
    QCOMPARE(window.state().inputs.direction.x, 8.0);
    QCOMPARE(box(window, "h")->text(), QString("8"));
  }

  void the_label_size_stepper_shows_at_once_and_does_not_redraw() {
    StereogramForm window;
    open_main_screen(window);
    auto* bar = kyrenite::testing::control<Stepper>(window, "画面フォント変更");
    // The label size rises by one to 8 and shows in its box at once.
    click_arrow(*bar, true);
    QCOMPARE(window.state().inputs.label_size, 8);
    QCOMPARE(box(window, "画面指数サイズ")->text(), QString("8"));
    // At positions 50 and 1 the arrows push no further, leaving the size at 50 and at 1.
    bar->set_position(50);
    click_arrow(*bar, true);
    QCOMPARE(window.state().inputs.label_size, 50);
    bar->set_position(1);
    click_arrow(*bar, false);
    QCOMPARE(window.state().inputs.label_size, 1);
    // None of these label-size changes draws anything.
    QVERIFY(window.canvas_list().items().empty());
  }

  void projection_kind_renames_the_indices_and_keeps_them() {
    StereogramForm window;
    open_main_screen(window);
    // Switching to axis mode renames the captions to u v w and t but keeps the typed values and
    // draws nothing.
    kyrenite::testing::control<QRadioButton>(window, "軸方位投影")->click();
    QVERIFY(window.state().inputs.direction_kind == DirectionKind::axis);
    QCOMPARE(direction_captions(window), (QStringList{"u", "v", "w", "u", "v", "w", "t"}));
    QCOMPARE(window.state().inputs.direction.x, 1.0);
    QCOMPARE(box(window, "h")->text(), QString("1"));
    kyrenite::testing::control<QRadioButton>(window, "面方位投影")->click();
    QVERIFY(window.state().inputs.direction_kind == DirectionKind::plane);
    QCOMPARE(direction_captions(window), (QStringList{"h", "k", "l", "h", "k", "l", "i"}));
    QVERIFY(window.canvas_list().items().empty());
  }

  void drawn_kind_and_length_bound_follow_their_buttons() {
    StereogramForm window;
    open_main_screen(window);
    // Each radio button sets its own input field as soon as it is clicked.
    kyrenite::testing::control<QRadioButton>(window, "軸方位")->click();
    QVERIFY(window.state().inputs.shown == ShownKind::axes);
    kyrenite::testing::control<QRadioButton>(window, "対称表示機能")->click();
    QVERIFY(window.state().inputs.symmetric);
    kyrenite::testing::control<QRadioButton>(window, "面方位")->click();
    QVERIFY(window.state().inputs.shown == ShownKind::planes);
  }
};

QTEST_MAIN(ParameterEntryTest)
#include "parameter_entry_test.moc"
