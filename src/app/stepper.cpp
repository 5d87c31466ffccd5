#include "app/stepper.h"

#include <algorithm>

namespace kyrenite {

Stepper::Stepper(Qt::Orientation orientation, int top_value, int bottom_value, int start,
                 QWidget* parent)
    : QScrollBar(orientation, parent),
      top_(top_value),
      bottom_(bottom_value),
      negated_(top_value > bottom_value) {
  setRange(std::min(to_bar(top_), to_bar(bottom_)), std::max(to_bar(top_), to_bar(bottom_)));
  setSingleStep(1);
  setPageStep(1);
  // A drag of the thumb is one change, reported when it is let go, so it steps only once.
  setTracking(false);
  setValue(to_bar(start));
  connect(this, &QScrollBar::valueChanged, this,
          [this](int value) { emit position_changed(negated_ ? -value : value); });
}

int Stepper::position() const { return negated_ ? -value() : value(); }

void Stepper::set_position(int position) { setValue(to_bar(position)); }

}  // namespace kyrenite
