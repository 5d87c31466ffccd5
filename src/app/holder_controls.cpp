/*
 * Runs the double-tilt holder section of the tools dock, turning typed readings or a "go to"
 * target into a change of view. Typed α and β readings go straight to tilt_to. A target typed as
 * text, or picked from a pole's menu, is first turned into a sample-frame vector.
 * go_to_sample_direction then solves for the readings that bring that vector to the centre,
 * starting from zero readings. tilt_to rotates the view about the orientation at zero readings and
 * hands the result to the shown-direction code. The window's signals drive the rest: recomputed
 * rewrites the readings, draws the reach and refreshes the readout, settings_applied refills the
 * boxes, and retranslated resets the texts. last_target_ and last_solution_ carry a "go to" result
 * into the readout.
 */
#include "app/holder_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <variant>

#include "app/measure_text.h"
#include "app/shown_direction.h"
#include "app/stereogram_form.h"
#include "app/tools_dock.h"
#include "geometry/projection_frame.h"
#include "geometry/view_orientation.h"
#include "scene/holder_overlay.h"

namespace kyrenite {
namespace {

// Readings are shown to two decimals, which is why on_readings_entered reads only boxes the user
// has typed over.
QString degrees(double value) { return QString::number(value, 'f', 2); }

std::optional<double> number_in(const QLineEdit* box) {
  bool ok = false;
  // Surrounding spaces are ignored; empty text, non-numbers, infinities and NaN all give nothing.
  const double value = box->text().trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// "[u v w]" or a bare "u v w" names a direction, "(h k l)" a plane normal; four indices on a
// hexagonal cell. Nothing when the text is not such a target.
struct Target {
  Vec3 indices;
  bool plane = false;
};

enum class TargetProblem { form, four_index, zero };

// Checks run in order: form, then all zeros, then the four-index sum. For example, "[2 -1 -1 0]"
// on a hexagonal cell sums to 0 and becomes direction [3 0 0]; "(1 1 -2 0)" becomes plane (1 1 0);
// "1,1,0" is the direction [1 1 0]; and "(1 1 1]" keeps its brackets and so fails as form.
std::variant<Target, TargetProblem> read_target(QString text, bool hexagonal) {
  text = text.trimmed();
  const bool plane = text.startsWith('(') && text.endsWith(')');
  // Only a matching pair of enclosing brackets is removed: mid drops the first and last
  // characters.
  if (plane || (text.startsWith('[') && text.endsWith(']'))) text = text.mid(1, text.size() - 2);
  // Runs of spaces or commas separate the numbers, and empty pieces are dropped.
  const QStringList words = text.split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
  std::vector<double> v;
  for (const QString& word : words) {
    bool ok = false;
    // The minus sign as typeset reads as a minus.
    const double value = QString(word).replace(QChar(0x2212), '-').toDouble(&ok);
    if (!ok || !std::isfinite(value)) return TargetProblem::form;
    v.push_back(value);
  }
  // Four numbers are accepted only on a hexagonal cell; any other count counts as a form problem.
  if (v.size() != 3 && !(v.size() == 4 && hexagonal)) return TargetProblem::form;
  if (std::all_of(v.begin(), v.end(), [](double x) { return x == 0; })) return TargetProblem::zero;
  if (v.size() == 3) return Target{{v[0], v[1], v[2]}, plane};
  // The tolerance is relative to the largest of the first three numbers: for (1 1 -2 0) the scale
  // is 2, so the sum must be within 2e-9 of zero.
  const double scale = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
  if (std::fabs(v[0] + v[1] + v[2]) > 1e-9 * scale) return TargetProblem::four_index;
  // [U V T W] is [U-T V-T W] on a, b, c; (h k i l) is (h k l).
  if (plane) return Target{{v[0], v[1], v[3]}, true};
  return Target{{v[0] - v[2], v[1] - v[2], v[3]}, false};
}

// A crystal direction or plane normal in the sample frame of the picture: s = gᵀ c.
Vec3 in_sample_frame(const ViewFrame& frame, const Vec3& indices, bool plane) {
  // A plane normal is built on the reciprocal basis and a direction on the real one; combine gives
  // the Cartesian vector c that gᵀ then carries into the sample frame.
  const Basis& basis = plane ? frame.reciprocal : frame.real;
  return view_orientation(frame).transpose().multiply(
      basis.combine(indices.x, indices.y, indices.z));
}

}  // namespace

HolderControls::HolderControls(StereogramForm& window) : QObject(&window), window_(window) {
  build_section();
  // The texts and the values can only be set once build_section has created the widgets.
  retranslate();
  show_settings();
  connect(&window, &StereogramForm::retranslated, this, [this] { retranslate(); });
  connect(&window, &StereogramForm::recomputed, this, [this] { on_recomputed(); });
  connect(&window, &StereogramForm::settings_applied, this, [this] { show_settings(); });
  connect(&window, &StereogramForm::pole_menu_opening, this,
          [this](QMenu* menu, const IndexedVector& mark) { on_pole_menu(menu, mark); });
}

void HolderControls::build_section() {
  QGroupBox* section = window_.tools_dock().add_section("holder_section",
                                                        QT_TRANSLATE_NOOP("tools", "試料ホルダー"));
  auto* grid = new QGridLayout(section);
  const auto label = [section](const QString& text = {}) { return new QLabel(text, section); };
  // A caption and its box, in the grid's row from the given column; the caption spans `wide`.
  const auto pair = [&](QLabel*& caption, QLineEdit*& box, const char* name, int row, int column,
                        int wide = 1) {
    caption = label();
    box = new QLineEdit(section);
    box->setObjectName(name);
    grid->addWidget(caption, row, column, 1, wide);
    grid->addWidget(box, row, column + wide);
  };
  pair(alpha_label_, alpha_, "holder_alpha", 0, 0);
  pair(beta_label_, beta_, "holder_beta", 0, 2);
  pair(alpha_limit_label_, alpha_limit_, "holder_alpha_limit", 1, 0);
  pair(beta_limit_label_, beta_limit_, "holder_beta_limit", 1, 2);
  pair(alpha_axis_label_, alpha_axis_, "holder_alpha_axis", 2, 0, 3);
  alpha_flipped_ = new QCheckBox(section);
  alpha_flipped_->setObjectName("holder_alpha_flipped");
  beta_flipped_ = new QCheckBox(section);
  beta_flipped_->setObjectName("holder_beta_flipped");
  grid->addWidget(alpha_flipped_, 3, 0, 1, 2);
  grid->addWidget(beta_flipped_, 3, 2, 1, 2);
  pair(target_label_, target_, "holder_target", 4, 0);
  go_ = new QPushButton(section);
  go_->setObjectName("holder_go");
  grid->addWidget(go_, 4, 2, 1, 2);
  reach_ = new QCheckBox(section);
  reach_->setObjectName("holder_reach");
  grid->addWidget(reach_, 5, 0, 1, 4);
  readout_ = label();
  readout_->setObjectName("holder_readout");
  readout_->setWordWrap(true);
  grid->addWidget(readout_, 6, 0, 1, 4);

  // A reading takes effect only on Enter; edits without Enter change nothing.
  for (QLineEdit* reading : {alpha_, beta_}) {
    connect(reading, &QLineEdit::returnPressed, this, [this] { on_readings_entered(); });
  }
  for (QLineEdit* setting : {alpha_limit_, beta_limit_, alpha_axis_}) {
    connect(setting, &QLineEdit::returnPressed, this, [this] { on_settings_entered(); });
  }
  // A toggle also re-reads and checks all three setting boxes, since on_settings_entered always
  // reads them all.
  for (QCheckBox* check : {alpha_flipped_, beta_flipped_, reach_}) {
    connect(check, &QCheckBox::toggled, this, [this] { on_settings_entered(); });
  }
  connect(target_, &QLineEdit::returnPressed, this, [this] { on_go(); });
  connect(go_, &QPushButton::clicked, this, [this] { on_go(); });
}

void HolderControls::retranslate() {
  // The α and β captions are symbols and are set without translation.
  alpha_label_->setText(QString::fromUtf8("α (°)"));
  beta_label_->setText(QString::fromUtf8("β (°)"));
  alpha_limit_label_->setText(tr("α の限界 ±"));
  beta_limit_label_->setText(tr("β の限界 ±"));
  alpha_axis_label_->setText(tr("α 軸の方位 (°)"));
  alpha_flipped_->setText(tr("α 逆向き"));
  beta_flipped_->setText(tr("β 逆向き"));
  target_label_->setText(tr("中心へ"));
  target_->setPlaceholderText(tr("[1 1 0] か (1 1 1)"));
  go_->setText(tr("移動"));
  reach_->setText(tr("到達範囲を表示"));
  window_.tools_dock()
      .findChild<QGroupBox*>("holder_section")
      ->setToolTip(tr("α 軸は画面の中で X から方位の角にあり、β 軸はそれに垂直で α に運ばれます。"
                      "試料の方向 s は R_a(α) R_b(β) s へ移ります（右手系の能動回転）。"
                      "逆向きは、その角の符号を変えます。"));
  // The readout text is translated too, so it is rebuilt in the new language.
  show_readout();
}

void HolderControls::show_settings() {
  const WindowState& s = window_.held_state();
  alpha_->setText(degrees(s.holder_tilt.alpha_deg));
  beta_->setText(degrees(s.holder_tilt.beta_deg));
  alpha_limit_->setText(QString::number(s.holder.alpha_limit_deg));
  beta_limit_->setText(QString::number(s.holder.beta_limit_deg));
  alpha_axis_->setText(QString::number(s.holder.alpha_axis_deg));
  // The blockers keep these setChecked calls from emitting toggled, which would call
  // on_settings_entered and could start a recompute.
  const QSignalBlocker quiet_alpha(alpha_flipped_), quiet_beta(beta_flipped_), quiet_reach(reach_);
  alpha_flipped_->setChecked(s.holder.alpha_flipped);
  beta_flipped_->setChecked(s.holder.beta_flipped);
  reach_->setChecked(s.holder_reach);
}

void HolderControls::on_readings_entered() {
  const WindowState& s = window_.held_state();
  // A box shows its reading rounded: only a value typed over it is read.
  const auto reading = [](const QLineEdit* box, double held) {
    // If the held α is 12.3456, the box shows "12.35"; pressing Enter without editing keeps
    // 12.3456, whereas typing "12.35" tilts to 12.35. setText resets isModified, so a box counts
    // as typed only after the user edits it.
    return box->isModified() ? number_in(box) : std::optional<double>(held);
  };
  const auto alpha = reading(alpha_, s.holder_tilt.alpha_deg);
  const auto beta = reading(beta_, s.holder_tilt.beta_deg);
  // The limits bound the absolute value: with a limit of 30, both 31 and −31 are refused, while
  // −30 is accepted.
  if (!alpha || !beta || std::fabs(*alpha) > s.holder.alpha_limit_deg ||
      std::fabs(*beta) > s.holder.beta_limit_deg) {
    window_.show_message([] { return tr("α と β は数で、限界の内にしてください"); });
    return;
  }
  // Typed readings drop the "go to" result, so the readout no longer reports an old target.
  last_target_.clear();
  tilt_to({*alpha, *beta});
}

void HolderControls::on_settings_entered() {
  const auto alpha_limit = number_in(alpha_limit_), beta_limit = number_in(beta_limit_);
  const auto axis = number_in(alpha_axis_);
  // Limits must lie in 0 to 90 inclusive and the α axis in −360 to 360; nothing is stored unless
  // all three pass.
  const auto within = [](const std::optional<double>& x) { return x && *x >= 0 && *x <= 90; };
  if (!within(alpha_limit) || !within(beta_limit)) {
    window_.show_message([] { return tr("限界は 0 から 90° の数にしてください"); });
    return;
  }
  if (!axis || std::fabs(*axis) > 360) {
    window_.show_message([] { return tr("α 軸の方位は −360 から 360° の数にしてください"); });
    return;
  }
  WindowState& s = window_.state();
  // The picture stays where it is: the readings it was reached by are kept.
  s.holder.alpha_limit_deg = *alpha_limit;
  s.holder.beta_limit_deg = *beta_limit;
  s.holder.alpha_axis_deg = *axis;
  s.holder.alpha_flipped = alpha_flipped_->isChecked();
  s.holder.beta_flipped = beta_flipped_->isChecked();
  s.holder_reach = reach_->isChecked();
  // Without an earlier calculation, the new settings are only stored and apply to the next one.
  if (s.computed()) window_.recompute();
}

void HolderControls::on_go() {
  const WindowState& held = window_.held_state();
  // The cell held in the state decides whether four indices are allowed.
  const auto target = read_target(target_->text(), is_hexagonal(held.inputs.cell));
  if (const auto* problem = std::get_if<TargetProblem>(&target)) {
    switch (*problem) {
      case TargetProblem::form:
        window_.show_message([] {
          return tr(
              "移動先は 3 つ（六方晶では 4 つ）の数で、面は ( )、方向は [ ] で囲んでください");
        });
        break;
      case TargetProblem::four_index:
        window_.show_message(
            [] { return tr("四指数では t は −(u+v)、i は −(h+k) にしてください"); });
        break;
      case TargetProblem::zero:
        window_.show_message([] { return tr("移動先がゼロのベクトルです"); });
        break;
    }
    return;
  }
  // A target that parses but has no drawable state behind it is dropped without a message.
  if (!window_.drawable_state()) return;
  const Target& t = std::get<Target>(target);
  go_to_sample_direction(in_sample_frame(held.last->frame, t.indices, t.plane),
                         target_->text().trimmed());
}

void HolderControls::on_pole_menu(QMenu* menu, const IndexedVector& mark) {
  QAction* here = menu->addAction(tr("ここへ傾斜"));
  here->setObjectName("tilt_here_action");
  // mark is captured by value because the action runs after the menu-opening signal has returned;
  // computed() is checked again when the action is triggered.
  connect(here, &QAction::triggered, this, [this, mark] {
    const WindowState& s = window_.held_state();
    if (!s.computed()) return;
    // Only the first three entries of the index are used, and a plane mark is placed on the
    // reciprocal basis.
    const Vec3 indices(double(mark.index[0]), double(mark.index[1]), double(mark.index[2]));
    go_to_sample_direction(
        in_sample_frame(s.last->frame, indices, mark.kind == DirectionKind::plane),
        QString::fromStdString(mark_name(mark, is_hexagonal(s.inputs.cell))));
  });
}

// s is where the picture shows the target now; the holder is solved for it from zero readings.
void HolderControls::go_to_sample_direction(const Vec3& s, const QString& target) {
  const WindowState& held = window_.held_state();
  // The transpose undoes the current holder rotation, since a rotation's transpose is its inverse,
  // giving the target as it lay at zero readings.
  const Vec3 at_zero = holder_rotation(held.holder, held.holder_tilt).transpose().multiply(s);
  // tilt_to_centre gives nothing for a zero vector, which is reported with the same message as a
  // zero target.
  const auto solution = tilt_to_centre(held.holder, at_zero);
  if (!solution) {
    window_.show_message([] { return tr("移動先がゼロのベクトルです"); });
    return;
  }
  // The target and its solution are stored first, so the readout, shown after the recompute or
  // directly below, can report them.
  last_target_ = target;
  last_solution_ = solution;
  if (solution->reachable) {
    tilt_to(solution->tilt);
  } else {
    // An unreachable target leaves the view unchanged, and the readout shows the nearest readings
    // instead.
    show_readout();
  }
}

void HolderControls::tilt_to(const HolderTilt& to) {
  if (!window_.drawable_state()) return;
  WindowState& s = window_.state();
  // Where the holder reads zero stays put: g₀ = g R(now), and the new view is g₀ R(to)ᵀ.
  const Mat33 g = view_orientation(s.last->frame);
  const Mat33 at_zero = g.multiply(holder_rotation(s.holder, s.holder_tilt));
  const Mat33 tilted = tilted_orientation(at_zero, s.holder, to);
  const auto view = view_for_orientation(build_view_frame(s.inputs).incident(), tilted);
  // If no view fits the tilted orientation, nothing changes and nothing is recorded in the
  // history.
  if (!view) return;
  // The orientation before the tilt is recorded, so undo returns to it.
  s.history.record(s.orientation());
  window_.shown_direction().show_orientation({*view, true, to});
}

void HolderControls::on_recomputed() {
  WindowState& s = window_.state();
  // After each recompute the boxes show the held readings, rounded; setText also clears their
  // modified flags.
  alpha_->setText(degrees(s.holder_tilt.alpha_deg));
  beta_->setText(degrees(s.holder_tilt.beta_deg));
  // The reach is drawn onto the canvas list after the picture itself, and only when the
  // holder_reach box is checked.
  if (s.holder_reach) draw_holder_reach(s.holder, s.holder_tilt, s.inputs, window_.canvas_list());
  show_readout();
}

void HolderControls::show_readout() {
  // This does nothing until build_section has created the label.
  if (!readout_) return;
  // The readout is empty when there is no "go to" result, for example after typed readings have
  // cleared last_target_.
  if (last_target_.isEmpty() || !last_solution_) {
    readout_->clear();
    return;
  }
  const HolderTilt& t = last_solution_->tilt;
  if (last_solution_->reachable) {
    readout_->setText(
        tr("%1: α = %2°, β = %3°").arg(last_target_, degrees(t.alpha_deg), degrees(t.beta_deg)));
  } else {
    readout_->setText(tr("%1 には届きません（近い方: α = %2°, β = %3°）")
                          .arg(last_target_, degrees(t.alpha_deg), degrees(t.beta_deg)));
  }
}

}  // namespace kyrenite
