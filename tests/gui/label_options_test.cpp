// The label options: placement (ラベル整理) and bars over negative indices (上線表記).
#include <QCheckBox>
#include <QPushButton>

#include "control_clicks.h"

using namespace kyrenite;
using kyrenite::testing::click;
using kyrenite::testing::control;
using kyrenite::testing::open_main_screen;
using kyrenite::testing::type_into;

namespace {

// The two captions double as the check boxes' object names, so each test looks them up and walks
// both by these strings.
const char* const kBoxes[] = {"ラベル整理", "上線表記"};

// Clicks six pixels in from the box's left edge at half its height, rather than at the centre that
// QTest uses by default.
void tick(const StereogramForm& window, const char* name) {
  QCheckBox* box = control<QCheckBox>(window, name);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// Labels are told apart from other text items by their non-empty pieces, so text drawn without
// pieces is never counted.
std::vector<const DisplayItem*> labels(StereogramForm& window) {
  std::vector<const DisplayItem*> found;
  for (const DisplayItem& item : window.canvas_list().items()) {
    if (item.kind == DisplayItem::Kind::text && !item.pieces.empty()) found.push_back(&item);
  }
  return found;
}

}  // namespace

class LabelOptionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Before show_main_screen both boxes are hidden; after it they show unticked, and the state's
  // declutter and overbar flags start false to match.
  void boxes_show_with_the_main_screen_unticked() {
    StereogramForm window;
    window.show();
    for (const char* name : kBoxes) QVERIFY(!control<QCheckBox>(window, name)->isVisible());
    window.show_main_screen();
    for (const char* name : kBoxes) {
      QVERIFY(control<QCheckBox>(window, name)->isVisible());
      QVERIFY(!control<QCheckBox>(window, name)->isChecked());
    }
    QVERIFY(!window.state().inputs.declutter);
    QVERIFY(!window.state().inputs.overbar);
  }

  // Each box lies inside the window, over no other visible control, its caption unclipped.
  void boxes_cover_no_other_control() {
    StereogramForm window;
    open_main_screen(window);
    for (const char* name : kBoxes) {
      QCheckBox* box = control<QCheckBox>(window, name);
      QVERIFY(window.rect().contains(box->geometry()));
      // Two pixels of slack are allowed between the width the caption wants and the width the box
      // has.
      QVERIFY2(box->sizeHint().width() <= box->width() + 2,
               qPrintable(QString("%1 wants %2 px, has %3")
                              .arg(name)
                              .arg(box->sizeHint().width())
                              .arg(box->width())));
      // Only direct children are compared, so both geometries are in the window's own coordinates.
      for (QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == box || !other->isVisible()) continue;
        QVERIFY2(!box->geometry().intersects(other->geometry()),
                 qPrintable(QString(name) + " over " + other->objectName()));
      }
    }
  }

  void placement_leaves_out_labels_that_would_collide() {
    StereogramForm window;
    open_main_screen(window);
    // With 探索範囲 set to 10 there are enough labels for collisions to occur.
    type_into(window, "探索範囲", "10", true);
    click(window, "計算");
    const std::size_t all = labels(window).size();
    // Without placement every pole in the result tables gets exactly one label.
    QCOMPARE(all, window.state().last->tables.poles.size());
    tick(window, "ラベル整理");
    QVERIFY(window.state().inputs.declutter);
    click(window, "計算");
    const std::size_t kept = labels(window).size();
    // Placement must drop over half the labels yet keep more than a hundred; with 400 poles, for
    // example, kept has to lie between 101 and 199.
    QVERIFY2(kept > 100 && kept < all / 2, qPrintable(QString::number(kept)));
  }

  // With 上線表記 ticked no label text may hold a minus sign, and more than ten labels must carry bars
  // in its place.
  void bars_replace_the_minus_signs() {
    StereogramForm window;
    open_main_screen(window);
    tick(window, "上線表記");
    click(window, "計算");
    int barred = 0;
    for (const DisplayItem* label : labels(window)) {
      QVERIFY2(label->text.find('-') == std::string::npos, label->text.c_str());
      barred += label->bars.empty() ? 0 : 1;
    }
    QVERIFY(barred > 10);
  }
};

QTEST_MAIN(LabelOptionsTest)
#include "label_options_test.moc"
