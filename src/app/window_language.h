#pragma once

#include <QString>
#include <string>

#include "model/language.h"

namespace kyrenite {

// The window's language: Japanese under a Japanese system locale, English otherwise.
Language system_language();

// Installs the translation of `language` into the application; every widget then gets a
// LanguageChange event and retranslates itself. Without a call the texts are the Japanese ones.
void set_language(Language language);
Language current_language();

// The one of a core problem's two messages that the window's language asks for.
template <class Problem>
QString message_of(const Problem& problem) {
  return QString::fromStdString(
      in_language(current_language(), problem.message_ja, problem.message_en));
}

}  // namespace kyrenite
