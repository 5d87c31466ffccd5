#include "render/headless_application.h"

#include <QGuiApplication>
#include <cstdio>

#include "render/fonts.h"

namespace kyrenite {
namespace {

// Qt's notes about the environment (no XDG runtime directory, no session) would break the
// one-line-per-problem rule of the command line; only real failures get through.
void serious_messages_only(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "kyrenite: %s\n", qPrintable(message));
  }
}

}  // namespace

HeadlessApplication::HeadlessApplication(char* program) : argv_{program, nullptr} {
  qInstallMessageHandler(serious_messages_only);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  application_ = std::make_unique<QGuiApplication>(argc_, argv_);
  install_font_substitutions();
}

HeadlessApplication::~HeadlessApplication() = default;

}  // namespace kyrenite
