#pragma once

#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include "app/stepper.h"
#include "app/stereogram_form.h"
#include "app/tools_dock.h"

namespace kyrenite::testing {

// A control of the window by its layout name, as a user finds it.
template <class Control>
Control* control(const StereogramForm& window, const char* name) {
  return window.findChild<Control*>(QString::fromUtf8(name));
}

// A window already switched to its main screen, as after the opening tick.
inline void open_main_screen(StereogramForm& window) {
  window.show();
  window.show_main_screen();
}

// A control of the tools dock by its name.
template <class Control>
Control* in_dock(StereogramForm& window, const char* name) {
  return window.tools_dock().findChild<Control*>(name);
}

inline QLineEdit* box(const StereogramForm& window, const char* name) {
  return kyrenite::testing::control<QLineEdit>(window, name);
}

// Replaces a box's text as the user would type it, optionally confirming with Enter.
inline void type_into(StereogramForm& window, const char* name, const QString& text, bool enter) {
  QLineEdit* edit = box(window, name);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  // QTest types Latin-1 only; other characters arrive as an input method would insert them.
  if (text.toLatin1() == text.toUtf8()) {
    QTest::keyClicks(edit, text);
  } else {
    edit->insert(text);
  }
  if (enter) QTest::keyClick(edit, Qt::Key_Return);
}

// Clicks the upper (or lower) arrow of a vertical scroll bar where the style draws it.
inline void click_arrow(QScrollBar& bar, bool upper) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = bar.orientation();
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.upsideDown = bar.invertedAppearance();
  const auto part = upper ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
  const QRect arrow = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
  QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

// Drags the thumb of a stepper through the given positions and lets it go, as the mouse does.
inline void drag_thumb(Stepper& bar, std::initializer_list<int> positions) {
  const bool negated = bar.top_value() > bar.bottom_value();
  bar.setSliderDown(true);
  for (int position : positions) bar.setSliderPosition(negated ? -position : position);
  bar.setSliderDown(false);
}

}  // namespace kyrenite::testing
