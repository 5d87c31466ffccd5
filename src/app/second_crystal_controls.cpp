/*
 * Builds the 第二の結晶 section of the tools dock and keeps it in step with the state's second-crystal
 * choice. panel_choice reads the panel's edits into a choice. apply validates that choice by
 * resolving B's symmetry and relating B to A before making it the state's, and refuse leaves the
 * state untouched on any failure. Before each recompute, prepare relates the choice to A's current
 * cell and group and builds the SecondCrystal that the picture draws. It caches that result under
 * a key made of the generation, the language and A's cell and group. generation_ grows with each
 * apply and each settings_applied, so a new choice makes prepare resolve B again.
 */
#include "app/second_crystal_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <gemmi/symmetry.hpp>
#include <vector>

#include "app/stereogram_form.h"
#include "app/tools_dock.h"
#include "app/typed_numbers.h"
#include "app/window_language.h"
#include "crystal/crystal_file.h"
#include "geometry/metric_cell.h"
#include "geometry/typed_indices.h"

namespace kyrenite {
namespace {

// The relationship list: the named ones by their keys, then parallel pairs and a twin.
const char* const kNamedKeys[] = {"ks", "nw", "pitsch", "bain", "burgers"};
const char* const kNamedTitles[] = {"KS", "NW", "Pitsch", "Bain", "Burgers"};
constexpr int kNamedCount = 5;
constexpr int kParallelRow = kNamedCount, kTwinRow = kNamedCount + 1;

// Zero, including negative zero, is written as 0, so a box never shows "-0"; other values get six
// significant digits.
QString number_text(double x) { return QString::number(x == 0 ? 0.0 : x, 'g', 6); }

QString numbers_text(std::initializer_list<double> values) {
  QStringList words;
  for (double v : values) words << number_text(v);
  return words.join(' ');
}

// A named key that matches none of the list selects row 0.
int relationship_row(const SecondCrystalChoice& choice) {
  if (choice.kind == RelationshipKind::parallel) return kParallelRow;
  if (choice.kind == RelationshipKind::twin) return kTwinRow;
  for (int i = 0; i < kNamedCount; ++i) {
    if (choice.named == kNamedKeys[i]) return i;
  }
  return 0;
}

QString problem_text(const InputProblem& problem) { return message_of(problem); }

}  // namespace

SecondCrystalControls::SecondCrystalControls(StereogramForm& window)
    : QObject(&window), window_(window) {
  // The widgets are built first, since retranslate and show_settings write to them.
  build_section();
  retranslate();
  show_settings();
  connect(&window, &StereogramForm::retranslated, this, [this] {
    retranslate();
    // The legend speaks the window's language.
    if (drawn_ && window_.held_state().computed()) window_.recompute();
  });
  connect(&window, &StereogramForm::settings_applied, this, [this] {
    // A session may have replaced the choice. The new generation invalidates both resolved_for_
    // and the key of the drawn crystal, so B is resolved again from the new choice.
    ++generation_;
    show_settings();
  });
  // prepare runs before every recompute, so the picture draws B against A as the inputs hold it at
  // that moment.
  connect(&window, &StereogramForm::about_to_recompute, this, [this] { prepare(); });
}

void SecondCrystalControls::build_section() {
  QGroupBox* section = window_.tools_dock().add_section("second_crystal_section",
                                                        QT_TRANSLATE_NOOP("tools", "第二の結晶"));
  auto* grid = new QGridLayout(section);
  on_ = new QCheckBox(section);
  on_->setObjectName("second_crystal_check");
  grid->addWidget(on_, 0, 0, 1, 3);
  const auto row = [&](QLabel*& caption, QLineEdit*& box, const char* name, int at) {
    caption = new QLabel(section);
    box = new QLineEdit(section);
    box->setObjectName(name);
    grid->addWidget(caption, at, 0);
    grid->addWidget(box, at, 1, 1, 2);
    // Enter in a box of the panel asks for B drawn as typed.
    connect(box, &QLineEdit::returnPressed, this, [this] {
      // The box is ticked with its signal blocked, so toggled does not also call apply and the
      // choice is applied once.
      const QSignalBlocker quiet(on_);
      on_->setChecked(true);
      apply();
    });
  };
  row(lattice_label_, lattice_, "second_lattice", 1);
  row(space_group_label_, space_group_, "second_space_group", 2);
  open_ = new QPushButton(section);
  open_->setObjectName("second_open");
  file_ = new QLabel(section);
  file_->setObjectName("second_file");
  grid->addWidget(open_, 3, 0);
  grid->addWidget(file_, 3, 1, 1, 2);
  build_relationship_rows(section, grid);
  row(planes_label_, planes_, "parallel_planes", 5);
  row(directions_label_, directions_, "parallel_directions", 6);
  row(twin_label_, twin_, "twin_plane", 7);
  variant_label_ = new QLabel(section);
  variant_ = new QComboBox(section);
  variant_->setObjectName("variant_choice");
  grid->addWidget(variant_label_, 8, 0);
  grid->addWidget(variant_, 8, 1, 1, 2);
  readout_ = new QLabel(section);
  readout_->setObjectName("misorientation_readout");
  readout_->setWordWrap(true);
  grid->addWidget(readout_, 9, 0, 1, 3);

  // Unticking also runs apply, which turns B off.
  connect(on_, &QCheckBox::toggled, this, [this] { apply(); });
  connect(open_, &QPushButton::clicked, this, [this] { on_open_triggered(); });
  // activated fires only on user choices, not on setCurrentIndex from show_settings or
  // show_variants.
  connect(variant_, &QComboBox::activated, this, [this] { apply(); });
}

void SecondCrystalControls::build_relationship_rows(QWidget* section, QGridLayout* grid) {
  relationship_label_ = new QLabel(section);
  relationship_ = new QComboBox(section);
  relationship_->setObjectName("relationship_choice");
  for (const char* title : kNamedTitles) relationship_->addItem(QString::fromUtf8(title));
  // Placeholders for the parallel and twin rows; retranslate gives them their text.
  relationship_->addItem(QString());
  relationship_->addItem(QString());
  grid->addWidget(relationship_label_, 4, 0);
  grid->addWidget(relationship_, 4, 1, 1, 2);
  connect(relationship_, &QComboBox::activated, this, [this] {
    // Enablement follows the row even when apply then refuses the choice.
    show_enabled();
    apply();
  });
}

void SecondCrystalControls::retranslate() {
  on_->setText(tr("第二の結晶 B を重ねて描く"));
  lattice_label_->setText(tr("B の格子"));
  lattice_->setPlaceholderText(tr("a b c α β γ"));
  space_group_label_->setText(tr("B の空間群"));
  space_group_->setPlaceholderText(tr("空欄は格子の対称"));
  open_->setText(tr("開く…"));
  relationship_label_->setText(tr("方位関係"));
  relationship_->setItemText(kParallelRow, tr("平行な面と方向"));
  relationship_->setItemText(kTwinRow, tr("双晶（B は A）"));
  relationship_->setToolTip(
      tr("A が先: KS (1 1 1)∥(0 1 1), [-1 0 1]∥[-1 -1 1]; NW (1 1 1)∥(0 1 1), "
         "[-1 -1 2]∥[0 -1 1]; Pitsch (0 1 0)∥(1 0 1), [1 0 1]∥[-1 1 1]; Bain (0 0 1)∥(0 0 1), "
         "[1 0 0]∥[1 1 0]; Burgers（bcc の A、hcp の B）(1 1 0)∥(0 0 0 1), [-1 1 -1]∥[2 -1 -1 0]"));
  planes_label_->setText(tr("平行な面"));
  planes_->setPlaceholderText(tr("A の h k l、B の h k l"));
  directions_label_->setText(tr("平行な方向"));
  directions_->setPlaceholderText(tr("A の u v w、B の u v w"));
  twin_label_->setText(tr("双晶面"));
  twin_->setPlaceholderText(tr("h k l（B は A をこの面の法線の回りに 180° 回したもの）"));
  variant_label_->setText(tr("バリアント"));
  // Only the last item, "all", has translatable text; the numbered items need none.
  if (variant_->count() > 0) variant_->setItemText(variant_->count() - 1, tr("すべて"));
  show_readout();
}

// The panel shows the state's choice, which a session may have replaced.
void SecondCrystalControls::show_settings() {
  const SecondCrystalChoice& c = window_.held_state().second;
  {
    // Blocked so that showing the state's choice does not call apply.
    const QSignalBlocker quiet(on_);
    on_->setChecked(c.on);
  }
  lattice_->setText(
      numbers_text({c.cell.a, c.cell.b, c.cell.c, c.cell.alpha, c.cell.beta, c.cell.gamma}));
  // Marked unmodified so that panel_choice treats a cell loaded with a file as the file's own.
  lattice_->setModified(false);
  space_group_->setText(QString::fromStdString(c.space_group));
  cif_file_ = c.cif_file;
  cif_block_ = c.cif_block;
  file_->setText(cif_file_.empty() ? QString()
                                   : QFileInfo(QString::fromStdString(cif_file_)).fileName());
  relationship_->setCurrentIndex(relationship_row(c));
  planes_->setText(
      numbers_text({c.plane_a.x, c.plane_a.y, c.plane_a.z, c.plane_b.x, c.plane_b.y, c.plane_b.z}));
  directions_->setText(numbers_text({c.direction_a.x, c.direction_a.y, c.direction_a.z,
                                     c.direction_b.x, c.direction_b.y, c.direction_b.z}));
  twin_->setText(numbers_text({c.twin_plane.x, c.twin_plane.y, c.twin_plane.z}));
  // With related crystals, the list has their real count. Otherwise it reaches at least the
  // state's variant, so that variant stays selectable: variant 3 with nothing related gives 1, 2,
  // 3 and "all".
  show_variants(related_ && c.on ? static_cast<int>(related_->variants.size())
                                 : std::max(c.variant, 1));
  show_enabled();
  show_readout();
}

void SecondCrystalControls::show_enabled() {
  const int row = relationship_->currentIndex();
  const bool twin = row == kTwinRow;
  // A twin's B is A, so B's cell, group and file cannot be set.
  for (QWidget* w : std::initializer_list<QWidget*>{lattice_, space_group_, open_}) {
    w->setEnabled(!twin);
  }
  planes_->setEnabled(row == kParallelRow);
  directions_->setEnabled(row == kParallelRow);
  twin_->setEnabled(twin);
}

// The variants 1 … count, then all of them; the state's choice selected.
void SecondCrystalControls::show_variants(int count) {
  const SecondCrystalChoice& c = window_.held_state().second;
  const QSignalBlocker quiet(variant_);
  variant_->clear();
  for (int v = 1; v <= count; ++v) variant_->addItem(QString::number(v), v);
  variant_->addItem(tr("すべて"), 0);
  // "all" is the item at index count. Otherwise the variant is clamped into 1…count and made
  // zero-based: with count 4 and variant 6, index 3 is selected.
  variant_->setCurrentIndex(c.all_variants ? count : std::clamp(c.variant, 1, count) - 1);
}

void SecondCrystalControls::show_readout() {
  // Guards against calls made before the readout label exists.
  if (!readout_) return;
  if (!window_.held_state().second.on || !related_) {
    readout_->clear();
    readout_->hide();
    return;
  }
  readout_->setText(QString::fromStdString(misorientation_text(*related_, current_language())) +
                    "\n" + tr("バリアントの数 %1").arg(related_->variants.size()));
  readout_->show();
}

void SecondCrystalControls::on_open_triggered() {
  const QString folder =
      cif_file_.empty() ? QString() : QFileInfo(QString::fromStdString(cif_file_)).absolutePath();
  const QString path = QFileDialog::getOpenFileName(&window_, tr("結晶 B のファイルを開く"), folder,
                                                    tr("CIF (*.cif *.CIF);;すべてのファイル (*)"));
  if (!path.isEmpty()) open_cif(path);
}

bool SecondCrystalControls::open_cif(const QString& path) {
  const std::string file = QFile::encodeName(path).toStdString();
  auto loaded = load_crystal(file);
  if (const auto* problem = std::get_if<CrystalProblem>(&loaded)) {
    window_.show_problem(*problem);
    return false;
  }
  const Crystal& crystal = std::get<Crystal>(loaded);
  const Cell& c = crystal.cell;
  // The panel's values are kept so that a refused file can put them back.
  const std::string before_file = cif_file_, before_block = cif_block_;
  const QString before_lattice = lattice_->text(), before_group = space_group_->text(),
                before_hint = space_group_->placeholderText();
  const int before_row = relationship_->currentIndex();
  cif_file_ = file;
  cif_block_ = crystal.block;
  lattice_->setText(numbers_text({c.a, c.b, c.c, c.alpha, c.beta, c.gamma}));
  lattice_->setModified(false);
  // The file's own group, unless one is typed over it.
  space_group_->clear();
  space_group_->setPlaceholderText(crystal.space_group
                                       ? QString::fromStdString(crystal.space_group->hm)
                                       : tr("空欄は格子の対称"));
  // The twin row would ignore the file's cell, so the first named relationship is selected
  // instead.
  if (relationship_->currentIndex() == kTwinRow) relationship_->setCurrentIndex(0);
  {
    const QSignalBlocker quiet(on_);
    on_->setChecked(true);
  }
  show_enabled();
  apply();
  // A refused apply leaves the state as it was, so the state naming this file is the sign that the
  // file was taken.
  if (window_.held_state().second.cif_file == file) {
    file_->setText(QFileInfo(path).fileName());
    return true;
  }
  // Refused: the panel shows the choice in force again.
  cif_file_ = before_file;
  cif_block_ = before_block;
  lattice_->setText(before_lattice);
  space_group_->setText(before_group);
  space_group_->setPlaceholderText(before_hint);
  relationship_->setCurrentIndex(before_row);
  show_enabled();
  return false;
}

std::variant<SecondCrystalChoice, QString> SecondCrystalControls::panel_choice() const {
  const WindowState& s = window_.held_state();
  // Starting from the state's choice keeps the fields that this row does not read unchanged.
  SecondCrystalChoice c = s.second;
  c.on = true;
  const int row = relationship_->currentIndex();
  if (row == kTwinRow) {
    c.kind = RelationshipKind::twin;
    const auto v = typed_numbers(twin_->text());
    if (!v) return tr("双晶面は数で書いてください");
    // The flag passed as true is the one typed_index_pair is given as true for planes and false
    // for directions; A's cell decides whether the indices are hexagonal.
    const auto plane = typed_three_indices(v->data(), v->size(), true, is_hexagonal(s.inputs.cell));
    if (const auto* bad = std::get_if<TypedIndexProblem>(&plane)) return message_of(*bad);
    // B's own entries stay as they were, for when it is not a twin again.
    c.twin_plane = std::get<Vec3>(plane);
  } else {
    const auto cell = typed_numbers(lattice_->text());
    if (!cell || cell->size() != 6) return tr("B の格子は 6 つの数 a b c α β γ で書いてください");
    c.cell = {(*cell)[0], (*cell)[1], (*cell)[2], (*cell)[3], (*cell)[4], (*cell)[5]};
    // A cell typed over the file's gives B by the cell alone.
    const bool from_file = !cif_file_.empty() && !lattice_->isModified();
    c.cif_file = from_file ? cif_file_ : std::string();
    c.cif_block = from_file ? cif_block_ : std::string();
    c.space_group = space_group_->text().trimmed().toStdString();
  }
  if (row == kParallelRow) {
    c.kind = RelationshipKind::parallel;
    // Each side's hexagonality is judged from its own cell, A's from the inputs and B's from the
    // cell just read.
    const bool hex_a = is_hexagonal(s.inputs.cell), hex_b = is_hexagonal(c.cell);
    const auto planes = typed_numbers(planes_->text());
    const auto directions = typed_numbers(directions_->text());
    if (!planes || !directions) return tr("平行な面と方向は数で書いてください");
    const auto p = typed_index_pair(*planes, true, hex_a, hex_b);
    if (const auto* bad = std::get_if<TypedIndexProblem>(&p)) return message_of(*bad);
    const auto d = typed_index_pair(*directions, false, hex_a, hex_b);
    if (const auto* bad = std::get_if<TypedIndexProblem>(&d)) return message_of(*bad);
    std::tie(c.plane_a, c.plane_b) = std::get<std::pair<Vec3, Vec3>>(p);
    std::tie(c.direction_a, c.direction_b) = std::get<std::pair<Vec3, Vec3>>(d);
  } else if (row < kNamedCount) {
    c.kind = RelationshipKind::named;
    c.named = kNamedKeys[row];
  }
  // Item data 0 means "all". In that case c.variant keeps its old value for when a single variant
  // is chosen again.
  const int variant = variant_->currentData().toInt();
  c.all_variants = variant == 0;
  if (variant > 0) c.variant = variant;
  return c;
}

void SecondCrystalControls::apply() {
  WindowState& s = window_.state();
  if (!on_->isChecked()) {
    // Unticking while B is already off does nothing: no new generation and no recompute.
    if (!s.second.on) return;
    s.second.on = false;
  } else {
    const auto read = panel_choice();
    if (const auto* bad = std::get_if<QString>(&read)) {
      refuse(*bad);
      return;
    }
    SecondCrystalChoice chosen = std::get<SecondCrystalChoice>(read);
    const bool twin = chosen.kind == RelationshipKind::twin;
    // A twin's B is A: its own cell and file are not read.
    const auto b = twin ? CrystalSymmetry{} : second_crystal_symmetry(chosen);
    if (const auto* bad = std::get_if<InputProblem>(&b)) {
      refuse(message_of(*bad));
      return;
    }
    const CrystalSymmetry a{s.inputs.cell, s.inputs.space_group};
    // A's cell is checked here because relating B needs a usable A.
    if (const auto problem = check_cell(a.cell)) {
      refuse(message_of(*problem));
      return;
    }
    const CrystalSymmetry& crystal_b = twin ? a : std::get<CrystalSymmetry>(b);
    auto related = relate_crystals(a, crystal_b, chosen);
    if (const auto* bad = std::get_if<InputProblem>(&related)) {
      refuse(message_of(*bad));
      return;
    }
    // A relationship with fewer variants starts again from the first.
    const int count = static_cast<int>(std::get<RelatedCrystals>(related).variants.size());
    // For example, with variant 4 chosen and a relationship giving 3 variants, variant 1 is drawn.
    if (chosen.variant > count) chosen.variant = 1;
    s.second = chosen;
    b_ = crystal_b;
    related_ = std::get<RelatedCrystals>(std::move(related));
  }
  // b_ was resolved in this call, so prepare need not resolve it again for this generation; -1
  // marks nothing resolved when B is off.
  ++generation_;
  resolved_for_ = s.second.on ? generation_ : -1;
  // Cleared so that prepare builds the drawn crystal again.
  drawn_for_.clear();
  // Marks of the crystal B that was are no longer on the picture.
  if (s.measured.has_second()) s.measured.clear();
  window_.clear_message();
  show_settings();
  // Without a computation the choice is only stored and is drawn at the next computation.
  if (s.computed()) window_.recompute();
}

// The typed entries stay for the user to mend; the check box shows what is drawn.
void SecondCrystalControls::refuse(const QString& why) {
  window_.show_message(why);
  const QSignalBlocker quiet(on_);
  // The box shows the state's on or off, not the refused tick.
  on_->setChecked(window_.held_state().second.on);
}

void SecondCrystalControls::prepare() {
  WindowState& s = window_.state();
  // When B is off, prepare drops it from the inputs and from the caches; with related_ gone, the
  // readout hides.
  if (!s.second.on) {
    s.inputs.second.reset();
    drawn_.reset();
    related_.reset();
    show_readout();
    return;
  }
  const Language language = current_language();
  const Cell& a = s.inputs.cell;
  // std::to_string writes doubles with six decimals, so cells differing by less than 0.000001
  // share a key and reuse the drawn crystal.
  const std::string key =
      std::to_string(generation_) + "|" + std::to_string(static_cast<int>(language)) + "|" +
      std::to_string(a.a) + "," + std::to_string(a.b) + "," + std::to_string(a.c) + "," +
      std::to_string(a.alpha) + "," + std::to_string(a.beta) + "," + std::to_string(a.gamma) + "|" +
      (s.inputs.space_group ? s.inputs.space_group->xhm() : "");
  // drawn_for_ is set only after a success, and drawn_ must also be present for the cache to be
  // used.
  if (key == drawn_for_ && drawn_) {
    s.inputs.second = drawn_;
    return;
  }
  s.inputs.second.reset();
  drawn_.reset();
  related_.reset();
  const bool twin = s.second.kind == RelationshipKind::twin;
  // A twin never resolves B. Otherwise B is resolved at most once per generation, and the b_
  // resolved in apply is reused.
  if (!twin && resolved_for_ != generation_) {
    const auto b = second_crystal_symmetry(s.second);
    if (const auto* bad = std::get_if<InputProblem>(&b)) {
      const InputProblem problem = *bad;
      // B's problem is shown, and the inputs carry no second crystal, so A is drawn alone.
      window_.show_message([problem] { return tr("第二の結晶: %1").arg(problem_text(problem)); });
      show_readout();
      return;
    }
    b_ = std::get<CrystalSymmetry>(b);
    resolved_for_ = generation_;
  }
  const CrystalSymmetry crystal_a{a, s.inputs.space_group};
  const CrystalSymmetry& crystal_b = twin ? crystal_a : *b_;
  auto related = relate_crystals(crystal_a, crystal_b, s.second);
  std::optional<std::variant<std::shared_ptr<const SecondCrystal>, InputProblem>> drawn;
  // The problem may come from relating the crystals or from building the drawing.
  const InputProblem* bad = std::get_if<InputProblem>(&related);
  if (!bad) {
    drawn = second_crystal_drawn(std::get<RelatedCrystals>(related), crystal_b.cell, s.second,
                                 language);
    bad = std::get_if<InputProblem>(&*drawn);
  }
  if (bad) {
    // Crystal A has changed under a relationship it no longer allows: A is drawn alone.
    const InputProblem problem = *bad;
    window_.show_message([problem] { return tr("第二の結晶: %1").arg(problem_text(problem)); });
    show_readout();
    return;
  }
  related_ = std::get<RelatedCrystals>(std::move(related));
  drawn_ = std::get<std::shared_ptr<const SecondCrystal>>(*drawn);
  drawn_for_ = key;
  s.inputs.second = drawn_;
  // The variant list is rebuilt with the count that this relationship actually gives.
  show_variants(static_cast<int>(related_->variants.size()));
  show_readout();
}

}  // namespace kyrenite
