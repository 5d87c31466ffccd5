#include "model/shortened_text.h"

#include <algorithm>

namespace kyrenite {
namespace {

bool continues_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at text[i], 0 if none starts there (the Unicode
// Standard, Table 3-7: no overlong forms, no surrogates, nothing past U+10FFFF).
std::size_t character_length(std::string_view text, std::size_t i) {
  const auto at = [&](std::size_t k) -> unsigned {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0x100;
  };
  const unsigned lead = at(0);
  const auto continuation = [&](std::size_t k, unsigned low = 0x80, unsigned high = 0xBF) {
    return at(k) >= low && at(k) <= high;
  };
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;
    return continuation(1, low, high) && continuation(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
  }
  return 0;
}

bool is_noncharacter_fffe_ffff(std::string_view text, std::size_t i) {
  return text.substr(i, 3) == "\xEF\xBF\xBE" || text.substr(i, 3) == "\xEF\xBF\xBF";
}

}  // namespace

void make_printable(std::string& text) {
  // Nearly every text drawn is plain printable ASCII, which needs no closer look.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) return;
  std::size_t i = 0;
  // Every replacement lies behind i, so what is read ahead is still the text as given.
  while (i < text.size()) {
    const std::size_t length = character_length(text, i);
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool control =
        (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
    if (length == 0 || control) {
      text[i++] = '?';
    } else if (is_noncharacter_fffe_ffff(text, i)) {
      text.replace(i, 3, "???");
      i += 3;
    } else {
      i += length;
    }
  }
}

std::string printable_bytes(std::string_view text) {
  std::string out(text);
  make_printable(out);
  return out;
}

std::string shortened(std::string_view text, std::size_t length) {
  if (length == 0) return {};
  std::size_t characters = 0;
  std::size_t kept = 0;  // bytes of the first length - 1 characters
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (continues_character(text[i])) continue;
    if (++characters == length) kept = i;
    if (characters > length) return std::string(text.substr(0, kept)) + "…";
  }
  return std::string(text);
}

}  // namespace kyrenite
