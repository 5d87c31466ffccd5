#include "model/shortened_text.h"

#include <gtest/gtest.h>

namespace kyrenite {
namespace {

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

}  // namespace
}  // namespace kyrenite
