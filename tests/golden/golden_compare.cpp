/*
 * Compares two text records line by line and word by word. Words that parse wholly as numbers
 * agree within a relative tolerance; every other word, including the tab-led text of a label, must
 * match exactly. It reports the first line that differs, or else a difference in line count.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "golden_case.h"

namespace kyrenite::golden {
namespace {

constexpr double kRelativeTolerance = 1e-9;

// A line's words; a text item keeps everything after its tab as one word so spaces count.
std::vector<std::string> words_of(const std::string& line) {
  const auto tab = line.find('\t');
  std::stringstream in(line.substr(0, tab));
  std::vector<std::string> words;
  std::string word;
  while (in >> word) words.push_back(word);
  // The tab is kept as the word's first character, so as_number refuses the word and label spacing
  // is compared exactly.
  if (tab != std::string::npos) words.push_back("\t" + line.substr(tab + 1));
  return words;
}

bool as_number(const std::string& word, double& value) {
  if (word.empty() || word[0] == '\t') return false;
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  // strtod must consume the whole word, so "14a" is compared as text rather than as 14.
  return end == word.c_str() + word.size();
}

bool same_word(const std::string& expected, const std::string& actual) {
  double e = 0, a = 0;
  if (as_number(expected, e) && as_number(actual, a)) {
    if (e == a) return true;
    // The 1e-6 floor on the scale lets values near zero agree: 0 against 1e-16 differs by 1e-16,
    // which is within 1e-9 × 1e-6.
    const double scale = std::max({std::fabs(e), std::fabs(a), 1e-6});
    return std::fabs(e - a) <= kRelativeTolerance * scale;
  }
  return expected == actual;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

std::string compare_records(const std::string& expected, const std::string& actual) {
  const auto want = lines_of(expected);
  const auto got = lines_of(actual);
  // The common lines are checked first, so a changed line is reported before a mere difference in
  // count.
  for (std::size_t i = 0; i < want.size() && i < got.size(); ++i) {
    const auto w = words_of(want[i]);
    const auto g = words_of(got[i]);
    bool same = w.size() == g.size();
    for (std::size_t j = 0; same && j < w.size(); ++j) same = same_word(w[j], g[j]);
    if (!same) {
      return "line " + std::to_string(i + 1) + ": expected [" + want[i] + "] got [" + got[i] + "]";
    }
  }
  if (want.size() != got.size()) {
    return "expected " + std::to_string(want.size()) + " lines, got " + std::to_string(got.size());
  }
  return {};
}

}  // namespace kyrenite::golden
