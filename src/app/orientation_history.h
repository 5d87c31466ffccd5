#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "geometry/hand_turn.h"
#include "model/holder.h"

namespace kyrenite {

// An orientation as the window holds it: turned by hand, its indices are shown rounded while the
// view keeps them exact.
struct ViewOrientation {
  Orientation at;
  bool by_hand = false;
  // The holder's readings that go with it; none: whatever they read now.
  std::optional<HolderTilt> holder;
};

// The orientations left behind by tilts, turns and drags, to step back and forth through.
class OrientationHistory {
 public:
  // `left` is the orientation a change is about to leave; any steps forward are forgotten.
  void record(const ViewOrientation& left);
  // The orientation to return to from `current`, which becomes the next step forward.
  std::optional<ViewOrientation> undo(const ViewOrientation& current);
  std::optional<ViewOrientation> redo(const ViewOrientation& current);
  bool can_undo() const { return !back_.empty(); }
  bool can_redo() const { return !forward_.empty(); }

 private:
  static constexpr std::size_t kDepth = 500;
  std::vector<ViewOrientation> back_, forward_;
};

}  // namespace kyrenite
