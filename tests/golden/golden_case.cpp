/*
 * Reads the corpus list. Each line that is neither blank nor starting with '#' is a case name
 * followed by key=value words. numbers() then splits a comma-separated value into doubles.
 */
#include "golden_case.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kyrenite::golden {

// settings.at throws when the key is absent, so callers check has() first. stod throws on a
// non-numeric item; "1,2,5" gives {1, 2, 5}.
std::vector<double> GoldenCase::numbers(const std::string& key) const {
  std::vector<double> values;
  std::stringstream list(settings.at(key));
  std::string item;
  while (std::getline(list, item, ',')) values.push_back(std::stod(item));
  return values;
}

std::vector<GoldenCase> read_cases(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<GoldenCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream words(line);
    GoldenCase c;
    words >> c.name;
    std::string setting;
    while (words >> setting) {
      const auto equals = setting.find('=');
      if (equals == std::string::npos) throw std::runtime_error("bad setting " + setting);
      // A repeated key keeps its last value; the value after '=' may be empty.
      c.settings[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    cases.push_back(c);
  }
  return cases;
}

}  // namespace kyrenite::golden
