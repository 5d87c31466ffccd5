#pragma once

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "app/session_controls.h"

namespace kyrenite::testing {

// A test's settings and last session live apart from the user's, in Qt's test locations.
inline void use_test_settings() {
  QStandardPaths::setTestModeEnabled(true);
  QSettings().clear();
}

// Each test starts with no settings and no last session.
inline void forget_settings_and_last_session() {
  QSettings().clear();
  QFile::remove(last_session_path());
}

}  // namespace kyrenite::testing
