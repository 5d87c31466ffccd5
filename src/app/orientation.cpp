// The window's orientation: the direction shown in the boxes and the moves between orientations.
#include <QLineEdit>
#include <cmath>

#include "app/stereogram_form.h"

namespace kyrenite {

namespace {

// A direction turned by hand is shown to four decimals: enough to type it again, short enough
// to read in its box.
double four_decimals(double v) { return std::nearbyint(v * 1e4) / 1e4 + 0.0; }

}  // namespace

Vec3 StereogramForm::shown_direction() const {
  const Vec3& d = state_.inputs.direction;
  if (!state_.direction_by_hand) return d;
  return {four_decimals(d.x), four_decimals(d.y), four_decimals(d.z)};
}

void StereogramForm::write_direction_boxes() {
  const Vec3 d = shown_direction();
  write_box(ui_.h, d.x);
  write_box(ui_.k, d.y);
  write_box(ui_.l, d.z);
}

void StereogramForm::show_orientation(const ViewOrientation& orientation) {
  state_.inputs.direction = orientation.at.direction;
  state_.inputs.turn = orientation.at.turn;
  state_.direction_by_hand = orientation.by_hand;
  if (orientation.holder) state_.holder_tilt = *orientation.holder;
  write_direction_boxes();
  update_hex_display();
  recompute();
}

void StereogramForm::settle_direction() {
  if (!state_.direction_by_hand) return;
  state_.inputs.direction = shown_direction();
  state_.direction_by_hand = false;
}

}  // namespace kyrenite

namespace kyrenite {

void StereogramForm::take_as_home() {
  state_.home = {{state_.inputs.direction, Turn{}}, state_.direction_by_hand, HolderTilt{}};
}

}  // namespace kyrenite
