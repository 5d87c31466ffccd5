#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kyrenite {

// The first byte of `text` that makes it something other than UTF-8 text: a NUL or another
// control character than tab, line feed and carriage return, or a byte no UTF-8 character
// (shortest form, no surrogate, at most U+10FFFF) can hold; nothing for text.
std::optional<std::size_t> first_non_text_byte(std::string_view text);

// The line (from 1) that holds the byte at `offset`.
int line_of(std::string_view text, std::size_t offset);

// One line of comma-separated values: its fields, trimmed of spaces and tabs, a quoted field
// ("...", a doubled "" inside standing for one) taken as written between its quotes.
struct CsvRecord {
  std::vector<std::string> fields;
  int line = 0;  // from 1
};

enum class CsvFault { none, open_quote, after_quote };

// Reads a text line by line: lines that are blank or start with '#' are passed over, and a
// leading UTF-8 byte-order mark and carriage returns before line feeds are ignored. A quoted
// field ends on its own line.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text);

  // The next record, or nothing at the end or at a fault, which then names the line.
  std::optional<CsvRecord> next();
  CsvFault fault() const { return fault_; }
  int fault_line() const { return fault_line_; }

 private:
  std::optional<CsvRecord> split(std::string_view line);

  std::string_view rest_;
  int line_ = 0;
  CsvFault fault_ = CsvFault::none;
  int fault_line_ = 0;
};

// A field as a CSV line writes it: in quotes when it holds a comma, a quote or a line break, or
// when blanks at its ends or a leading '#' would be lost on reading it back.
std::string csv_field(std::string_view text);

}  // namespace kyrenite
