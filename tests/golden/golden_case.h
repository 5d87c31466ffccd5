#pragma once

#include <map>
#include <string>
#include <vector>

namespace kyrenite::golden {

// One input of the corpus: its name and the settings that differ from the start values.
struct GoldenCase {
  std::string name;
  std::map<std::string, std::string> settings;

  std::vector<double> numbers(const std::string& key) const;
  bool has(const std::string& key) const { return settings.count(key) != 0; }
};

std::vector<GoldenCase> read_cases(const std::string& path);

// Computes the case as the program does and writes everything it drew and stored as text: the
// refusal, or the canvas, the window's messages, the pole and axis tables, the zone list and the
// printed page.
std::string record_case(const GoldenCase& c);

// Empty when both records agree (numbers to 1e-9 relative, everything else exactly); otherwise
// the first difference, with its line.
std::string compare_records(const std::string& expected, const std::string& actual);

}  // namespace kyrenite::golden
