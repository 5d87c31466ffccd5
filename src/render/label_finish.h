#pragma once

#include <QPainter>

#include "model/display_list.h"

namespace kyrenite {

// On screen, after the replay: every label on a white halo that the traces and the net pass
// beneath, kept inside the picture, a thin grey leader from a label placed apart to its mark, and
// the marks redrawn on top, at least three device pixels across. The display list stays as it
// is; print and files keep its sizes.
void finish_labels(const DisplayList& list, QPainter& painter, double pixels_per_twip);

// Whether finish_labels draws the item (a label or a mark), so that the replay before it may
// leave it out rather than draw it twice.
bool finished_on_top(const DisplayItem& item);

// The smallest radius a mark is shown with, in device pixels.
inline constexpr double kSmallestMarkRadius = 1.5;

}  // namespace kyrenite
