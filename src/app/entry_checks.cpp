// What keeps typed values from being lost or misread: an edited box is confirmed by the Enter
// rule when focus leaves it or before any action reads the inputs; a box whose text is not a
// clean number is marked with the value actually used; the four-index row sets the direction.
#include <QLineEdit>
#include <QScopedValueRollback>

#include "app/crystal_controls.h"
#include "app/shown_direction.h"
#include "app/stereogram_form.h"
#include "geometry/four_index_problem.h"
#include "geometry/index_arithmetic.h"
#include "geometry/input_check.h"
#include "model/text_rules.h"

namespace kyrenite {
namespace {

constexpr const char* kUncleanStyle = "background: #ffe8a8;";
constexpr const char* kOwnTip = "kyrenite_own_tip";

QString used_value_tip(const QLineEdit& box) {
  const std::string text = box.text().toStdString();
  QString tip = StereogramForm::tr("この欄の数として読めるのは先頭の部分だけです。使われる値: %1")
                    .arg(QString::fromStdString(number_to_text(text_to_number(text))));
  if (box.text().contains(','))
    tip += "\n" + StereogramForm::tr("小数点にはピリオド「.」を使ってください（例: 3.21）");
  return tip;
}

// Marks the box while its text is not a clean number, so a misread is seen before it is used.
void mark_unclean_number(QLineEdit& box) {
  const bool clean = is_clean_number(box.text().toStdString());
  box.setStyleSheet(clean ? QString() : QString(kUncleanStyle));
  // A box's own tip (the four-index rule) stays under the warning.
  const QString own = box.property(kOwnTip).toString();
  QString tip = clean ? own : used_value_tip(box);
  if (!clean && !own.isEmpty()) tip += "\n" + own;
  box.setToolTip(tip);
}

}  // namespace

void set_own_tip(QLineEdit& box, const QString& tip) {
  box.setProperty(kOwnTip, tip);
  mark_unclean_number(box);
}

void StereogramForm::connect_entry_checks() {
  const auto value_boxes = ui_.value_boxes();
  for (int i = 0; i < static_cast<int>(value_boxes.size()); ++i) {
    QLineEdit* box = value_boxes[i];
    connect(box, &QLineEdit::textChanged, this, [box] { mark_unclean_number(*box); });
    connect(box, &QLineEdit::editingFinished, this, [this, box, i] {
      if (box->isModified()) on_value_enter(i);
    });
  }
  for (QLineEdit* box : ui_.four_index_boxes()) {
    connect(box, &QLineEdit::textChanged, this, [box] { mark_unclean_number(*box); });
    connect(box, &QLineEdit::returnPressed, this, [this] { on_four_index_enter(); });
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
      if (box->isModified()) on_four_index_enter();
    });
  }
  set_third_index_caption(true);
  // The net's style boxes show what the steppers set; typing there was never used.
  for (QLineEdit* box : ui_.style_boxes) box->setReadOnly(true);
}

void StereogramForm::mark_entries() {
  const auto remark = [](QLineEdit* box) {
    if (!box->toolTip().isEmpty()) mark_unclean_number(*box);
  };
  for (QLineEdit* box : ui_.value_boxes()) remark(box);
  for (QLineEdit* box : ui_.four_index_boxes()) remark(box);
}

void StereogramForm::on_four_index_enter() {
  const TypedFourIndices typed{box_number(ui_.hhex), box_number(ui_.khex), box_number(ui_.jhex),
                               box_number(ui_.lhex)};
  const DirectionKind kind = state_.inputs.direction_kind;
  const auto direction = kind == DirectionKind::plane ? plane_from_four_indices(typed)
                                                      : direction_from_four_indices(typed);
  for (QLineEdit* box : ui_.four_index_boxes()) box->setModified(false);
  if (!direction) {
    four_index_refusal_ =
        four_index_problem(kind, {typed.first, typed.second, typed.third, typed.fourth});
    show_problem(*four_index_refusal_);
    return;
  }
  clear_message();
  state_.inputs.direction = *direction;
  state_.direction_by_hand = false;
  write_box(ui_.h, direction->x);
  write_box(ui_.k, direction->y);
  write_box(ui_.l, direction->z);
  update_hex_display();
  shown_direction().take_as_home();
}

WindowState& StereogramForm::state() {
  if (!confirming_) confirm_entries();
  return state_;
}

const ProjectionInputs* StereogramForm::usable_inputs() {
  const ProjectionInputs& inputs = state().inputs;
  // The four-index row would otherwise be drawn as the direction it replaced.
  if (four_index_refusal_) {
    show_problem(*four_index_refusal_);
    return nullptr;
  }
  if (const auto problem = check_inputs(inputs)) {
    show_problem(*problem);
    return nullptr;
  }
  return &inputs;
}

WindowState* StereogramForm::drawable_state() {
  if (!state().computed() || !usable_inputs()) return nullptr;
  return &state_;
}

void StereogramForm::confirm_entries() {
  // Confirming reads the state itself (the space group reads the cell).
  const QScopedValueRollback confirming(confirming_, true);
  const auto value_boxes = ui_.value_boxes();
  for (int i = 0; i < static_cast<int>(value_boxes.size()); ++i) {
    if (value_boxes[i]->isModified()) on_value_enter(i);
  }
  for (QLineEdit* box : ui_.four_index_boxes()) {
    if (box->isModified()) {
      on_four_index_enter();
      break;
    }
  }
  // After the cell: a rhombohedral symbol is read on the axes the angles give. There are no
  // crystal controls yet while the controllers are made.
  if (attached_.crystal) attached_.crystal->confirm_space_group();
}

}  // namespace kyrenite
