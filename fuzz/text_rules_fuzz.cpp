#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "model/text_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kyrenite;
  fuzz::FuzzInput input(data, size);
  const double value = input.raw_double();
  const std::string text = input.rest();

  const double read = text_to_number(text);
  if (!std::isfinite(read)) std::abort();
  (void)print_number(read);

  // Fifteen significant digits come back within their last digit, up to where rounding the last
  // digit up would leave the range of a double.
  if (std::isfinite(value) && std::abs(value) < 1e308) {
    const double back = text_to_number(number_to_text(value));
    const double tolerance = std::abs(value) * 1e-14;
    if (!(std::abs(back - value) <= tolerance) && std::abs(value) >= 1e-300) std::abort();
    const std::string printed = print_number(value);
    if (printed.empty() || printed.back() != ' ') std::abort();
    if (text_to_number(printed) != back) std::abort();
  }
  return 0;
}
