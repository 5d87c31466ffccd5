/*
 * Sizes pole marks by structure-factor |F| when the user chooses X-rays or electrons in the tools
 * dock. The combobox index maps through kChoices to the text kept in state intensity. prepare runs
 * on every about_to_recompute and on each new choice. It builds StructureFactors from the opened
 * crystal's atoms, with the typed cell, and caches them under a key so they are rebuilt only when
 * something they depend on changes. When no factors can be made, it shows a message, switches back
 * to none and returns false.
 */
#include "app/intensity_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <gemmi/symmetry.hpp>

#include "app/stereogram_form.h"
#include "app/tools_dock.h"
#include "crystal/structure_factor.h"

namespace kyrenite {
namespace {

// Index order must match the item texts set in retranslate: 0 none, 1 X-ray, 2 electron; prepare
// treats index 0's entry as no intensity.
const char* const kChoices[] = {"", "xray", "electron"};

// Everything the structure factors depend on, as one text to compare.
std::string key_of(const WindowState& s) {
  const Cell& c = s.inputs.cell;
  // Numbers go through std::to_string with six decimals, so a cell change from 5.43 to 5.44
  // changes the key and forces a rebuild, while differences past the sixth decimal do not.
  std::string key = s.intensity + "|" + s.crystal->source + "|" + s.crystal->block + "|";
  for (double v : {c.a, c.b, c.c, c.alpha, c.beta, c.gamma}) key += std::to_string(v) + ",";
  return key + (s.inputs.space_group ? s.inputs.space_group->xhm() : "");
}

}  // namespace

IntensityControls::IntensityControls(StereogramForm& window) : QObject(&window), window_(window) {
  QGroupBox* section =
      window.tools_dock().add_section("intensity_section", QT_TRANSLATE_NOOP("tools", "強度"));
  auto* row = new QHBoxLayout(section);
  caption_ = new QLabel(section);
  choice_ = new QComboBox(section);
  choice_->setObjectName("intensity_choice");
  // The items start blank; retranslate names them, so a language change renames them without
  // losing the current choice.
  choice_->addItems({QString(), QString(), QString()});
  row->addWidget(caption_);
  row->addWidget(choice_, 1);
  retranslate();
  // activated fires only on a user's choice, not on the setCurrentIndex calls in show_choice and
  // prepare, so those do not loop back here.
  connect(choice_, &QComboBox::activated, this, [this](int index) { on_chosen(index); });
  connect(&window, &StereogramForm::retranslated, this, [this] { retranslate(); });
  connect(&window, &StereogramForm::settings_applied, this, [this] { show_choice(); });
  connect(&window, &StereogramForm::about_to_recompute, this, [this] { prepare(); });
}

void IntensityControls::retranslate() {
  caption_->setText(tr("印の大きさ"));
  choice_->setItemText(0, tr("なし"));
  choice_->setItemText(1, tr("X 線の |F|"));
  choice_->setItemText(2, tr("電子線の |F|"));
  choice_->setToolTip(
      tr("結晶ファイルの原子から構造因子 |F| を求め、極の印の面積を |F| に比例させます。"
         "「許される反射のみ」では |F| が F(0 0 0) の 1e-6 未満の反射も消えます"));
}

void IntensityControls::show_choice() {
  const std::string& chosen = window_.held_state().intensity;
  for (int i = 0; i < 3; ++i) {
    // A text matching no entry leaves the current selection as it is.
    if (chosen == kChoices[i]) choice_->setCurrentIndex(i);
  }
}

void IntensityControls::on_chosen(int index) {
  WindowState& s = window_.state();
  s.intensity = kChoices[index];
  // On failure, prepare has already shown a message and reset the choice, so no recompute follows.
  if (!prepare()) return;
  if (s.computed()) window_.recompute();
}

bool IntensityControls::prepare() {
  WindowState& s = window_.state();
  if (s.intensity.empty()) {
    s.inputs.structure_factors.reset();
    return true;
  }
  // Any text other than "electron" is treated as X-ray.
  const Radiation radiation = s.intensity == "electron" ? Radiation::electron : Radiation::xray;
  if (!s.crystal || s.crystal->atoms.empty()) {
    window_.show_message(
        [] { return tr("|F| には原子の位置を記した結晶ファイルを開いてください"); });
  } else {
    // The crystal is copied with the cell from the inputs, so the typed cell replaces the one read
    // from the file.
    Crystal crystal = *s.crystal;
    crystal.cell = s.inputs.cell;
    if (has_form_factors(crystal, radiation)) {
      const std::string key = key_of(s);
      // The factors are rebuilt only when the key has changed or nothing is cached; the inputs
      // share the same const object.
      if (key != made_for_ || !factors_) {
        factors_ =
            std::make_shared<const StructureFactors>(crystal, s.inputs.space_group, radiation);
        made_for_ = key;
      }
      s.inputs.structure_factors = factors_;
      return true;
    }
    window_.show_message([] { return tr("この結晶の原子には、選んだ放射の形状因子がありません"); });
  }
  // Every failure ends here: the choice returns to none and the factors are dropped, so the next
  // drawing has no |F| sizing.
  s.intensity.clear();
  s.inputs.structure_factors.reset();
  choice_->setCurrentIndex(0);
  return false;
}

}  // namespace kyrenite
