/*
 * Fills a tools-dock section with a symmetry check box, a form entry and a readout label, and
 * keeps them in step with the window's state. Edits here write into the state's inputs, refresh
 * the readout, and recompute only once a picture exists. The window's signals run the other way:
 * they copy inputs back into the controls, retranslate, and refresh the readout after each
 * computation. A plane pole's menu sets its form through the same set_family path as the entry.
 */
#include "app/symmetry_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <variant>
#include <vector>

#include "app/stereogram_form.h"
#include "app/tools_dock.h"
#include "app/typed_numbers.h"
#include "crystal/point_group.h"
#include "geometry/form_indices.h"
#include "projection/hkl_form.h"

namespace kyrenite {
namespace {

// Three integers separated by single spaces, such as "1 1 0"; this is also the text the entry is
// refilled with.
QString written(const std::array<int, 3>& t) {
  return QString("%1 %2 %3").arg(t[0]).arg(t[1]).arg(t[2]);
}

}  // namespace

// The widgets must exist before retranslate and show_settings touch them; the window is the
// QObject parent, so this object lives as long as the window.
SymmetryControls::SymmetryControls(StereogramForm& window) : QObject(&window), window_(window) {
  build_section();
  retranslate();
  show_settings();
  connect(&window, &StereogramForm::retranslated, this, [this] { retranslate(); });
  connect(&window, &StereogramForm::recomputed, this, [this] { show_readout(); });
  connect(&window, &StereogramForm::settings_applied, this, [this] { show_settings(); });
  connect(&window, &StereogramForm::pole_menu_opening, this,
          [this](QMenu* menu, const IndexedVector& mark) { on_pole_menu(menu, mark); });
}

void SymmetryControls::build_section() {
  QGroupBox* section =
      window_.tools_dock().add_section("symmetry_section", QT_TRANSLATE_NOOP("tools", "対称性"));
  auto* grid = new QGridLayout(section);
  symmetry_ = new QCheckBox(section);
  symmetry_->setObjectName("symmetry_check");
  grid->addWidget(symmetry_, 0, 0, 1, 2);
  family_label_ = new QLabel(section);
  family_ = new QLineEdit(section);
  family_->setObjectName("family_entry");
  grid->addWidget(family_label_, 1, 0);
  grid->addWidget(family_, 1, 1);
  readout_ = new QLabel(section);
  readout_->setObjectName("symmetry_readout");
  readout_->setWordWrap(true);
  grid->addWidget(readout_, 2, 0, 1, 2);
  connect(symmetry_, &QCheckBox::toggled, this, [this](bool on) { on_symmetry_toggled(on); });
  connect(family_, &QLineEdit::returnPressed, this, [this] { on_family_entered(); });
}

void SymmetryControls::retranslate() {
  symmetry_->setText(tr("対称要素を表示"));
  symmetry_->setToolTip(
      tr("点群の回転軸を記号（2 はレンズ、3 は三角、4 は四角、6 は六角）で、鏡映面を太い大円で"
         "描きます。空間群がなければ格子の対称です"));
  family_label_->setText(tr("面族 {h k l}"));
  family_->setPlaceholderText(tr("1 1 0（空欄で消す）"));
  // The readout's wording is translated too, so it is rebuilt along with the labels.
  show_readout();
}

void SymmetryControls::show_settings() {
  const ProjectionInputs& in = window_.held_state().inputs;
  // Blocks toggled while the box is set from the state, so on_symmetry_toggled does not write the
  // same value back and recompute.
  const QSignalBlocker quiet(symmetry_);
  symmetry_->setChecked(in.symmetry);
  family_->setText(in.family ? written(*in.family) : QString());
  show_readout();
}

// The group drawn from, and the form's members, for what the inputs hold now.
void SymmetryControls::show_readout() {
  const ProjectionInputs& in = window_.held_state().inputs;
  QStringList lines;
  // With neither overlay on, the list stays empty and the label is hidden below.
  if (in.symmetry || in.family) {
    const PointGroup group = point_group_of(in.space_group, in.cell);
    lines << (group.from_lattice ? tr("点群 %1（格子の対称：空間群なし）") : tr("点群 %1"))
                 .arg(QString::fromStdString(group.symbol));
    if (in.family) {
      lines << tr("面族 %1：多重度 %2")
                   .arg("{" + written(*in.family) + "}")
                   .arg(hkl_form(group, *in.family).size());
    }
  }
  readout_->setText(lines.join('\n'));
  readout_->setVisible(!lines.isEmpty());
}

void SymmetryControls::on_symmetry_toggled(bool on) {
  WindowState& s = window_.state();
  s.inputs.symmetry = on;
  show_readout();
  // Before the first computation the new input is only stored.
  if (s.computed()) window_.recompute();
}

void SymmetryControls::on_family_entered() {
  // A word that is not a finite number gives no value; blank text gives an empty list, which
  // clears the form.
  const auto typed = typed_numbers(family_->text());
  if (!typed) {
    window_.show_message([] { return tr("面族は 3 つ（六方晶では 4 つ）の整数で書いてください"); });
    return;
  }
  if (typed->empty()) return set_family(std::nullopt);
  // The cell goes along so that form_indices can turn the typed numbers into three integers, or
  // return a problem to show.
  const auto indices = form_indices(*typed, window_.held_state().inputs.cell);
  if (const auto* problem = std::get_if<FormIndicesProblem>(&indices)) {
    window_.show_problem(*problem);
    return;
  }
  set_family(std::get<std::array<int, 3>>(indices));
}

void SymmetryControls::set_family(const std::optional<std::array<int, 3>>& family) {
  WindowState& s = window_.state();
  s.inputs.family = family;
  // Refilled from the accepted indices, so the entry matches the state, and is blank when the form
  // is cleared.
  family_->setText(family ? written(*family) : QString());
  show_readout();
  if (s.computed()) window_.recompute();
}

void SymmetryControls::on_pole_menu(QMenu* menu, const IndexedVector& mark) {
  // Only plane poles get the action; any other mark leaves the menu as it is.
  if (mark.kind != DirectionKind::plane) return;
  QAction* show = menu->addAction(tr("この面族を表示"));
  show->setObjectName("show_family_action");
  const std::array<int, 3> hkl{static_cast<int>(mark.index[0]), static_cast<int>(mark.index[1]),
                               static_cast<int>(mark.index[2])};
  // The indices are captured by value, because the mark is only borrowed while the menu opens.
  connect(show, &QAction::triggered, this, [this, hkl] { set_family(hkl); });
}

}  // namespace kyrenite
