/*
 * Converts between text-box strings and numbers. numeric_prefix finds how far a number runs at the
 * start of a text, and text_to_number reads that prefix with std::from_chars after turning a 'd'
 * or 'D' exponent into 'e'. is_clean_number requires the prefix to cover the whole trimmed text.
 * shortest_form writes a value in fifteen significant digits for number_to_text, and print_number
 * reshapes that text for the print layout.
 */
#include "model/text_rules.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kyrenite {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view s, std::size_t i) {
  while (i < s.size() && is_digit(s[i])) ++i;
  return i;
}

// Length of the numeric prefix of s (sign, digits, point, digits, exponent), 0 if none.
std::size_t numeric_prefix(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t int_begin = i;
  i = skip_digits(s, i);
  std::size_t digits = i - int_begin;
  if (i < s.size() && s[i] == '.') {
    const std::size_t frac_begin = i + 1;
    const std::size_t frac_end = skip_digits(s, frac_begin);
    digits += frac_end - frac_begin;
    i = frac_end;
  }
  // A lone sign or point such as "-" or "." has no digits and is no number, while "-.5" has one
  // digit and passes.
  if (digits == 0) return 0;
  // The exponent counts only when digits follow it, so "2e" and "2e+" read as "2".
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t exp_end = skip_digits(s, j);
    if (exp_end > j) i = exp_end;
  }
  return i;
}

// Fifteen significant digits, trailing zeros dropped, exponent as "E+20" when %g chooses one.
std::string shortest_form(double value) {
  if (value == 0 || std::isnan(value)) return "0";
  if (std::isinf(value)) return value > 0 ? "1E+308" : "-1E+308";
  // Whole numbers, nearly every index label, written directly: %g is slow and gives the same.
  if (std::abs(value) < 1e15 && value == std::trunc(value)) {
    char digits[24];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
    return std::string(digits, end);
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text(buffer);
  const auto e = text.find('e');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  // For example, "1.5e-07" gives the mantissa "1.5" and the exponent -7, which becomes "1.5E-07";
  // %02d keeps at least two exponent digits.
  const int exponent = std::stoi(text.substr(e + 1));
  char exp_buffer[16];
  std::snprintf(exp_buffer, sizeof exp_buffer, "E%c%02d", exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return mantissa + exp_buffer;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

double text_to_number(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == '\n'))
    ++start;
  // Leading spaces, tabs and newlines are skipped and anything after the prefix is ignored, so
  // "3.21abc" reads as 3.21.
  std::string number(text.substr(start, numeric_prefix(text.substr(start))));
  if (number.empty()) return 0;
  for (char& c : number) {
    if (c == 'd' || c == 'D') c = 'e';
  }
  const char* first = number.data();
  // std::from_chars does not accept a leading '+', so "+5" is read from the "5".
  if (*first == '+') ++first;
  double value = 0;
  const auto result = std::from_chars(first, number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Underflow reads as 0; an overflow is not a number this program can use.
    return 0;
  }
  // A read negative zero such as "-0.0" comes back as positive zero.
  return value == 0 ? 0.0 : value;
}

std::string number_to_text(double value) { return shortest_form(value); }

std::string print_number(double value) {
  std::string text = shortest_form(value);
  const bool negative = !text.empty() && text[0] == '-';
  const std::size_t digits = negative ? 1 : 0;
  // Drops the 0 before the point: "0.5" becomes " .5 " and "-0.25" becomes "-.25 ". The text "0"
  // is left as " 0 ".
  if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
  return (negative ? "" : " ") + text + " ";
}

bool is_clean_number(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && is_blank(text[first])) ++first;
  while (last > first && is_blank(text[last - 1])) --last;
  // The trim here takes only spaces and tabs, whereas text_to_number also skips leading newlines.
  const std::string_view core = text.substr(first, last - first);
  return !core.empty() && numeric_prefix(core) == core.size();
}

}  // namespace kyrenite
