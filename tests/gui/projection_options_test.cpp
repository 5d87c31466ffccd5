// The option row of projection and hemisphere below the canvas.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "control_clicks.h"

using namespace kyrenite;
using kyrenite::testing::click;
using kyrenite::testing::control;
using kyrenite::testing::open_main_screen;

namespace {

// Looks up a radio button by its object name through control.
QRadioButton* option(const StereogramForm& window, const char* name) {
  return control<QRadioButton>(window, name);
}

// Clicks at x = 6 and half the button's height, a point inside the button whatever its width.
void choose(const StereogramForm& window, const char* name) {
  QRadioButton* button = option(window, name);
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Returns a pointer into window.state().last's pole table for the entry with indices (h, k, l), or
// nullptr if there is none. last is dereferenced without a check, so call this only after a
// computation.
const TableEntry* pole(StereogramForm& window, int h, int k, int l) {
  for (const TableEntry& e : window.state().last->tables.poles) {
    if (e.i == h && e.j == k && e.k == l) return &e;
  }
  return nullptr;
}

}  // namespace

class ProjectionOptionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // show() alone leaves the option frames hidden, and show_main_screen makes both appear. The
  // checked buttons 等角投影 and 上半球 match the stereographic and upper values held in the inputs.
  void the_row_shows_with_the_main_screen_and_starts_stereographic_upper() {
    StereogramForm window;
    window.show();
    QVERIFY(!control<QGroupBox>(window, "投影法Frame")->isVisible());
    window.show_main_screen();
    for (const char* frame : {"投影法Frame", "半球Frame"}) {
      QVERIFY(control<QGroupBox>(window, frame)->isVisible());
    }
    QVERIFY(option(window, "等角投影")->isChecked());
    QVERIFY(option(window, "上半球")->isChecked());
    QCOMPARE(window.state().inputs.projection, ProjectionKind::stereographic);
    QCOMPARE(window.state().inputs.hemisphere, Hemisphere::upper);
  }

  // The controls the window always had keep their places: the row lies below the canvas and its
  // message, inside the window, and covers none of them.
  void the_row_covers_no_other_control() {
    // Each frame must fit inside the window's rect and overlap no visible direct child of the
    // window. Both frames are skipped as "other", so they are tested only against the rest.
    StereogramForm window;
    open_main_screen(window);
    const QRect inside = window.rect();
    for (const char* frame : {"投影法Frame", "半球Frame"}) {
      QWidget* row = control<QWidget>(window, frame);
      QVERIFY(inside.contains(row->geometry()));
      for (QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == row || !other->isVisible()) continue;
        if (other->objectName() == "投影法Frame" || other->objectName() == "半球Frame") continue;
        QVERIFY2(!row->geometry().intersects(other->geometry()), qPrintable(other->objectName()));
      }
    }
  }

  // Both choices are made without pressing 計算, yet the item count must change. held_state().drawn
  // must then record equal-area projection and both hemispheres.
  void the_choice_redraws_a_picture_at_once() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    const std::size_t drawn = window.canvas_list().items().size();
    choose(window, "等積投影");
    choose(window, "両半球");
    QVERIFY(window.canvas_list().items().size() != drawn);
    QCOMPARE(window.held_state().drawn.projection, ProjectionKind::equal_area);
    QCOMPARE(window.held_state().drawn.hemisphere, Hemisphere::both);

    // (1 1 0) lies 45 degrees from the centre (1 0 0): at 100·√2·sin 22.5° in equal-area.
    const TableEntry* diagonal = pole(window, 1, 1, 0);
    QVERIFY(diagonal != nullptr);
    // The pole's distance from the centre is taken as the hypotenuse of its x and y and must match
    // the expected value within 1e-5.
    QVERIFY(std::fabs(std::hypot(diagonal->p.x, diagonal->p.y) - 54.1196100146) < 1e-5);
    int filled = 0;
    // At least one filled item must appear among the canvas items after the equal-area,
    // both-hemisphere redraw.
    for (const DisplayItem& item : window.canvas_list().items()) filled += item.filled ? 1 : 0;
    QVERIFY(filled > 0);
    QVERIFY(window.state().last->tables.poles.size() > 57);
  }

  // The fresh window computes once with the start choices. The second window computes with
  // equal-area and lower hemisphere, then again back at stereographic and upper. Its items must
  // then match the fresh ones in count and, one by one, in x1, y1 and text.
  void going_back_to_the_start_choice_draws_the_start_picture_again() {
    StereogramForm fresh;
    open_main_screen(fresh);
    click(fresh, "計算");
    StereogramForm window;
    open_main_screen(window);
    choose(window, "等積投影");
    choose(window, "下半球");
    click(window, "計算");
    choose(window, "等角投影");
    choose(window, "上半球");
    click(window, "計算");
    const auto& expected = fresh.canvas_list().items();
    const auto& got = window.canvas_list().items();
    QCOMPARE(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      QCOMPARE(got[i].x1, expected[i].x1);
      QCOMPARE(got[i].y1, expected[i].y1);
      QCOMPARE(got[i].text, expected[i].text);
    }
  }
};

QTEST_MAIN(ProjectionOptionsTest)
#include "projection_options_test.moc"
