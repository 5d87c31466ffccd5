// The parameter entry of the window: the value boxes, the index and label-size steppers, the
// projection-kind and drawn-kind options and the four-index display of hexagonal cells.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/form1stereo.h"
#include "app/stepper.h"
#include "geometry/index_arithmetic.h"
#include "model/text_rules.h"

namespace kyrenite {
namespace {

struct ValueBox {
  const char* name;
  double State::*field;
  bool capped;       // held at 20 at most
  bool hex_related;  // an angle or an index: the four-index display follows it
};

constexpr ValueBox kValueBoxes[] = {
    {"a", &State::at, false, false},        {"b", &State::bt, false, false},
    {"c", &State::ct, false, false},        {"alpha", &State::alphat, false, true},
    {"beta", &State::betat, false, true},   {"gamma", &State::gammat, false, true},
    {"h", &State::ht, false, true},         {"k", &State::kt, false, true},
    {"l", &State::lt, false, true},         {"Map径", &State::MapD, true, false},
    {"探索範囲", &State::skr, true, false}, {"探索直径", &State::skr1, true, false},
};

constexpr double kValueCap = 20;

struct OptionField {
  const char* name;
  bool State::*field;
};

constexpr OptionField kOptionFields[] = {
    {"面方位投影", &State::面方位投影},
    {"軸方位投影", &State::軸方位投影},
    {"面方位", &State::面方位},
    {"軸方位", &State::軸方位},
    {"対称表示機能", &State::対称表示機能},
    {"非対称表示機能", &State::非対称表示機能},
    {"方位指定Option", &State::方位指定Option},
    {"自由回転Option", &State::自由回転Option},
};

constexpr const char* kHexRow[] = {"hhex", "投影方位hhex", "khex", "投影方位khex",
                                   "lhex", "投影方位lhex", "jhex", "投影方位jhex"};

}  // namespace

void Form1Stereo::connect_parameter_entry() {
  for (const ValueBox& box : kValueBoxes) {
    connect(control<QLineEdit>(box.name), &QLineEdit::returnPressed, this,
            [this, &box] { on_value_enter(box.name); });
  }
  const struct {
    const char* bar;
    double State::*index;
    int State::*memory;
    const char* box;
  } index_steppers[] = {{"VScroll1", &State::ht, &State::LastVs1, "h"},
                        {"VScroll2", &State::kt, &State::LastVs2, "k"},
                        {"VScroll3", &State::lt, &State::LastVs3, "l"}};
  for (const auto& s : index_steppers) {
    Stepper* bar = control<Stepper>(s.bar);
    connect(bar, &Stepper::position_changed, this,
            [this, bar, s] { on_index_step(*bar, state_.*s.index, state_.*s.memory, s.box); });
  }
  connect(control<Stepper>("画面フォント変更"), &Stepper::position_changed, this,
          [this] { on_font_step(); });
  // The state keeps every option's selection in step with its button.
  for (const OptionField& option : kOptionFields) {
    QRadioButton* button = control<QRadioButton>(option.name);
    state_.*option.field = button->isChecked();
    connect(button, &QRadioButton::toggled, this,
            [this, &option](bool checked) { state_.*option.field = checked; });
  }
  connect(control<QRadioButton>("面方位投影"), &QRadioButton::clicked, this,
          [this] { on_projection_kind_click(true); });
  connect(control<QRadioButton>("軸方位投影"), &QRadioButton::clicked, this,
          [this] { on_projection_kind_click(false); });
  connect(control<QRadioButton>("面方位"), &QRadioButton::clicked, this,
          [this] { on_drawn_kind_click(true); });
  connect(control<QRadioButton>("軸方位"), &QRadioButton::clicked, this,
          [this] { on_drawn_kind_click(false); });
}

void Form1Stereo::on_value_enter(const char* name) {
  for (const ValueBox& box : kValueBoxes) {
    if (std::string_view(box.name) != name) continue;
    double& value = state_.*box.field;
    value = box_number(box.name);
    if (box.capped && value > kValueCap) value = kValueCap;
    write_box(box.name, value);
    if (box.hex_related) update_hex_display();
  }
}

void Form1Stereo::on_index_step(Stepper& bar, double& index, int& memory, const char* box) {
  const int position = bar.position();
  if (position > memory) index += 1;
  if (position < memory) index -= 1;
  write_box(box, index);
  memory = position;
  update_hex_display();
  if (state_.ht != 0 || state_.kt != 0 || state_.lt != 0) recompute();
}

void Form1Stereo::on_font_step() {
  state_.ds_font_size = control<Stepper>("画面フォント変更")->position();
  write_box("画面指数サイズ", state_.ds_font_size);
}

void Form1Stereo::on_projection_kind_click(bool plane_clicked) {
  QRadioButton* clicked = control<QRadioButton>(plane_clicked ? "面方位投影" : "軸方位投影");
  QRadioButton* partner = control<QRadioButton>(plane_clicked ? "軸方位投影" : "面方位投影");
  partner->setChecked(!clicked->isChecked());
  set_direction_captions(control<QRadioButton>("面方位投影")->isChecked());
  update_hex_display();
}

void Form1Stereo::on_drawn_kind_click(bool poles_clicked) {
  QRadioButton* clicked = control<QRadioButton>(poles_clicked ? "面方位" : "軸方位");
  QRadioButton* partner = control<QRadioButton>(poles_clicked ? "軸方位" : "面方位");
  partner->setChecked(!clicked->isChecked());
}

void Form1Stereo::set_direction_captions(bool plane) {
  const char* captions[] = {plane ? "h" : "u", plane ? "k" : "v", plane ? "l" : "w"};
  const char* rows[][3] = {{"投影方位h", "投影方位k", "投影方位l"},
                           {"投影方位hhex", "投影方位khex", "投影方位lhex"}};
  for (const auto& row : rows) {
    for (int i = 0; i < 3; ++i) control<QLabel>(row[i])->setText(captions[i]);
  }
}

void Form1Stereo::update_hex_display() {
  const bool hexagonal = state_.betat == 90 && state_.alphat == 90 && state_.gammat == 120;
  state_.hex_mode = hexagonal;
  for (const char* name : kHexRow) control<QWidget>(name)->setVisible(hexagonal);
  if (!hexagonal) return;
  if (state_.面方位投影) {
    hex_plane_index(state_, state_.ht, state_.kt, state_.lt);
    write_box("jhex", state_.hex_t);
    write_box("hhex", state_.ht);
    write_box("khex", state_.kt);
    write_box("lhex", state_.lt);
  } else {
    hex_axis_index(state_, state_.ht, state_.kt, state_.lt);
    write_box("hhex", state_.hex_u);
    write_box("khex", state_.hex_v);
    write_box("jhex", state_.hex_t);
    write_box("lhex", state_.hex_w);
  }
}

}  // namespace kyrenite
