/*
 * Ties the window's value boxes, four-index row, index and label-size steppers and option buttons
 * to the WindowState it holds by reference. Each value box is mapped to an input field by its
 * position in kValueBoxes, so that table must follow the order of Controls::value_boxes(). Typed
 * text enters the state on Enter, when a modified box finishes editing, or through
 * confirm_entries. Option buttons take a different path: each toggle re-reads every group through
 * read_options. write_inputs_to_controls runs the other way, from state to controls, while
 * typed_inputs and picture_out_of_date read the boxes without changing the state.
 */
#include "app/parameter_entry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "app/crystal_controls.h"
#include "app/entry_checks.h"
#include "app/picture_currency.h"
#include "app/shown_direction.h"
#include "app/stepper.h"
#include "app/stereogram_form.h"
#include "geometry/four_index_problem.h"
#include "geometry/index_arithmetic.h"
#include "model/text_rules.h"

namespace kyrenite {
namespace {

// The value boxes in the order of Controls::value_boxes().
struct ValueBox {
  // Returns a reference into the inputs, so the one entry both reads a field and writes it.
  double& (*field)(ProjectionInputs&);
  bool capped;       // held at 20 at most
  bool hex_related;  // an angle or an index: the four-index display follows it
};

// Positions 0–2 are cell lengths, 3–5 cell angles, 6–8 the direction indices, and 9–11 the three
// capped sizes.
constexpr ValueBox kValueBoxes[] = {
    {[](ProjectionInputs& in) -> double& { return in.cell.a; }, false, false},
    {[](ProjectionInputs& in) -> double& { return in.cell.b; }, false, false},
    {[](ProjectionInputs& in) -> double& { return in.cell.c; }, false, false},
    {[](ProjectionInputs& in) -> double& { return in.cell.alpha; }, false, true},
    {[](ProjectionInputs& in) -> double& { return in.cell.beta; }, false, true},
    {[](ProjectionInputs& in) -> double& { return in.cell.gamma; }, false, true},
    {[](ProjectionInputs& in) -> double& { return in.direction.x; }, false, true},
    {[](ProjectionInputs& in) -> double& { return in.direction.y; }, false, true},
    {[](ProjectionInputs& in) -> double& { return in.direction.z; }, false, true},
    {[](ProjectionInputs& in) -> double& { return in.map_diameter; }, true, false},
    {[](ProjectionInputs& in) -> double& { return in.range; }, true, false},
    {[](ProjectionInputs& in) -> double& { return in.diameter; }, true, false},
};

// Applies to the last three boxes only: 35 typed there is stored as 20, and the box is rewritten
// to read 20.
constexpr double kValueCap = 20;
constexpr int kFirstIndexBox = 6;  // h, k, l

// The option buttons whose selection the state follows; each group is read from its buttons.
constexpr QRadioButton* Controls::*kOptionButtons[] = {
    &Controls::面方位投影,     &Controls::軸方位投影,     &Controls::面方位,
    &Controls::軸方位,         &Controls::対称表示機能,   &Controls::非対称表示機能,
    &Controls::方位指定Option, &Controls::自由回転Option, &Controls::等角投影,
    &Controls::等積投影,       &Controls::上半球,         &Controls::下半球,
    &Controls::両半球};

constexpr auto write_box = &StereogramForm::write_box;
constexpr auto box_number = &StereogramForm::box_number;

// Axis 0 gives x, 1 gives y, and any other value gives z.
double& direction_index(Vec3& d, int axis) { return axis == 0 ? d.x : axis == 1 ? d.y : d.z; }

}  // namespace

ParameterEntry::ParameterEntry(StereogramForm& window, WindowState& held)
    : QObject(&window), window_(window), state_(held), ui_(window.ui()) {
  const auto boxes = ui_.value_boxes();
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    // Enter confirms even an unchanged box, while the editingFinished hook set up below acts only
    // on modified text.
    connect(boxes[i], &QLineEdit::returnPressed, this, [this, i] { on_value_enter(i); });
  }
  connect_entry_checks();
  Stepper* const bars[] = {ui_.VScroll1, ui_.VScroll2, ui_.VScroll3};
  QLineEdit* const index_boxes[] = {ui_.h, ui_.k, ui_.l};
  for (int axis = 0; axis < 3; ++axis) {
    connect(bars[axis], &Stepper::position_changed, this,
            [this, bar = bars[axis], axis, box = index_boxes[axis]] {
              on_index_step(*bar, axis, box);
            });
  }
  connect(ui_.画面フォント変更, &Stepper::position_changed, this, [this] { on_font_step(); });
  // The state keeps every option's selection in step with its buttons.
  read_options();
  // Walks the pointers to members so every option button shares one read_options handler.
  for (QRadioButton* Controls::*button : kOptionButtons) {
    connect(ui_.*button, &QRadioButton::toggled, this, [this] { read_options(); });
  }
  for (QCheckBox* box : {ui_.ラベル整理, ui_.上線表記}) {
    connect(box, &QCheckBox::toggled, this, [this] { read_options(); });
  }
  // The clicked handlers keep each pair of options exclusive by setting the partner to the
  // opposite state.
  connect(ui_.面方位投影, &QRadioButton::clicked, this, [this] { on_projection_kind_click(true); });
  connect(ui_.軸方位投影, &QRadioButton::clicked, this,
          [this] { on_projection_kind_click(false); });
  connect(ui_.面方位, &QRadioButton::clicked, this, [this] { on_drawn_kind_click(true); });
  connect(ui_.軸方位, &QRadioButton::clicked, this, [this] { on_drawn_kind_click(false); });
  connect(&window, &StereogramForm::retranslated, this, [this] { retranslate(); });
}

