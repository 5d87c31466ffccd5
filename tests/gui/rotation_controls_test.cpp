// The four tilt buttons and the arrow keys on the canvas.
#include <QLabel>
#include <QPushButton>

#include "app/canvas_widget.h"
#include "control_clicks.h"
#include "model/text_rules.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click;
using kyrenite::testing::message;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

// Reads the h, k and l boxes in that order, so a single comparison against a three-string list
// checks the whole index triple at once.
QStringList index_boxes(const StereogramForm& window) {
  return {box(window, "h")->text(), box(window, "k")->text(), box(window, "l")->text()};
}

// One tilt case: the button to click, the arrow key expected to act the same way, and the h, k, l
// texts expected after one tilt from the start direction.
struct TiltRow {
  const char* button;
  Qt::Key key;
  QStringList indices;
};

// Every row starts from the start indices 1 0 0. Left and right change only l, by +0.09 and -0.09,
// and down and up change only k, so the four rows cover both signs on both axes.
const TiltRow kRows[] = {{"左回転", Qt::Key_Left, {"1", "0", "0.09"}},
                         {"右回転", Qt::Key_Right, {"1", "0", "-0.09"}},
                         {"下回転", Qt::Key_Down, {"1", "-0.09", "0"}},
                         {"上回転", Qt::Key_Up, {"1", "0.09", "0"}}};

}  // namespace

class RotationControlsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // One window serves all four buttons because none of them should change anything: the indices
  // stay 1 0 0, no result appears, and the canvas list is still empty after the last click.
  void buttons_do_nothing_before_a_computation() {
    StereogramForm window;
    open_main_screen(window);
    for (const TiltRow& row : kRows) {
      click(window, row.button);
      QCOMPARE(index_boxes(window), QStringList({"1", "0", "0"}));
      QVERIFY(!window.state().computed());
    }
    QVERIFY(window.canvas_list().items().empty());
  }

  // Each row gets a fresh window, so every tilt starts from the same computed start and not from
  // the previous row's result. A turn cosine still at 1.0 shows that the tilt changed the
  // direction and not the view's turn.
  void buttons_write_the_tilted_indices() {
    for (const TiltRow& row : kRows) {
      StereogramForm window;
      open_main_screen(window);
      click(window, "計算");
      click(window, row.button);
      QCOMPARE(index_boxes(window), row.indices);
      QCOMPARE(window.state().inputs.turn.cos, 1.0);
    }
  }

  void arrow_keys_on_the_canvas_tilt_as_the_buttons() {
    for (const TiltRow& row : kRows) {
      StereogramForm window;
      open_main_screen(window);
      click(window, "計算");
      // The key click is delivered to the canvas widget, so focus is put there first. The expected
      // indices are the same rows the buttons use.
      window.canvas().setFocus();
      QTest::keyClick(&window.canvas(), row.key);
      QCOMPARE(index_boxes(window), row.indices);
    }
  }

  void hexagonal_indices_follow_the_tilt() {
    StereogramForm window;
    open_main_screen(window);
    // Typing gamma 120 with the last argument true makes the cell hexagonal, so after the tilt the
    // four-index boxes are filled as well.
    type_into(window, "gamma", "120", true);
    click(window, "計算");
    click(window, "左回転");
    QVERIFY(is_hexagonal(window.state().inputs.cell));
    const Vec3& d = window.state().inputs.direction;
    QVERIFY(d.z != 0);
    QCOMPARE(box(window, "hhex")->text(), box(window, "h")->text());
    QCOMPARE(box(window, "khex")->text(), box(window, "k")->text());
    QCOMPARE(box(window, "lhex")->text(), box(window, "l")->text());
    // The hex boxes repeat h, k and l. The jhex box holds minus the sum of the direction's x and
    // y, formatted with number_to_text, so -(1 + 0) after a left tilt gives the text for -1.
    QCOMPARE(box(window, "jhex")->text(), QString::fromStdString(number_to_text(-(d.x + d.y))));
  }

  // With a, b and c all set to 0.001 the tilt is refused. The boxes and the direction stay at
  // their start values, a message is shown, and the canvas keeps exactly the item count the
  // computation drew.
  void indices_that_round_to_zero_are_refused_with_a_message() {
    StereogramForm window;
    open_main_screen(window);
    for (const char* name : {"a", "b", "c"}) type_into(window, name, "0.001", true);
    click(window, "計算");
    const std::size_t drawn = window.canvas_list().items().size();
    click(window, "左回転");
    QCOMPARE(index_boxes(window), QStringList({"1", "0", "0"}));
    QCOMPARE(window.state().inputs.direction.x, 1.0);
    QVERIFY(!message(window).isEmpty());
    QCOMPARE(window.canvas_list().items().size(), drawn);
  }
};

QTEST_MAIN(RotationControlsTest)
#include "rotation_controls_test.moc"
