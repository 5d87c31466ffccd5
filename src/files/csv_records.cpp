/*
 * Checks that a buffer is UTF-8 text, maps byte offsets to line numbers, and splits text into
 * comma-separated records. CsvReader keeps a view of the text not yet read and a line counter.
 * next takes one line at a time, skips blank and '#' lines, and passes the rest to split, which
 * returns the fields or records a fault and its line. After a fault, next returns nothing.
 * csv_field is the writing side and quotes a field only when reading it back would change it.
 */
#include "files/csv_records.h"

#include <algorithm>

namespace kyrenite {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

bool is_control(unsigned char c) {
  // 0x7F is DEL, the one control character above 0x1F.
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

// The length of the UTF-8 character starting at `at`, or 0 when none starts there.
std::size_t character_length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t code = 0, least = 0;
  // Lead bytes 110xxxxx, 1110xxxx and 11110xxx open 2-, 3- and 4-byte forms, and least is the
  // smallest code each length may hold. A stray continuation byte or a byte from 0xF8 up falls
  // through to 0.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text is no character.
  if (text.size() - at < length) return 0;
  for (std::size_t i = at + 1; i < at + length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  // An overlong form, a surrogate or a code beyond Unicode is no character.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::optional<std::size_t> first_non_text_byte(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // An ASCII byte is a character by itself.
    if (c < 0x80) {
      if (is_control(c)) return i;
      ++i;
      continue;
    }
    const std::size_t length = character_length(text, i);
    if (length == 0) return i;
    i += length;
  }
  return std::nullopt;
}

int line_of(std::string_view text, std::size_t offset) {
  const std::size_t end = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + end, '\n'));
}

CsvReader::CsvReader(std::string_view text) : rest_(text) {
  // The mark is dropped only at the very start.
  if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
}

std::optional<CsvRecord> CsvReader::next() {
  while (!rest_.empty() && fault_ == CsvFault::none) {
    const std::size_t end = rest_.find('\n');
    std::string_view line = rest_.substr(0, end);
    // A last line without a line feed takes all that remains, leaving rest_ empty.
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    ++line_;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view content = trimmed(line);
    // The '#' test comes after trimming, so "  # note" is passed over too.
    if (content.empty() || content.front() == '#') continue;
    // split gets the untrimmed line and skips leading blanks itself.
    return split(line);
  }
  return std::nullopt;
}

std::optional<CsvRecord> CsvReader::split(std::string_view line) {
  CsvRecord record{{}, line_};
  // Setting fault_ ends next's loop, so no record follows a fault.
  const auto fail = [&](CsvFault fault) {
    fault_ = fault;
    fault_line_ = line_;
    return std::nullopt;
  };
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && is_blank(line[i])) ++i;
    std::string field;
    if (i < line.size() && line[i] == '"') {
      bool closed = false;
      // The ++i after the closing quote leaves i one past it.
      for (++i; i < line.size() && !closed; ++i) {
        if (line[i] != '"') {
          field += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          closed = true;
        }
      }
      if (!closed) return fail(CsvFault::open_quote);
      while (i < line.size() && is_blank(line[i])) ++i;
      // Only blanks may follow the closing quote before a comma or the end, so "ab"c fails.
      if (i < line.size() && line[i] != ',') return fail(CsvFault::after_quote);
    } else {
      // An unquoted field runs to the next comma or the end of the line.
      const std::size_t end = std::min(line.find(',', i), line.size());
      field = trimmed(line.substr(i, end - i));
      i = end;
    }
    record.fields.push_back(std::move(field));
    // A trailing comma yields an empty last field: "1,2," gives three fields.
    if (i >= line.size()) return record;
    ++i;  // past the comma
  }
}

std::string csv_field(std::string_view text) {
  // " a" or "#x" would read back differently unquoted, so they are quoted.
  const bool plain = text.find_first_of(",\"\r\n") == std::string_view::npos &&
                     trimmed(text) == text && !text.starts_with('#');
  if (plain) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // Each quote inside is doubled, which split reads back as one.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace kyrenite
