#pragma once

#include <QObject>
#include <optional>

#include "app/core_for_qt.h"
#include "geometry/input_check.h"

class QLineEdit;

namespace kyrenite {

class CrystalControls;
class StereogramForm;
class Stepper;
struct Controls;

// The parameter entry of the window: the value boxes, the index and label-size steppers, the
// projection-kind and drawn-kind options and the four-index row of hexagonal cells. A value
// typed into a box is confirmed by the Enter rule when Enter is pressed, when focus leaves the
// box, or before anything reads the window's state.
class ParameterEntry : public QObject {
  Q_OBJECT
 public:
  // Reaches the state as held: it is what confirms typed values into it.
  ParameterEntry(StereogramForm& window, WindowState& held);

  // The typed space group is confirmed after the cell, by the crystal's own controls.
  void confirm_space_group_with(CrystalControls& crystal) { crystal_ = &crystal; }
  // Confirms every value box edited since its last confirmation, then the typed space group; the
  // window's guard asks for it before anything reads the state. Nothing while one is under way.
  void confirm_entries();
  // The four-index row holds an entry that was refused; nothing is drawn until it is put right.
  const std::optional<InputProblem>& four_index_refusal() const { return four_index_refusal_; }

  // The inputs as the boxes show them now, typed values not yet confirmed included (a direction
  // shown rounded keeps its exact value); the picture is out of date while these differ from
  // the ones it was drawn from.
  ProjectionInputs typed_inputs() const;
  bool picture_out_of_date() const;

  // Writes the four-index row from the shown direction; shown only for hexagonal cells.
  void update_hex_display();
  // Shows the inputs in force in every box, option and stepper of the entry.
  void write_inputs_to_controls();

 private:
  void on_value_enter(int value_box);
  void on_four_index_enter();
  void connect_entry_checks();
  // Writes the marks on boxes whose text is not a clean number again, in the current language.
  void mark_entries();
  void retranslate();
  void on_index_step(Stepper& bar, int axis, QLineEdit* box);
  void read_options();
  void on_font_step();
  void on_projection_kind_click(bool plane_clicked);
  void on_drawn_kind_click(bool poles_clicked);
  void set_direction_captions(bool plane);
  void set_third_index_caption(bool plane);  // i for planes, t for directions

  StereogramForm& window_;
  WindowState& state_;
  const Controls& ui_;
  CrystalControls* crystal_ = nullptr;
  bool confirming_ = false;
  std::optional<InputProblem> four_index_refusal_;
};

}  // namespace kyrenite
