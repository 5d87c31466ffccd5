#pragma once

#include <optional>
#include <string_view>

namespace kyrenite {

// The language of the texts a user reads: the window's, the printed header's and the messages'.
// Japanese is the program's own; English is offered beside it.
enum class Language { ja, en };

// "ja" or "en"; anything else is no language we have.
inline std::optional<Language> language_named(std::string_view name) {
  if (name == "ja") return Language::ja;
  if (name == "en") return Language::en;
  return std::nullopt;
}

// The one of a pair of texts, Japanese and English, that `language` asks for.
template <class Text>
const Text& in_language(Language language, const Text& ja, const Text& en) {
  return language == Language::en ? en : ja;
}

}  // namespace kyrenite
