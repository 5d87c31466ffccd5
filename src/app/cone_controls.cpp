/*
 * Keeps the cone list and the Kikuchi band settings in the tools dock in step with the window's
 * inputs. Edits from the panel or from the pole menu write straight into the window's state, and
 * they recompute only when a result is already shown. The window's recomputed and settings_applied
 * signals rebuild the panel from the held inputs, with the panel's own signals blocked so that the
 * rebuild is not taken for an edit. A cone is entered from the pole menu through an input dialog
 * that leads to add_cone.
 */
#include "app/cone_controls.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/stereogram_form.h"
#include "app/tools_dock.h"

namespace kyrenite {
namespace {

// The angle ψ the dialog offers first, in degrees.
constexpr double kDefaultAngle = 30;
constexpr double kLowestVoltage = 0.1, kHighestVoltage = 10000;  // kilovolts

QString indices_text(const Vec3& i) {
  // Up to six significant digits each; e.g. the indices 1, 1, 0 give "1 1 0".
  return QStringLiteral("%1 %2 %3").arg(i.x, 0, 'g', 6).arg(i.y, 0, 'g', 6).arg(i.z, 0, 'g', 6);
}

// (h k l) for a plane normal, [u v w] for a direction, then the angle.
QString cone_text(const Cone& cone) {
  const bool plane = cone.kind == DirectionKind::plane;
  // E.g. a plane with indices 1 1 0 at 30 degrees reads "(1 1 0)  30°"; a direction uses square
  // brackets instead.
  return QStringLiteral("%1%2%3  %4°")
      .arg(plane ? "(" : "[", indices_text(cone.indices), plane ? ")" : "]")
      .arg(cone.angle, 0, 'g', 6);
}

}  // namespace

ConeControls::ConeControls(StereogramForm& window) : QObject(&window), window_(window) {
  build_section();
  name_texts();
  show_overlays();
  // Captions are set again whenever the window's language changes.
  connect(&window, &StereogramForm::retranslated, this, [this] { name_texts(); });
  connect(&window, &StereogramForm::recomputed, this, [this] { show_overlays(); });
  connect(&window, &StereogramForm::settings_applied, this, [this] { show_overlays(); });
  connect(&window, &StereogramForm::pole_menu_opening, this,
          [this](QMenu* menu, const IndexedVector& mark) { on_pole_menu(menu, mark); });
}

void ConeControls::build_section() {
  QGroupBox* section =
      window_.tools_dock().add_section("cone_section", QT_TRANSLATE_NOOP("tools", "円錐と菊池線"));
  list_title_ = new QLabel(section);
  list_ = new QListWidget(section);
  list_->setObjectName("cone_list");
  remove_ = new QPushButton(section);
  remove_->setObjectName("cone_remove");
  remove_->setEnabled(false);
  kikuchi_ = new QCheckBox(section);
  kikuchi_->setObjectName("kikuchi_check");
  voltage_ = new QDoubleSpinBox(section);
  voltage_->setObjectName("kikuchi_voltage");
  voltage_->setRange(kLowestVoltage, kHighestVoltage);
  voltage_->setDecimals(1);
  voltage_->setValue(KikuchiBands{}.kilovolts);
  voltage_->setSuffix(QStringLiteral(" kV"));
  voltage_->setKeyboardTracking(false);  // one redraw when the value is confirmed

  auto* layout = new QVBoxLayout(section);
  layout->addWidget(list_title_);
  layout->addWidget(list_);
  layout->addWidget(remove_);
  auto* bands = new QHBoxLayout;
  bands->addWidget(kikuchi_);
  bands->addWidget(voltage_);
  layout->addLayout(bands);

  connect(list_, &QListWidget::currentRowChanged, this,
          [this](int row) { remove_->setEnabled(row >= 0); });
  connect(remove_, &QPushButton::clicked, this, [this] { remove_cone(list_->currentRow()); });
  connect(kikuchi_, &QCheckBox::toggled, this, [this] { on_kikuchi_changed(); });
  connect(voltage_, &QDoubleSpinBox::valueChanged, this, [this] { on_kikuchi_changed(); });
}

void ConeControls::name_texts() {
  list_title_->setText(tr("円錐（極の右クリックメニューから）"));
  remove_->setText(tr("削除"));
  kikuchi_->setText(tr("菊池線"));
  voltage_->setToolTip(tr("加速電圧（kV）。格子定数はオングストロームで"));
}

void ConeControls::on_pole_menu(QMenu* menu, const IndexedVector& mark) {
  QAction* cone = menu->addAction(tr("円錐…"));
  cone->setObjectName("cone_action");
  // The mark is captured by value, so the action does not depend on the reference passed to this
  // handler.
  connect(cone, &QAction::triggered, this, [this, mark] { ask_angle(mark); });
}

void ConeControls::ask_angle(const IndexedVector& mark) {
  auto* dialog = new QInputDialog(&window_);
  dialog->setObjectName("cone_dialog");
  // The dialog is deleted when closed; open() returns at once, and the chosen angle arrives later
  // through doubleValueSelected.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(tr("円錐"));
  dialog->setLabelText(tr("極からの角度 ψ（度、0 と 180 の間）:"));
  dialog->setInputMode(QInputDialog::DoubleInput);
  dialog->setDoubleDecimals(2);
  // The ends draw a point, not a circle.
  dialog->setDoubleRange(0.01, 179.99);
  dialog->setDoubleValue(kDefaultAngle);
  connect(dialog, &QInputDialog::doubleValueSelected, this, [this, mark](double angle) {
    // The mark's integer indices become the cone's direction as doubles.
    const Vec3 indices{double(mark.index[0]), double(mark.index[1]), double(mark.index[2])};
    add_cone({indices, mark.kind, angle});
  });
  dialog->open();
}

void ConeControls::add_cone(const Cone& cone) {
  window_.state().inputs.overlays.cones.push_back(cone);
  show_overlays();
  // Without a computed result the cone is only stored and is drawn with the next computation.
  if (window_.held_state().computed()) window_.recompute();
}

void ConeControls::remove_cone(int row) {
  auto& cones = window_.state().inputs.overlays.cones;
  // Rejects -1, the row when nothing is selected, and any row past the end of the list.
  if (row < 0 || row >= static_cast<int>(cones.size())) return;
  cones.erase(cones.begin() + row);
  show_overlays();
  if (window_.held_state().computed()) window_.recompute();
}

void ConeControls::on_kikuchi_changed() {
  KikuchiBands& bands = window_.state().inputs.overlays.kikuchi;
  const KikuchiBands chosen{kikuchi_->isChecked(), voltage_->value()};
  // Unchanged values do nothing, so no needless recompute is started.
  if (chosen.on == bands.on && chosen.kilovolts == bands.kilovolts) return;
  const bool drawn_before = bands.on;
  bands = chosen;
  // A voltage change while the bands are off is only stored; turning the bands on or off, or
  // changing the voltage while they are on, redraws.
  if (window_.held_state().computed() && (drawn_before || chosen.on)) window_.recompute();
}

// The panel follows the inputs, which a session may have replaced.
void ConeControls::show_overlays() {
  const Overlays& overlays = window_.held_state().inputs.overlays;
  const int row = list_->currentRow();
  list_->clear();
  for (const Cone& cone : overlays.cones) list_->addItem(cone_text(cone));
  // The selection survives the rebuild when its row still exists.
  if (row >= 0 && row < list_->count()) list_->setCurrentRow(row);
  remove_->setEnabled(list_->currentRow() >= 0);
  // Blocking these signals keeps the writes below from reaching on_kikuchi_changed.
  const QSignalBlocker quiet_check(kikuchi_), quiet_voltage(voltage_);
  kikuchi_->setChecked(overlays.kikuchi.on);
  voltage_->setValue(overlays.kikuchi.kilovolts);
}

}  // namespace kyrenite
