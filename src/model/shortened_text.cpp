#include "model/shortened_text.h"

namespace kyrenite {
namespace {

bool continues_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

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
