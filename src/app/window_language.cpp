#include "app/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kyrenite {
namespace {

// The program's translation and Qt's own (the standard dialogs' buttons), installed together.
struct Translators {
  QTranslator program, qt;
  Language language = Language::ja;
};

Translators& translators() {
  static Translators installed;
  return installed;
}

}  // namespace

Language system_language() {
  return QLocale::system().language() == QLocale::Japanese ? Language::ja : Language::en;
}

void set_language(Language language) {
  Translators& t = translators();
  t.language = language;
  QCoreApplication::removeTranslator(&t.program);
  QCoreApplication::removeTranslator(&t.qt);
  const QString code = language == Language::en ? "en" : "ja";
  // Japanese is the source text: its translation is empty, and loading it is harmless.
  if (t.program.load(":/i18n/kyrenite_" + code + ".qm")) {
    QCoreApplication::installTranslator(&t.program);
  }
  if (t.qt.load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&t.qt);
  }
}

Language current_language() { return translators().language; }

}  // namespace kyrenite
