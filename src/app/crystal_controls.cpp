#include "app/crystal_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>
#include <cmath>
#include <gemmi/symmetry.hpp>

#include "app/stereogram_form.h"
#include "app/window_language.h"
#include "crystal/crystal_file.h"
#include "crystal/space_group.h"

namespace kyrenite {
namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// What the box shows for a group: its short symbol, which reads back as the same group.
QString symbol_of(const gemmi::SpaceGroup* group) { return group ? text(group->hm) : QString(); }

// A cell still describes the crystal while its shape is the crystal's: the same axial ratios
// within a percent (the lengths may be in any unit) and the same angles within half a degree.
bool same_shape(const Cell& crystal, const Cell& typed) {
  const auto ratio_kept = [](double crystal_ratio, double typed_ratio) {
    return std::abs(typed_ratio - crystal_ratio) <= 0.01 * std::abs(crystal_ratio);
  };
  const auto angle_kept = [](double x, double y) { return std::abs(x - y) <= 0.5; };
  return typed.a != 0 && ratio_kept(crystal.b / crystal.a, typed.b / typed.a) &&
         ratio_kept(crystal.c / crystal.a, typed.c / typed.a) &&
         angle_kept(crystal.alpha, typed.alpha) && angle_kept(crystal.beta, typed.beta) &&
         angle_kept(crystal.gamma, typed.gamma);
}

}  // namespace

CrystalControls::CrystalControls(StereogramForm& window) : QObject(&window), window_(window) {
  const Controls& ui = window.ui();
  open_action_ = new QAction(&window);
  open_action_->setObjectName("開くAction");
  open_action_->setShortcut(QKeySequence::Open);
  window.addAction(open_action_);
  connect(open_action_, &QAction::triggered, this, [this] { on_open_triggered(); });
  connect(ui.開く, &QPushButton::clicked, open_action_, &QAction::trigger);

  connect(ui.空間群, &QLineEdit::returnPressed, this, [this] { confirm_space_group(); });
  connect(ui.空間群, &QLineEdit::editingFinished, this, [this] { confirm_space_group(); });

  connect(ui.消滅則, &QCheckBox::toggled, this, [this](bool on) { on_allowed_toggled(on); });

  name_controls();
  connect(&window, &StereogramForm::retranslated, this, [this] { name_controls(); });
  // The cell is compared with the crystal's when it is drawn, not box by box as it is typed.
  connect(&window, &StereogramForm::about_to_recompute, this, [this] { check_cell(); });
  connect(&window, &StereogramForm::settings_applied, this, [this] { show_state(); });
  connect(&window, &StereogramForm::recomputed, this, [this] {
    if (!dropped_.isEmpty()) show_dropped();
    dropped_.clear();
  });

  ui.結晶->setWordWrap(false);
  window.setAcceptDrops(true);
  window.installEventFilter(this);
  // The text boxes take drops of their own; a CIF dropped on one still opens.
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) box->installEventFilter(this);
}

void CrystalControls::name_controls() {
  const Controls& ui = window_.ui();
  open_action_->setText(tr("開く…"));
  ui.空間群->setToolTip(
      tr("Hermann–Mauguin 記号（例: Fm-3m、P6_3/mmc）または番号 1〜230。空欄は P 1"));
  ui.消滅則->setToolTip(tr("面方位を、空間群が許す最低次の反射 n(h k l) で描きます"));
}

bool CrystalControls::open(const QString& path) {
  auto loaded = load_crystal(QFile::encodeName(path).toStdString());
  if (const auto* problem = std::get_if<CrystalProblem>(&loaded)) {
    window_.show_problem(*problem);
    return false;
  }
  Crystal& crystal = std::get<Crystal>(loaded);
  const Controls& ui = window_.ui();
  const Cell& cell = crystal.cell;
  // Written and confirmed as if typed, so the boxes and the state agree by the number rules.
  const std::pair<QLineEdit*, double> boxes[] = {{ui.a, cell.a},       {ui.b, cell.b},
                                                 {ui.c, cell.c},       {ui.alpha, cell.alpha},
                                                 {ui.beta, cell.beta}, {ui.gamma, cell.gamma}};
  for (const auto& [box, value] : boxes) {
    StereogramForm::write_box(box, value);
    box->setModified(true);
  }
  WindowState& s = window_.state();
  s.inputs.space_group = crystal.space_group;
  const std::vector<CrystalMessage> notes = crystal.notes;
  s.crystal = std::move(crystal);
  show_space_group();
  // A recompute clears the message area, so what the file leaves unsaid is shown after it.
  if (window_.recompute() && !notes.empty()) window_.show_problem(notes.front());
  return true;
}

