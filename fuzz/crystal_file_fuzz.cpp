/*
 * Fuzzes reading a crystal file from text. A first line beginning with '#' names the block to
 * read. The read must either refuse, with both the English and the Japanese message starting with
 * the source name and ": ", or give a cell with finite positive lengths and angles strictly
 * between 0 and 180. That crystal's space group must then answer every nonzero direction from -2
 * to 2 on each index.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "crystal/crystal_file.h"
#include "crystal/reflection_conditions.h"

namespace {

const std::string kSource = "fuzz.cif";

// rfind from position 0 matches only at the start, so this is a prefix test.
bool names_the_source(const std::string& message) { return message.rfind(kSource + ": ", 0) == 0; }

bool usable(const kyrenite::Cell& c) {
  for (double length : {c.a, c.b, c.c}) {
    if (!std::isfinite(length) || length <= 0) return false;
  }
  for (double angle : {c.alpha, c.beta, c.gamma}) {
    // The test is negated so that a NaN angle, for which both comparisons are false, is refused.
    if (!(angle > 0 && angle < 180)) return false;
  }
  return true;
}

// The loaded space group must answer for every direction of a small search range.
void walk_reflections(const kyrenite::Crystal& crystal) {
  const kyrenite::ReflectionConditions conditions(crystal.space_group);
  const auto within = [](const kyrenite::Miller& hkl) {
    return std::abs(hkl[0]) <= 4 && std::abs(hkl[1]) <= 4 && std::abs(hkl[2]) <= 4;
  };
  for (int h = -2; h <= 2; ++h) {
    for (int k = -2; k <= 2; ++k) {
      for (int l = -2; l <= 2; ++l) {
        // The zero triple is skipped; every other direction of the 5³ cube is asked.
        if (h == 0 && k == 0 && l == 0) continue;
        const auto order = kyrenite::lowest_allowed_order(conditions, {h, k, l}, within);
        // No order is accepted; an order that is given must lie from 1 to 4.
        if (order && (*order < 1 || *order > 4)) std::abort();
      }
    }
  }
}

}  // namespace

// The bytes are a file's text; the first line, when it starts with '#', names the block to read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string block;
  if (!text.empty() && text.front() == '#')
    block = std::string(text.substr(1, text.find('\n') - 1));
  const auto loaded = kyrenite::read_crystal(text, kSource, block);
  if (const auto* problem = std::get_if<kyrenite::CrystalProblem>(&loaded)) {
    if (!names_the_source(problem->message_en) || !names_the_source(problem->message_ja)) {
      std::abort();
    }
    return 0;
  }
  const auto& crystal = std::get<kyrenite::Crystal>(loaded);
  if (!usable(crystal.cell)) std::abort();
  walk_reflections(crystal);
  return 0;
}