void ParameterEntry::connect_entry_checks() {
  const auto value_boxes = ui_.value_boxes();
  for (int i = 0; i < static_cast<int>(value_boxes.size()); ++i) {
    QLineEdit* box = value_boxes[i];
    // Marking runs on every keystroke; the value itself waits to be confirmed.
    connect(box, &QLineEdit::textChanged, this, [box] { mark_unclean_number(*box); });
    connect(box, &QLineEdit::editingFinished, this, [this, box, i] {
      // isModified holds only for user edits since the last confirmation, so leaving an untouched
      // box changes nothing.
      if (box->isModified()) on_value_enter(i);
    });
  }
  for (QLineEdit* box : ui_.four_index_boxes()) {
    connect(box, &QLineEdit::textChanged, this, [box] { mark_unclean_number(*box); });
    connect(box, &QLineEdit::returnPressed, this, [this] { on_four_index_enter(); });
    // All four boxes confirm together, since one direction is read from the whole row.
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
      if (box->isModified()) on_four_index_enter();
    });
  }
  // Starts with the plane caption, i.
  set_third_index_caption(true);
  // The net's style boxes show what the steppers set; typing there was never used.
  for (QLineEdit* box : ui_.style_boxes) box->setReadOnly(true);
}

void ParameterEntry::confirm_entries() {
  // Guards against reentry. QScopedValueRollback resets the flag on every return path.
  if (confirming_) return;
  // Confirming reads the state itself (the space group reads the cell).
  const QScopedValueRollback confirming(confirming_, true);
  const auto value_boxes = ui_.value_boxes();
  for (int i = 0; i < static_cast<int>(value_boxes.size()); ++i) {
    if (value_boxes[i]->isModified()) on_value_enter(i);
  }
  for (QLineEdit* box : ui_.four_index_boxes()) {
    if (box->isModified()) {
      // The whole row is read at once, so one modified box is enough and the rest are skipped.
      on_four_index_enter();
      break;
    }
  }
  // After the cell: a rhombohedral symbol is read on the axes the angles give. There are no
  // crystal controls yet while the controllers are made.
  if (crystal_) crystal_->confirm_space_group();
}

void ParameterEntry::on_value_enter(int value_box) {
  const ValueBox& box = kValueBoxes[value_box];
  if (value_box >= kFirstIndexBox && value_box < kFirstIndexBox + 3) {
    // Settled before an index is overwritten, and taken as home again once the new value is
    // stored.
    window_.shown_direction().settle();
  }
  QLineEdit* const edit = ui_.value_boxes()[value_box];
  double& value = box.field(state_.inputs);
  // Read, capped, then written back, so the box shows the value as stored.
  value = box_number(edit);
  if (box.capped && value > kValueCap) value = kValueCap;
  write_box(edit, value);
  // Angles and indices both feed the four-index row, so it is rewritten after either changes.
  if (box.hex_related) update_hex_display();
  if (value_box >= kFirstIndexBox && value_box < kFirstIndexBox + 3) {
    window_.shown_direction().take_as_home();
  }
}

