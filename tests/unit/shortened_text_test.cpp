/*
 * Checks that shortened cuts a text to a count of characters rather than bytes, and spends the
 * last kept place on an ellipsis when it cuts. It also checks that printable_bytes turns each
 * control byte or malformed UTF-8 byte into '?', while tab, CR, LF and valid characters pass
 * through.
 */
#include "model/shortened_text.h"

#include <gtest/gtest.h>

namespace kyrenite {
namespace {

// The ellipsis counts as one of the allowed characters. Length 5 keeps four characters of "Sodium
// chloride", length 1 keeps only the ellipsis, and a text no longer than the limit comes back
// whole.
TEST(ShortenedText, CutsAtACharacterAndEndsWithAnEllipsis) {
  const struct {
    const char* text;
    std::size_t length;
    const char* expected;
  } cases[] = {
      {"NaCl", 4, "NaCl"},
      {"NaCl", 80, "NaCl"},
      {"Sodium chloride", 5, "Sodi…"},
      {"", 3, ""},
      {"abc", 0, ""},
      {"abcd", 1, "…"},
      {"石英の結晶", 5, "石英の結晶"},
      {"石英の結晶です", 5, "石英の結…"},
      {"aé石b", 3, "aé…"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shortened(c.text, c.length), c.expected) << c.text << ' ' << c.length;
  }
}

TEST(ShortenedText, KeepsALongTextToTheShownLength) {
  const std::string long_text(100000, 'O');
  EXPECT_EQ(shortened(long_text), std::string(kShownTextLength - 1, 'O') + "…");
}

TEST(PrintableBytes, ReplacesWhatNoReaderTakesByteForByte) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"(1 -1 0) [2 1 -3]", "(1 -1 0) [2 1 -3]"},
      {"石英 αβ 𝔸", "石英 αβ 𝔸"},
      {"a\x05" "b\x1f\x7f", "a?b??"},
      {"tab\tand\r\nline", "tab\tand\r\nline"},
      {std::string("nul\0end", 7), "nul?end"},
      {"\xC3", "?"},                 // a lead byte with nothing after it
      {"\xC0\xAF", "??"},            // an overlong '/'
      {"\xED\xA0\x80", "???"},       // a surrogate
      {"\xF4\x90\x80\x80", "????"},  // past U+10FFFF
      {"\xEF\xBF\xBE\xEF\xBF\xBF", "??????"},
      {"\xE2\x82", "??"},  // a character cut short
      {"ok\xFFé", "ok?é"},
  };
  for (const auto& c : cases) {
    const std::string printable = printable_bytes(c.text);
    EXPECT_EQ(printable, c.expected) << c.text;
    // One '?' per rejected byte keeps the byte count unchanged, even where a whole malformed
    // sequence is replaced.
    EXPECT_EQ(printable.size(), c.text.size()) << c.text;
  }
}

}  // namespace
}  // namespace kyrenite