void CrystalControls::open_on_main_screen(const QString& path) {
  connect(
      &window_, &StereogramForm::main_screen_shown, this, [this, path] { open(path); },
      Qt::SingleShotConnection);
}

void CrystalControls::confirm_space_group() {
  QLineEdit* box = window_.ui().空間群;
  if (!box->isModified()) return;
  box->setModified(false);
  ProjectionInputs& in = window_.state().inputs;
  const auto found = find_space_group(box->text().toStdString(), in.cell.alpha, in.cell.gamma);
  if (const auto* problem = std::get_if<CrystalProblem>(&found)) {
    window_.show_problem(*problem);
  } else {
    in.space_group = std::get<const gemmi::SpaceGroup*>(found);
  }
  show_space_group();
}

QString CrystalControls::dropped_cif(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl& url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return path.endsWith(".cif", Qt::CaseInsensitive) ? path : QString();
}

bool CrystalControls::eventFilter(QObject* watched, QEvent* event) {
  const bool on_window = watched == &window_;
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* drag = static_cast<QDropEvent*>(event);
    if (!dropped_cif(drag->mimeData()).isEmpty()) {
      drag->acceptProposedAction();
      return true;
    }
    if (on_window) drag->ignore();
    return on_window;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = dropped_cif(drop->mimeData());
    if (path.isEmpty()) return false;
    drop->acceptProposedAction();
    open(path);
    return true;
  }
  return false;
}

void CrystalControls::on_open_triggered() {
  // The next file is most likely beside the last one.
  const auto& last = window_.state().crystal;
  const QString folder = last ? QFileInfo(text(last->source)).absolutePath() : QString();
  const QString path = QFileDialog::getOpenFileName(&window_, tr("結晶ファイルを開く"), folder,
                                                    tr("CIF (*.cif *.CIF);;すべてのファイル (*)"));
  if (!path.isEmpty()) open(path);
}

void CrystalControls::check_cell() {
  WindowState& s = window_.state();
  if (!s.crystal || same_shape(s.crystal->cell, s.inputs.cell)) return;
  dropped_ = text(s.crystal->name);
  s.crystal.reset();
  s.inputs.space_group = nullptr;
  show_space_group();
}

void CrystalControls::show_dropped() {
  window_.show_message([name = dropped_] {
    return tr("入力した格子は %1 の格子と合わないため、結晶名と空間群を外しました").arg(name);
  });
}

void CrystalControls::on_allowed_toggled(bool on) {
  WindowState& s = window_.state();
  s.inputs.allowed_only = on;
  if (s.computed()) window_.recompute();
}

void CrystalControls::show_state() {
  {
    const QSignalBlocker quiet(window_.ui().消滅則);
    window_.ui().消滅則->setChecked(window_.state().inputs.allowed_only);
  }
  show_space_group();
}

void CrystalControls::show_space_group() {
  window_.ui().空間群->setText(symbol_of(window_.state().inputs.space_group));
  show_crystal();
}

// The crystal's name and formula, and the space group in force, whether from the file or typed.
void CrystalControls::show_crystal() {
  const WindowState& s = window_.state();
  QStringList parts;
  if (s.crystal) {
    parts << text(s.crystal->name);
    if (!s.crystal->formula.empty()) parts << text(s.crystal->formula);
  }
  if (s.inputs.space_group) parts << text(space_group_label(s.inputs.space_group));
  QLabel* label = window_.ui().結晶;
  label->setText(parts.join("　"));
  // A long name is cut at the label's end; the tip has it whole, with the file.
  label->setToolTip(s.crystal ? label->text() + "\n" + text(s.crystal->source) : QString());
}

}  // namespace kyrenite