void ParameterEntry::on_four_index_enter() {
  // The boxes are read in the order h, k, then the third index, then l.
  const TypedFourIndices typed{box_number(ui_.hhex), box_number(ui_.khex), box_number(ui_.jhex),
                               box_number(ui_.lhex)};
  const DirectionKind kind = state_.inputs.direction_kind;
  // An empty result means the row was refused.
  const auto direction = kind == DirectionKind::plane ? plane_from_four_indices(typed)
                                                      : direction_from_four_indices(typed);
  // The modified flags are cleared before the check, so a refused row is not re-entered by each
  // later focus change or confirmation. The refusal stays recorded until the row is rewritten.
  for (QLineEdit* box : ui_.four_index_boxes()) box->setModified(false);
  if (!direction) {
    four_index_refusal_ =
        four_index_problem(kind, {typed.first, typed.second, typed.third, typed.fourth});
    window_.show_problem(*four_index_refusal_);
    return;
  }
  window_.clear_message();
  state_.inputs.direction = *direction;
  // A direction typed in four indices is taken as exact, not as one turned by hand.
  state_.direction_by_hand = false;
  write_box(ui_.h, direction->x);
  write_box(ui_.k, direction->y);
  write_box(ui_.l, direction->z);
  update_hex_display();
  window_.shown_direction().take_as_home();
}

void ParameterEntry::mark_entries() {
  const auto remark = [](QLineEdit* box) {
    // Only boxes already carrying a tooltip are marked again, so boxes left clean stay as they
    // are.
    if (!box->toolTip().isEmpty()) mark_unclean_number(*box);
  };
  for (QLineEdit* box : ui_.value_boxes()) remark(box);
  for (QLineEdit* box : ui_.four_index_boxes()) remark(box);
}

void ParameterEntry::retranslate() {
  if (!ui_.面方位投影->isChecked()) set_direction_captions(false);
  mark_entries();
}

ProjectionInputs ParameterEntry::typed_inputs() const {
  // Starts from the state, so options and any field without a box come through unchanged.
  ProjectionInputs typed = state_.inputs;
  Vec3 shown = window_.shown_direction().shown();
  const auto boxes = ui_.value_boxes();
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    double value = box_number(boxes[i]);
    if (kValueBoxes[i].capped && value > kValueCap) value = kValueCap;
    const int axis = i - kFirstIndexBox;
    // A direction shown rounded stands for the exact one while its box is left as it is.
    if (axis >= 0 && axis < 3 && value == direction_index(shown, axis)) continue;
    kValueBoxes[i].field(typed) = value;
  }
  return typed;
}

bool ParameterEntry::picture_out_of_date() const {
  // Before the first computation there is no picture to be out of date.
  if (!state_.computed()) return false;
  if (four_index_refusal_) return true;
  for (const QLineEdit* box : ui_.four_index_boxes()) {
    // Only visible boxes count, that is, only the row of a hexagonal cell.
    if (box->isVisible() && box->isModified()) return true;
  }
  // Compared with the inputs the last picture was drawn from.
  return !drawn_alike(state_.drawn, typed_inputs());
}

void ParameterEntry::read_options() {
  ProjectionInputs& in = state_.inputs;
  // Each group is read from its buttons: plane unchecked means axis. For the hemisphere, lower
  // wins, then both, otherwise upper.
  in.direction_kind = ui_.面方位投影->isChecked() ? DirectionKind::plane : DirectionKind::axis;
  in.shown = ui_.面方位->isChecked() ? ShownKind::planes : ShownKind::axes;
  in.symmetric = ui_.対称表示機能->isChecked();
  state_.pick_mode = ui_.方位指定Option->isChecked() ? PickMode::zone_axis : PickMode::free;
  in.projection =
      ui_.等積投影->isChecked() ? ProjectionKind::equal_area : ProjectionKind::stereographic;
  in.hemisphere = ui_.下半球->isChecked()   ? Hemisphere::lower
                  : ui_.両半球->isChecked() ? Hemisphere::both
                                            : Hemisphere::upper;
  in.declutter = ui_.ラベル整理->isChecked();
  in.overbar = ui_.上線表記->isChecked();
}

void ParameterEntry::on_index_step(Stepper& bar, int axis, QLineEdit* box) {
  // Pending typed values are confirmed first, so the step starts from them and does not discard
  // them.
  confirm_entries();
  window_.shown_direction().settle();
  double& index = direction_index(state_.inputs.direction, axis);
  int& memory = state_.index_memory[axis];
  // Only the direction of the move counts: with a memory of 5 and a position of 7 the index rises
  // by 1, not 2.
  const int position = bar.position();
  if (position > memory) index += 1;
  if (position < memory) index -= 1;
  write_box(box, index);
  memory = position;
  update_hex_display();
  window_.shown_direction().take_as_home();
  const Vec3& d = state_.inputs.direction;
  // A zero direction updates the boxes but is not drawn.
  if (d.x != 0 || d.y != 0 || d.z != 0) window_.recompute();
}

void ParameterEntry::on_font_step() {
  state_.inputs.label_size = ui_.画面フォント変更->position();
  write_box(ui_.画面指数サイズ, state_.inputs.label_size);
}

