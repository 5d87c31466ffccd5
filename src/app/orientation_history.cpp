/*
 * Keeps two stacks of view orientations. record pushes onto the back stack, drops the oldest entry
 * past kDepth and clears the forward stack. undo and redo share step, which pops one stack and
 * pushes the current orientation onto the other.
 */
#include "app/orientation_history.h"

namespace kyrenite {
namespace {

std::optional<ViewOrientation> step(std::vector<ViewOrientation>& from,
                                    std::vector<ViewOrientation>& to,
                                    const ViewOrientation& current) {
  if (from.empty()) return std::nullopt;
  const ViewOrientation target = from.back();
  from.pop_back();
  // Saving current makes the opposite step return to it.
  to.push_back(current);
  return target;
}

}  // namespace

void OrientationHistory::record(const ViewOrientation& left) {
  if (back_.size() == kDepth) back_.erase(back_.begin());
  back_.push_back(left);
  forward_.clear();
}

std::optional<ViewOrientation> OrientationHistory::undo(const ViewOrientation& current) {
  return step(back_, forward_, current);
}

std::optional<ViewOrientation> OrientationHistory::redo(const ViewOrientation& current) {
  return step(forward_, back_, current);
}

}  // namespace kyrenite
