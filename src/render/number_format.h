#pragma once

#include <charconv>
#include <string>

namespace kyrenite {

// The shortest decimal form that reads back to the same double; -0 is written as 0.
inline std::string round_trip_number(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0);
  return std::string(buffer, result.ptr);
}

}  // namespace kyrenite
