#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kyrenite {

// Texts taken from files (a crystal's name, its formula, a block name) are kept to this many
// characters on the picture, the page and in messages.
inline constexpr std::size_t kShownTextLength = 80;

// `text` (UTF-8) cut to at most `length` characters, the last of them an ellipsis when anything was
// cut; never inside a character.
std::string shortened(std::string_view text, std::size_t length = kShownTextLength);

// `text` with every byte that no XML or JSON reader takes in a text replaced by '?', byte for byte
// so that laid-out offsets stay: control characters other than tab and line ends, DEL, U+FFFE and
// U+FFFF, and bytes that are not well-formed UTF-8.
std::string printable_bytes(std::string_view text);
// The same, in place.
void make_printable(std::string& text);

}  // namespace kyrenite
