#pragma once

#include <QLabel>
#include <QPushButton>

#include "window_support.h"

namespace kyrenite::testing {

// A left click on the window's button of that name.
inline void click(const StereogramForm& window, const char* name) {
  QTest::mouseClick(kyrenite::testing::control<QPushButton>(window, name), Qt::LeftButton);
}

// The window's message line.
inline QString message(const StereogramForm& window) {
  return kyrenite::testing::control<QLabel>(window, "入力エラー")->text();
}

}  // namespace kyrenite::testing
