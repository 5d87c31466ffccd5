/*
 * Keeps the projection direction in the shared WindowState exact while it shows it in the h, k, l
 * boxes rounded to four decimals whenever direction_by_hand is set. show_orientation writes an
 * orientation into the state, then rewrites the boxes and redraws. settle makes the rounded value
 * the exact one, and take_as_home records the current direction as the home orientation.
 */
#include "app/shown_direction.h"

#include <QLineEdit>
#include <cmath>

#include "app/parameter_entry.h"
#include "app/stereogram_form.h"

namespace kyrenite {
namespace {

// A direction turned by hand is shown to four decimals: enough to type it again, short enough
// to read in its box.
double four_decimals(double v) { return std::nearbyint(v * 1e4) / 1e4 + 0.0; }

}  // namespace

ShownDirection::ShownDirection(StereogramForm& window, WindowState& held)
    : QObject(&window), window_(window), state_(held) {}

Vec3 ShownDirection::shown() const {
  const Vec3& d = state_.inputs.direction;
  // A typed direction is shown exactly as held.
  if (!state_.direction_by_hand) return d;
  // Example: 0.123456 shows as 0.1235; -0.00004 rounds to -0, which the + 0.0 in four_decimals
  // turns into 0.
  return {four_decimals(d.x), four_decimals(d.y), four_decimals(d.z)};
}

void ShownDirection::write_boxes() {
  const Vec3 d = shown();
  const Controls& ui = window_.ui();
  StereogramForm::write_box(ui.h, d.x);
  StereogramForm::write_box(ui.k, d.y);
  StereogramForm::write_box(ui.l, d.z);
}

void ShownDirection::show_orientation(const ViewOrientation& orientation) {
  state_.inputs.direction = orientation.at.direction;
  state_.inputs.turn = orientation.at.turn;
  state_.direction_by_hand = orientation.by_hand;
  if (orientation.holder) state_.holder_tilt = *orientation.holder;
  write_boxes();
  window_.entry().update_hex_display();
  window_.recompute();
}

void ShownDirection::settle() {
  if (!state_.direction_by_hand) return;
  // After this, the boxes and the state hold the same value.
  state_.inputs.direction = shown();
  state_.direction_by_hand = false;
}

void ShownDirection::take_as_home() {
  // The home orientation keeps the direction and its flag but resets the turn and holder tilt to
  // their defaults.
  state_.home = {{state_.inputs.direction, Turn{}}, state_.direction_by_hand, HolderTilt{}};
}

}  // namespace kyrenite
