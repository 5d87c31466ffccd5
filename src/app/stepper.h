#pragma once

#include <QScrollBar>

namespace kyrenite {

// A scroll bar addressed by its position between the value at its top (or left) end and the value
// at its bottom (or right) end. When the top value is the larger one the bar runs negated inside,
// so that its upper arrow raises the position.
class Stepper : public QScrollBar {
  Q_OBJECT
 public:
  Stepper(Qt::Orientation orientation, int top_value, int bottom_value, int start,
          QWidget* parent = nullptr);

  int position() const;
  void set_position(int position);
  int top_value() const { return top_; }
  int bottom_value() const { return bottom_; }

 signals:
  // The change event: once for every change of the position, by the user or by set_position;
  // a drag of the thumb reports once, when it is let go.
  void position_changed(int position);

 private:
  int to_bar(int position) const { return negated_ ? -position : position; }

  int top_;
  int bottom_;
  bool negated_;
};

}  // namespace kyrenite
