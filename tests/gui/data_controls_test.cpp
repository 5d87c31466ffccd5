// Plotting data files, adding points with Shift+click, the list, hovering, saving and sessions.
#include "app/data_controls.h"

#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>

#include "app/canvas_widget.h"
#include "app/session_controls.h"
#include "control_clicks.h"
#include "crystal/plot_data_file.h"
#include "projection/plot_coordinates.h"

using namespace kyrenite;
using kyrenite::testing::click;
using kyrenite::testing::message;
using kyrenite::testing::open_main_screen;

namespace {

// The file is written inside dir and is removed with it when the QTemporaryDir goes out of scope.
QString write_text(const QTemporaryDir& dir, const char* name, const QByteArray& text) {
  const QString path = dir.filePath(name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(text);
  return path;
}

// Looked up by object name among the window's children.
DataControls& data_controls(StereogramForm& window) {
  return *window.findChild<DataControls*>("DataControls");
}

QListWidget& data_list(StereogramForm& window) {
  return *window.findChild<QListWidget*>("data_list");
}

// Keeps only the items with Role::data, so tests compare plotted data without the rest of the
// picture.
std::vector<DisplayItem> data_items(StereogramForm& window) {
  std::vector<DisplayItem> items;
  for (const DisplayItem& item : window.canvas_list().items()) {
    if (item.role == Role::data) items.push_back(item);
  }
  return items;
}

// A canvas point in pixels, from map units.
QPoint map_pixels(StereogramForm& window, double x, double y) {
  // Map units go through the display placement for the current map_diameter into twips. They are
  // then scaled by pixels_per_twip and rounded to whole pixels.
  const Placement display = display_placement(window.held_state().inputs.map_diameter);
  const double px = window.canvas().pixels_per_twip();
  return {static_cast<int>(std::lround(座標変換x(display, x) * px)),
          static_cast<int>(std::lround(座標変換y(display, y) * px))};
}

void hover(StereogramForm& window, QPoint at) {
  // The move has no buttons held, so the canvas treats it as hovering, not a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(at), window.canvas().mapToGlobal(QPointF(at)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window.canvas(), &move);
}

}  // namespace

class DataControlsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void a_plotted_file_is_drawn_listed_and_removed() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    // Kept so that after removal the whole picture can be compared with the one drawn before any
    // data.
    const auto plain = window.canvas_list().items();
    QVERIFY(data_items(window).empty());
    const QString path = write_text(dir, "north.csv", "x,y,z,label\n0,1,1,north\n");
    QVERIFY(data_controls(window).plot_file(path));
    QCOMPARE(data_list(window).count(), 1);
    QCOMPARE(data_list(window).item(0)->text(), QString("north.csv"));
    const auto drawn = data_items(window);
    QVERIFY(std::any_of(drawn.begin(), drawn.end(),
                        [](const DisplayItem& i) { return i.text == "north"; }));
    // Hovering over the point names its file, line and label.
    const double y = 100 / std::sqrt(2.0) / (1 + 1 / std::sqrt(2.0));
    hover(window, map_pixels(window, 0, y));
    // The hover text gives the file name, its line number with "行目", and the row's values as
    // written.
    QCOMPARE(data_controls(window).hover_text(), QString("north.csv 2 行目: 0, 1, 1, north"));
    data_list(window).setCurrentRow(0);
    QTest::mouseClick(window.findChild<QPushButton*>("data_remove"), Qt::LeftButton);
    QCOMPARE(data_list(window).count(), 0);
    QVERIFY(window.held_state().data.files.empty());
    // The picture is again the one without data.
    QCOMPARE(window.canvas_list().items(), plain);
  }

  void a_malformed_file_changes_nothing_but_the_message() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    const QString path = write_text(dir, "bad.csv", "h,k,l\n1,1,1\n0,0,0\n");
    QVERIFY(!data_controls(window).plot_file(path));
    QVERIFY(message(window).contains("3 行目"));
    QCOMPARE(data_list(window).count(), 0);
    QVERIFY(data_items(window).empty());
  }

  void shift_click_adds_a_sample_point_that_can_be_saved() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    const Vec3 direction = window.held_state().inputs.direction;
    // Shift+click at the map centre and at 50 map units to the right.
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, Qt::ShiftModifier,
                      map_pixels(window, 0, 0));
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, Qt::ShiftModifier,
                      map_pixels(window, 50, 0));
    const auto& points = window.held_state().data.points;
    QCOMPARE(points.size(), std::size_t(2));
    // The centre is Z; a point half way out on X is 53.13° from it (tan θ/2 = 1/2).
    QVERIFY(std::fabs(points[0].s.z - 1) < 1e-3);
    QVERIFY(std::fabs(points[1].s.x - 0.8) < 1e-2 && std::fabs(points[1].s.z - 0.6) < 1e-2);
    // A Shift+click only adds a point: the direction is not turned and nothing is picked.
    QCOMPARE(window.held_state().inputs.direction.x, direction.x);  // no pick, no turn
    QVERIFY(!window.held_state().fMouseDown);
    QCOMPARE(data_list(window).count(), 2);
    QVERIFY(!data_items(window).empty());
    const QString saved = dir.filePath("points.csv");
    // save_points is expected to return false here. The file it wrote is then read back with the
    // same reader used for plotted files.
    QVERIFY(!data_controls(window).save_points(saved));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto read = read_plot_data(file.readAll().toStdString(), "points.csv");
    QVERIFY(std::holds_alternative<PlotData>(read));
    QCOMPARE(std::get<PlotData>(read).rows.size(), std::size_t(2));
    // The second saved point carries the label P2.
    QCOMPARE(std::get<PlotData>(read).rows[1].label, std::string("P2"));
  }

  void sessions_keep_the_files_and_the_points() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    const QString path = write_text(dir, "p.csv", "h,k,l,group\n1,1,0,A\n");
    data_controls(window).plot_file(path);
    QTest::mouseClick(&window.canvas(), Qt::LeftButton, Qt::ShiftModifier,
                      map_pixels(window, 10, 20));
    const Session session = window_session(window);
    QCOMPARE(session.data.files.size(), std::size_t(1));
    QCOMPARE(session.data.points.size(), std::size_t(1));
    const auto drawn = data_items(window);

    StereogramForm again;
    open_main_screen(again);
    apply_window_session(again, session);
    // The restored list holds both entries: the plotted file and the Shift+clicked point.
    QCOMPARE(data_list(again).count(), 2);
    // The data drawn after restoring the session equals, item by item, what the first window drew.
    QCOMPARE(data_items(again), drawn);
  }

  void a_dropped_csv_is_plotted() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    const QString path = write_text(dir, "d.csv", "u,v,w,label\n1,1,1,diag\n");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = window.rect().center();
    // A CSV dragged over the window is accepted, and dropping it plots and lists it.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    QCOMPARE(data_list(window).count(), 1);
  }

  void orientations_need_the_form_typed() {
    QTemporaryDir dir;
    StereogramForm window;
    open_main_screen(window);
    click(window, "計算");
    // An orientation file with phi1, Phi, phi2 columns draws nothing until a form is typed, and
    // the message names the file.
    data_controls(window).plot_file(write_text(dir, "o.csv", "phi1,Phi,phi2\n0,0,0\n"));
    QVERIFY(data_items(window).empty());
    QVERIFY(message(window).contains("o.csv"));
    // Typing the form "1 0 0" and pressing Enter draws each orientation's {1 0 0} poles.
    kyrenite::testing::type_into(window, "pole_figure_form", "1 0 0", true);
    // The cube orientation's {1 0 0}: the centre and the four ends of X and Y.
    std::size_t circles = 0;
    for (const DisplayItem& item : data_items(window)) {
      circles += item.kind == DisplayItem::Kind::circle;
    }
    QCOMPARE(circles, std::size_t(5));
  }
};

QTEST_MAIN(DataControlsTest)
#include "data_controls_test.moc"