void ParameterEntry::on_projection_kind_click(bool plane_clicked) {
  QRadioButton* clicked = plane_clicked ? ui_.面方位投影 : ui_.軸方位投影;
  QRadioButton* partner = plane_clicked ? ui_.軸方位投影 : ui_.面方位投影;
  // The partner takes the opposite of the clicked button's state, so one of the pair stays
  // checked.
  partner->setChecked(!clicked->isChecked());
  set_direction_captions(ui_.面方位投影->isChecked());
  update_hex_display();
}

void ParameterEntry::on_drawn_kind_click(bool poles_clicked) {
  QRadioButton* clicked = poles_clicked ? ui_.面方位 : ui_.軸方位;
  QRadioButton* partner = poles_clicked ? ui_.軸方位 : ui_.面方位;
  partner->setChecked(!clicked->isChecked());
}

void ParameterEntry::set_direction_captions(bool plane) {
  const char* captions[] = {plane ? "h" : "u", plane ? "k" : "v", plane ? "l" : "w"};
  for (const auto* row : {&ui_.index_captions, &ui_.hex_index_captions}) {
    for (int i = 0; i < 3; ++i) (*row)[i]->setText(captions[i]);
  }
  set_third_index_caption(plane);
}

void ParameterEntry::set_third_index_caption(bool plane) {
  // This label is found by object name at run time rather than through Controls.
  window_.findChild<QLabel*>(QStringLiteral("投影方位jhex"))->setText(plane ? "i" : "t");
  set_own_tip(*ui_.jhex, plane ? "i = −(h+k)" : "t = −(u+v)");
}

void ParameterEntry::update_hex_display() {
  // Rewritten from the direction in force, the row no longer holds a refused entry.
  four_index_refusal_.reset();
  const ProjectionInputs& in = state_.inputs;
  // The row is hidden for other cells and left unwritten.
  const bool hexagonal = is_hexagonal(in.cell);
  for (QWidget* control : ui_.hex_row) control->setVisible(hexagonal);
  if (!hexagonal) return;
  const Vec3 d = window_.shown_direction().shown();
  if (in.direction_kind == DirectionKind::plane) {
    // For planes, h, k and l are copied and the third index comes from h and k. For axes, all four
    // are converted from the three-index direction.
    write_box(ui_.jhex, hex_plane_index(d.x, d.y));
    write_box(ui_.hhex, d.x);
    write_box(ui_.khex, d.y);
    write_box(ui_.lhex, d.z);
  } else {
    const HexAxisIndices hex = hex_axis_index(d.x, d.y, d.z);
    write_box(ui_.hhex, hex.u);
    write_box(ui_.khex, hex.v);
    write_box(ui_.jhex, hex.t);
    write_box(ui_.lhex, hex.w);
  }
}

void ParameterEntry::write_inputs_to_controls() {
  const auto boxes = ui_.value_boxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    write_box(boxes[i], kValueBoxes[i].field(state_.inputs));
  }
  window_.shown_direction().write_boxes();
  // Copied first: each button set re-reads every option group into the state.
  const ProjectionInputs in = state_.inputs;
  const auto choose = [](QRadioButton* on, QRadioButton* off, bool first) {
    (first ? on : off)->setChecked(true);
    (first ? off : on)->setChecked(false);
  };
  choose(ui_.面方位投影, ui_.軸方位投影, in.direction_kind == DirectionKind::plane);
  choose(ui_.面方位, ui_.軸方位, in.shown == ShownKind::planes);
  choose(ui_.対称表示機能, ui_.非対称表示機能, in.symmetric);
  choose(ui_.等角投影, ui_.等積投影, in.projection == ProjectionKind::stereographic);
  // The three hemisphere buttons are set one by one, each from its own case.
  ui_.上半球->setChecked(in.hemisphere == Hemisphere::upper);
  ui_.下半球->setChecked(in.hemisphere == Hemisphere::lower);
  ui_.両半球->setChecked(in.hemisphere == Hemisphere::both);
  ui_.ラベル整理->setChecked(in.declutter);
  ui_.上線表記->setChecked(in.overbar);
  // Puts back the copy, since the toggles above made read_options overwrite the state with
  // half-set groups.
  state_.inputs = in;
  set_direction_captions(in.direction_kind == DirectionKind::plane);
  update_hex_display();
  {
    // Blocked so moving the stepper does not fire on_font_step and the refresh; the label-size box
    // is written just below instead.
    const QSignalBlocker quiet(ui_.画面フォント変更);
    ui_.画面フォント変更->set_position(in.label_size);
  }
  write_box(ui_.画面指数サイズ, in.label_size);
}

}  // namespace kyrenite
