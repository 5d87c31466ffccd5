// Turning the crystal by dragging on the canvas, stepping back through orientations, the canvas
// that follows the window's size and 向きリセット.
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <functional>

#include "app/canvas_widget.h"
#include "control_clicks.h"
#include "geometry/hand_turn.h"
#include "geometry/vector_functions.h"
#include "geometry/view_rotation.h"
#include "model/constants.h"
#include "model/text_rules.h"

using namespace kyrenite;
using kyrenite::testing::box;
using kyrenite::testing::click;
using kyrenite::testing::open_main_screen;

namespace {

// The view matrix of the last computed picture, made from its frame's rotation and turn. It needs
// a picture, since state().last is dereferenced.
Mat33 view_of(const StereogramForm& window) {
  const ViewFrame& f = const_cast<StereogramForm&>(window).state().last->frame;
  return view_matrix(f.rotation, f.turn);
}

// The point at 4500, 4050 twips, in pixels. axis_on_screen uses the same origin.
QPoint canvas_centre(StereogramForm& window) {
  const double px = window.canvas().pixels_per_twip();
  return QPoint(static_cast<int>(std::lround(4500 * px)), static_cast<int>(std::lround(4050 * px)));
}

void move_to(QWidget& canvas, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys) {
  // The held buttons go in the event's buttons field, so the canvas sees a drag and not a hover.
  QMouseEvent move(QEvent::MouseMove, at, canvas.mapToGlobal(at), Qt::NoButton, buttons, keys);
  QApplication::sendEvent(&canvas, &move);
}

// Presses, moves in a few steps as a hand does, letting the picture catch up, and lets go.
void drag(StereogramForm& window, Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint from,
          QPoint by, int steps = 4) {
  CanvasWidget& canvas = window.canvas();
  QTest::mousePress(&canvas, button, keys, from);
  for (int i = 1; i <= steps; ++i) {
    move_to(canvas, from + by * i / steps, button, keys);
    // Events are processed after every second step, so the picture redraws during the drag as it
    // would under a hand.
    if (i % 2 == 0) QCoreApplication::processEvents();
  }
  QTest::mouseRelease(&canvas, button, keys, from + by);
  QCoreApplication::processEvents();
}

double degrees_across(StereogramForm& window, int pixels) {
  // A drag as long as kCanvasWidth twips in pixels turns 180°. One sixth of that length turns 30°.
  return pixels / (window.canvas().pixels_per_twip() * kCanvasWidth) * 180;
}

QStringList index_boxes(const StereogramForm& window) {
  return {box(window, "h")->text(), box(window, "k")->text(), box(window, "l")->text()};
}

// A direction turned by hand is shown to four decimals.
double round_four(double v) { return std::nearbyint(v * 1e4) / 1e4 + 0.0; }

// Formats each component as the h, k, l boxes do: rounded to four decimals, then given to
// number_to_text.
QStringList rounded(const Vec3& d) {
  QStringList out;
  for (double v : {d.x, d.y, d.z}) {
    out << QString::fromStdString(number_to_text(round_four(v)));
  }
  return out;
}

void compare_vectors(const Vec3& got, const Vec3& want) {
  // Each component must match within 1e-9; on failure both vectors are printed.
  QVERIFY2(std::abs(got.x - want.x) < 1e-9 && std::abs(got.y - want.y) < 1e-9 &&
               std::abs(got.z - want.z) < 1e-9,
           qPrintable(QString("(%1 %2 %3) != (%4 %5 %6)")
                          .arg(got.x)
                          .arg(got.y)
                          .arg(got.z)
                          .arg(want.x)
                          .arg(want.y)
                          .arg(want.z)));
}

bool same_orientation(const ViewOrientation& a, const ViewOrientation& b) {
  // Direction and turn must match within 1e-12, and by_hand must be equal exactly.
  const auto near = [](double x, double y) { return std::abs(x - y) < 1e-12; };
  return near(a.at.direction.x, b.at.direction.x) && near(a.at.direction.y, b.at.direction.y) &&
         near(a.at.direction.z, b.at.direction.z) && near(a.at.turn.cos, b.at.turn.cos) &&
         near(a.at.turn.sin, b.at.turn.sin) && a.by_hand == b.by_hand;
}

// Where an axis of the last picture stands on the canvas, in pixels.
QPoint axis_on_screen(StereogramForm& window, const MapPoint& p) {
  const double px = window.canvas().pixels_per_twip();
  const double map_diameter = window.state().inputs.map_diameter;
  // Map coordinates are scaled by 2·map_diameter into twips about the 4500, 4050 origin. y is
  // subtracted because screen y grows downwards.
  return QPoint(static_cast<int>(std::lround((4500 + 2 * map_diameter * p.x) * px)),
                static_cast<int>(std::lround((4050 - 2 * map_diameter * p.y) * px)));
}

struct DragRow {
  const char* name;
  Qt::MouseButton button;
  Qt::KeyboardModifiers keys;
  QPoint by;  // in canvas widths/heights: sixths
};

}  // namespace

class DragControlsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void a_drag_turns_the_crystal_by_its_length() {
    const DragRow rows[] = {
        {"right button, rightwards", Qt::RightButton, Qt::NoModifier, {1, 0}},
        {"shift left, leftwards", Qt::LeftButton, Qt::ShiftModifier, {-1, 0}},
        {"right button, downwards", Qt::RightButton, Qt::NoModifier, {0, 1}},
        {"shift left, up and right", Qt::LeftButton, Qt::ShiftModifier, {1, -1}}};
    // A fresh window for each row, so turns from earlier rows do not carry over.
    for (const DragRow& row : rows) {
      StereogramForm window;
      open_main_screen(window);
      click(window, "計算");
      const Mat33 before = view_of(window);
      // Both components are scaled by the canvas width. A {1, -1} row therefore moves equal pixel
      // counts right and up.
      const QPoint by(row.by.x() * window.canvas().width() / 6,
                      row.by.y() * window.canvas().width() / 6);
      // Turns about two axes do not commute: a slanted drag is one move, so one turn.
      const bool slanted = row.by.x() != 0 && row.by.y() != 0;
      // Straight drags are split into four moves, which must add up to the same turn as one move
      // of the whole length.
      drag(window, row.button, row.keys, canvas_centre(window), by, slanted ? 1 : 4);

      // The crystal direction that was at the centre now stands where the drag took it.
      const Vec3 centre = before.row_copy(0) * -1.0;
      const double right = degrees_across(window, by.x()), down = degrees_across(window, by.y());
      // After the drag, that same crystal direction must appear where (-1, 0, 0) lands when turned
      // by the drag's rightward and downward degrees.
      compare_vectors(view_of(window).multiply(centre), turn_view_vector({-1, 0, 0}, right, down));
      if (row.by.y() == 0) {
        // One straight drag: the direction moved by exactly the distance's angle.
        const Vec3 now = view_of(window).row_copy(0) * -1.0;
        // For a straight drag, the angle between the old and new centre directions equals the
        // rightward angle. For example, a sixth of the width gives 30°.
        QVERIFY(std::abs(std::acos(now.dot(centre)) * 180 / kDrawingPi - std::abs(right)) < 1e-6);
      }
      // The boxes show the direction rounded; the view keeps it exact.
      const Vec3 exact = window.state().inputs.direction;
      QCOMPARE(index_boxes(window), rounded(exact));
      // At least one of x and z must differ from its four-decimal rounding, so the held direction
      // is the exact one and not read back from the boxes.
      QVERIFY2(std::abs(exact.x - round_four(exact.x)) > 1e-12 ||
                   std::abs(exact.z - round_four(exact.z)) > 1e-12,
               row.name);
      // Letting go keeps it.
      QTest::qWait(20);
      compare_vectors(window.state().inputs.direction, exact);
    }
  }

  void a_click_without_moving_still_picks() {
    // Shift+left without moving adds a data point instead (data_controls_test).
    const DragRow rows[] = {{"plain left", Qt::LeftButton, Qt::NoModifier, {}},
                            {"right", Qt::RightButton, Qt::NoModifier, {}}};
    for (const DragRow& row : rows) {
      StereogramForm window;
      open_main_screen(window);
      click(window, "計算");
      QTest::mouseClick(kyrenite::testing::control<QRadioButton>(window, "自由回転Option"),
                        Qt::LeftButton);
      const ViewOrientation start = window.state().orientation();
      QTest::mouseClick(&window.canvas(), row.button, row.keys,
                        canvas_centre(window) + QPoint(window.canvas().width() / 4, 0));
      // A click without moving picks: fMouseDown is set, the pointed x is positive because the
      // click was right of the centre, and the orientation is unchanged.
      QVERIFY2(window.state().fMouseDown, row.name);
      QVERIFY(window.state().pointed.x > 0);
      QVERIFY(same_orientation(window.state().orientation(), start));
    }
  }

  // A pick belongs to the crystal: a drag carries it, and "▲" then turns that point up.
  void a_drag_carries_the_pick_with_the_crystal() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    QTest::mouseClick(kyrenite::testing::control<QRadioButton>(window, "自由回転Option"),
                      Qt::LeftButton);
    // Clicking above the centre picks a point with positive y and x near 0.
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, Qt::NoModifier,
                      canvas_centre(window) + QPoint(0, -window.canvas().height() / 4));
    QVERIFY(window.state().pointed.y > 0);
    QVERIFY(std::abs(window.state().pointed.x) < 1e-9);
    drag(window, Qt::RightButton, Qt::NoModifier, canvas_centre(window),
         QPoint(window.canvas().width() / 8, 0));
    // Turned about the vertical axis, a point above the centre moves right.
    QVERIFY(window.state().pointed.x > 1);
    QVERIFY(window.state().fMouseDown);
  }

  void undo_and_redo_step_through_orientations() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    QTest::mouseClick(kyrenite::testing::control<QRadioButton>(window, "自由回転Option"),
                      Qt::LeftButton);
    struct Step {
      const char* name;
      std::function<void()> act;
    };
    const QPoint centre = canvas_centre(window);
    const int w = window.canvas().width();
    const Step steps[] = {
        {"tilt", [&] { click(window, "左回転"); }},
        {"drag",
         [&] {
           drag(window, Qt::RightButton, Qt::NoModifier, centre, {w / 9, w / 20});
         }},
        {"pick and turn",
         [&] {
           QTest::mouseClick(&window.canvas(), Qt::LeftButton, Qt::NoModifier,
                             centre + QPoint(w / 5, w / 7));
           click(window, "Command2");
         }},
        {"second drag",
         [&] {
           drag(window, Qt::LeftButton, Qt::ShiftModifier, centre, {-w / 7, 0});
         }},
        {"tilt after a drag", [&] { click(window, "上回転"); }},
    };
    // Starts with the orientation drawn by 計算. Each step must add a new, different orientation.
    std::vector<ViewOrientation> seen{window.state().orientation()};
    for (const Step& step : steps) {
      step.act();
      QVERIFY2(!same_orientation(window.state().orientation(), seen.back()), step.name);
      seen.push_back(window.state().orientation());
    }
    // The canvas takes focus so that the Undo and Redo key sequences reach it.
    window.canvas().setFocus();
    // Undoing from the newest entry backwards must restore seen[i] at each step, together with its
    // rounded direction in the boxes.
    for (int i = static_cast<int>(seen.size()) - 2; i >= 0; --i) {
      QTest::keySequence(&window.canvas(), QKeySequence::Undo);
      QVERIFY2(same_orientation(window.state().orientation(), seen[i]), steps[i].name);
      QCOMPARE(index_boxes(window), rounded(seen[i].at.direction));
    }
    // With nothing left to undo, one more Undo leaves the first orientation in place.
    QTest::keySequence(&window.canvas(), QKeySequence::Undo);  // nothing further back
    QVERIFY(same_orientation(window.state().orientation(), seen[0]));
    // Redo replays every step in order, back to the newest orientation.
    for (std::size_t i = 1; i < seen.size(); ++i) {
      QTest::keySequence(&window.canvas(), QKeySequence::Redo);
      QVERIFY2(same_orientation(window.state().orientation(), seen[i]), steps[i - 1].name);
    }
    // The picture follows: what is drawn is the orientation stepped to.
    compare_vectors(view_of(window).row_copy(0),
                    calc_rotation_matrix(projection_direction(window.state().last->frame.incident(),
                                                              seen.back().at.direction))
                        .SL);
  }

  void a_larger_window_draws_a_larger_picture_that_picks_right() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    const QRect unzoomed = window.canvas().geometry();
    auto* option_row = kyrenite::testing::control<QWidget>(window, "投影法Frame");
    auto* message = kyrenite::testing::control<QLabel>(window, "入力エラー");
    // Gaps from the canvas bottom to the option row and to the message line. These must stay the
    // same after the resize.
    const int row_gap = option_row->y() - unzoomed.bottom();
    const int message_gap = message->y() - unzoomed.bottom();
    const QPoint upper_arrow = kyrenite::testing::control<QWidget>(window, "上回転")->pos();

    // Growing the window by 300 by 200 pixels grows the canvas by more than 150 pixels in width,
    // with the same width-to-height ratio within 0.01.
    window.resize(window.width() + 300, window.height() + 200);
    const QRect grown = window.canvas().geometry();
    // The top stays; the room left over beside the picture is shared on both sides.
    QCOMPARE(grown.top(), unzoomed.top());
    QVERIFY(grown.left() >= unzoomed.left());
    QVERIFY(grown.width() > unzoomed.width() + 150);
    // Proportions kept: the height grew by the same factor as the width.
    QVERIFY(std::abs(double(grown.width()) / grown.height() -
                     double(unzoomed.width()) / unzoomed.height()) < 0.01);
    // The option row and the message line move down with the canvas bottom, keeping their gaps.
    QCOMPARE(option_row->y() - grown.bottom(), row_gap);
    QCOMPARE(message->y() - grown.bottom(), message_gap);
    QCOMPARE(kyrenite::testing::control<QWidget>(window, "上回転")->pos(), upper_arrow);
    auto* right_arrow = kyrenite::testing::control<QWidget>(window, "右回転");
    // The 右回転 arrow sits at the grown canvas's right edge, while 上回転 stays where it was.
    QVERIFY(right_arrow->x() > grown.right() - right_arrow->width());

    // A pick at an axis's place on the larger picture finds that axis.
    const Tables& tables = window.state().last->tables;
    // The last zone's axis, found through its index into tables.axes.
    const MapPoint target = tables.axes[tables.zones.back()].p;
    // The axis lies more than 20 map units from the centre, so a wrong scale on the larger canvas
    // would miss it.
    QVERIFY(std::hypot(target.x, target.y) > 20);
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, Qt::NoModifier,
                      axis_on_screen(window, target));
    // The pick lands exactly on the axis's stored point, so plain equality holds.
    QCOMPARE(window.state().pointed.x, target.x);
    QCOMPARE(window.state().pointed.y, target.y);
  }

  void a_small_window_keeps_the_whole_picture_reachable() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    const QRect unzoomed = window.canvas().geometry();
    // Shrunk to two thirds, the canvas must fit inside the window and the "入力エラー" line must stay
    // above the window's bottom edge.
    window.resize(window.width() * 2 / 3, window.height() * 2 / 3);
    const QRect shrunk = window.canvas().geometry();
    QVERIFY(shrunk.width() < unzoomed.width());
    QVERIFY(window.rect().contains(shrunk));
    auto* readout = kyrenite::testing::control<QWidget>(window, "入力エラー");
    QVERIFY(readout->geometry().bottom() <= window.height());
  }

  // 元の向き goes back to the direction last drawn with 計算, however far drags and turns went.
  void reset_returns_to_the_direction_drawn_with_no_turn() {
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    // The drag, the pick and the Command2 turn together leave a direction other than 1 0 0 and a
    // turn with non-zero sine.
    drag(window, Qt::RightButton, Qt::NoModifier, canvas_centre(window),
         {window.canvas().width() / 7, window.canvas().width() / 11});
    QTest::mouseClick(kyrenite::testing::control<QRadioButton>(window, "自由回転Option"),
                      Qt::LeftButton);
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, Qt::NoModifier,
                      canvas_centre(window) + QPoint(50, 20));
    click(window, "Command2");
    QVERIFY(index_boxes(window) != QStringList({"1", "0", "0"}));
    QVERIFY(window.state().inputs.turn.sin != 0);
    // 向きリセット restores the direction 1 0 0 exactly, with cos 1, sin 0 and direction_by_hand
    // cleared.
    click(window, "向きリセット");
    QCOMPARE(index_boxes(window), QStringList({"1", "0", "0"}));
    const Vec3& d = window.state().inputs.direction;
    QCOMPARE(d.x, 1.0);
    QCOMPARE(d.z, 0.0);
    QVERIFY(!window.state().direction_by_hand);
    QCOMPARE(window.state().inputs.turn.cos, 1.0);
    QCOMPARE(window.state().inputs.turn.sin, 0.0);
    // The reset is itself an undoable step: Undo brings the turn back.
    QTest::keySequence(&window.canvas(), QKeySequence::Undo);
    QVERIFY(window.state().inputs.turn.sin != 0);
  }
};

QTEST_MAIN(DragControlsTest)
#include "drag_controls_test.moc"
