// The structure factors in the window: the choice in the tools dock sizes the marks, refuses a
// crystal without atoms, follows the space group and is kept in sessions.
#include <QComboBox>
#include <QLabel>

#include "app/session_controls.h"
#include "app/stereogram_form.h"
#include "app/tools_dock.h"
#include "control_clicks.h"
#include "crystal/structure_factor.h"

using namespace kyrenite;
using kyrenite::testing::open_main_screen;

namespace {

QString cif(const char* name) { return QString(KYRENITE_CIF_DIR) + "/" + name; }

// Finds the intensity_choice combo box in the tools dock.
QComboBox* choice(StereogramForm& window) {
  return window.tools_dock().findChild<QComboBox*>("intensity_choice");
}

// setCurrentIndex does not emit activated, so the signal is emitted by hand to act as the user's
// choice.
void choose(StereogramForm& window, int index) {
  choice(window)->setCurrentIndex(index);
  emit choice(window)->activated(index);
}

// Counts pole marks drawn as filled circles; with no structure factors there are none.
int filled_pole_marks(StereogramForm& window) {
  int n = 0;
  for (const DisplayItem& item : window.canvas_list().items()) {
    n += item.role == Role::pole && item.kind == DisplayItem::Kind::circle && item.filled;
  }
  return n;
}

}  // namespace

class IntensityControlsTest : public QObject {
  Q_OBJECT
 private slots:
  void the_choice_sizes_the_marks_and_comes_back_from_a_session() {
    StereogramForm window;
    open_main_screen(window);
    QVERIFY(window.open_crystal(cif("silicon_hm.cif")));
    QVERIFY(window.recompute());
    QCOMPARE(filled_pole_marks(window), 0);
    // Index 1 is kept in sessions as "xray". It sets structure factors and fills the marks, and
    // silicon's |F(111)| must exceed 50.
    choose(window, 1);
    QVERIFY(window.state().inputs.structure_factors);
    QVERIFY(filled_pole_marks(window) > 0);
    const double f111 = window.state().inputs.structure_factors->magnitude({1, 1, 1});
    QVERIFY(f111 > 50);

    const Session kept = window_session(window);
    QCOMPARE(kept.intensity, std::string("xray"));
    StereogramForm other;
    open_main_screen(other);
    apply_window_session(other, kept);
    QCOMPARE(choice(other)->currentIndex(), 1);
    QVERIFY(filled_pole_marks(other) > 0);

    choose(window, 0);
    QVERIFY(!window.state().inputs.structure_factors);
    QCOMPARE(filled_pole_marks(window), 0);
  }

  void a_crystal_without_atoms_is_refused_with_a_message() {
    StereogramForm window;
    open_main_screen(window);
    QVERIFY(window.recompute());
    // The default cell has no atoms, so index 2 is refused. The choice returns to 0, intensity
    // stays empty and 入力エラー shows why.
    choose(window, 2);
    QCOMPARE(choice(window)->currentIndex(), 0);
    QVERIFY(window.state().intensity.empty());
    QVERIFY(!window.findChild<QLabel*>(QString::fromUtf8("入力エラー"))->text().isEmpty());
  }
};

QTEST_MAIN(IntensityControlsTest)
#include "intensity_controls_test.moc"
