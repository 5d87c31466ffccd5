/*
 * Reads and writes the CSV files of points to plot: planes, directions, sample vectors or
 * orientations. read_plot_data first checks that the bytes are text. It then reads the header to
 * learn which kind of row the file holds and where each column stands. Every row is read into a
 * DataRow against that header, stopping at the first problem. Refusal gives each problem its
 * source and line in both languages. Rows keep their fields as typed, so write_plot_data writes
 * back what was read rather than the converted vectors.
 */
#include "crystal/plot_data_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "files/csv_records.h"
#include "files/file_input.h"

namespace kyrenite {
namespace {

struct KindColumns {
  DataKind kind;
  bool four_index;
  std::vector<std::string_view> names;  // in the order the row's vector takes them
};

// Each kind is one exact set of value columns. Since label and group are optional, a header
// matches a kind only when its names are that set plus those extras.
const std::array<KindColumns, 6> kKinds{{
    {DataKind::planes, false, {"h", "k", "l"}},
    {DataKind::planes, true, {"h", "k", "i", "l"}},
    {DataKind::directions, false, {"u", "v", "w"}},
    {DataKind::directions, true, {"u", "v", "t", "w"}},
    {DataKind::sample, false, {"x", "y", "z"}},
    {DataKind::orientations, false, {"phi1", "phi", "phi2"}},
}};

// Every name a header may use, in lower case, since header names are compared after lower-casing.
constexpr std::array<std::string_view, 16> kKnownNames{
    "h", "k", "i", "l", "u", "v", "t", "w", "x", "y", "z", "phi1", "phi", "phi2", "label", "group"};

constexpr const char* kKindsEn = "h,k,l  u,v,w  x,y,z  or  phi1,Phi,phi2";

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

class Refusal {
 public:
  explicit Refusal(const std::string& source) : source_(source) {}
  CrystalProblem at(int line, const std::string& ja, const std::string& en) const {
    const std::string n = std::to_string(line);
    return {source_ + ": " + n + " 行目: " + ja, source_ + ": line " + n + ": " + en};
  }

 private:
  std::string source_;
};

std::optional<double> number_in(const std::string& field) {
  const char* first = field.data();
  const char* last = first + field.size();
  // from_chars does not accept a leading plus, so one is skipped. Empty text, text left after the
  // number, and infinities or NaN are all refused.
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Where each named column stands in the header.
struct Header {
  const KindColumns* kind = nullptr;
  std::vector<std::size_t> value_columns;
  std::optional<std::size_t> label, group;
};

std::variant<Header, CrystalProblem> read_header(const CsvRecord& record, const Refusal& refuse) {
  std::vector<std::string> names;
  Header header;
  for (std::size_t column = 0; column < record.fields.size(); ++column) {
    // Names are compared in lower case, so "H" and "h" are the same column and naming both is a
    // duplicate.
    const std::string name = lower_case(record.fields[column]);
    const bool known = std::find(kKnownNames.begin(), kKnownNames.end(), name) != kKnownNames.end();
    if (!known) {
      return refuse.at(record.line,
                       "不明な列名 " + quoted(record.fields[column]) + "（" + kKindsEn +
                           "、ほかに label, group）",
                       "unknown column " + quoted(record.fields[column]) + " (use " + kKindsEn +
                           ", with label and group)");
    }
    if (std::find(names.begin(), names.end(), name) != names.end()) {
      return refuse.at(record.line, "列 " + quoted(record.fields[column]) + " が二度あります",
                       "column " + quoted(record.fields[column]) + " is named twice");
    }
    names.push_back(name);
    if (name == "label") header.label = column;
    if (name == "group") header.group = column;
  }
  // Every name is known and none repeats, so matching the count and finding every name of the kind
  // leaves no column over. For "H,K,L,label" the three-index planes kind matches, with value
  // columns 0, 1 and 2.
  const std::size_t extra = (header.label ? 1 : 0) + (header.group ? 1 : 0);
  for (const KindColumns& kind : kKinds) {
    if (kind.names.size() + extra != names.size()) continue;
    std::vector<std::size_t> columns;
    for (const std::string_view name : kind.names) {
      const auto at = std::find(names.begin(), names.end(), name);
      if (at == names.end()) break;
      // The positions follow the kind's order, not the header's: "l,k,h" gives value columns 2, 1
      // and 0.
      columns.push_back(static_cast<std::size_t>(at - names.begin()));
    }
    if (columns.size() != kind.names.size()) continue;
    header.kind = &kind;
    header.value_columns = std::move(columns);
    return header;
  }
  return refuse.at(record.line, std::string("列名が点の種類を表していません（") + kKindsEn + "）",
                   std::string("the columns name no kind of row (use ") + kKindsEn + ")");
}

std::string written_vector(const std::vector<double>& values) {
  std::string text;
  for (const double v : values) {
    if (!text.empty()) text += ' ';
    char buffer[32];
    // Adding 0.0 turns a negative zero into a positive one, so it prints as 0; to_chars writes the
    // shortest form that reads back the same.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v + 0.0).ptr;
    text.append(buffer, end);
  }
  return "(" + text + ")";
}

// The three indices on a, b, c (a*, b*, c*) of a four-index form, or nothing when its third index
// is not minus the sum of the first two, to the rounding of numbers written with a few figures.
std::optional<Vec3> from_four(const std::vector<double>& v, DataKind kind) {
  // The tolerance grows with the largest of the first three indices and never falls below 1e-6, so
  // (1 1 -2 0) passes and (1 1 -1 0) fails.
  const double scale = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2]), 1.0});
  if (std::fabs(v[0] + v[1] + v[2]) > 1e-6 * scale) return std::nullopt;
  // For planes the redundant i is simply dropped, so (1 0 -1 0) becomes (1 0 0).
  if (kind == DataKind::planes) return Vec3(v[0], v[1], v[3]);
  // Directions convert as U = u - t, V = v - t, W = w, so [2 -1 -1 0] becomes [3 0 0].
  return Vec3(v[0] - v[2], v[1] - v[2], v[3]);
}

std::variant<DataRow, CrystalProblem> read_row(const CsvRecord& record, const Header& header,
                                               const std::vector<std::string>& columns,
                                               const Refusal& refuse) {
  const int line = record.line;
  // Every row must have as many fields as the header names, label and group included.
  if (record.fields.size() != columns.size()) {
    const std::string got = std::to_string(record.fields.size());
    const std::string want = std::to_string(columns.size());
    return refuse.at(line, got + " 個の値（見出しは " + want + " 列）",
                     got + " fields where the header names " + want);
  }
  std::vector<double> values;
  for (const std::size_t column : header.value_columns) {
    const auto value = number_in(record.fields[column]);
    if (!value) {
      return refuse.at(
          line,
          "列 " + columns[column] + " の " + quoted(record.fields[column]) + " は数ではありません",
          quoted(record.fields[column]) + " in column " + columns[column] + " is not a number");
    }
    values.push_back(*value);
  }
  const DataKind kind = header.kind->kind;
  DataRow row;
  if (header.kind->four_index) {
    const auto three = from_four(values, kind);
    if (!three) {
      const char* rule_ja = kind == DataKind::planes ? "i = -(h+k)" : "t = -(u+v)";
      return refuse.at(line,
                       written_vector(values) + " は四指数の形ではありません（" + rule_ja + "）",
                       written_vector(values) + " is no four-index form: " +
                           (kind == DataKind::planes ? "i must be -(h+k)" : "t must be -(u+v)"));
    }
    row.value = *three;
  } else {
    row.value = Vec3(values[0], values[1], values[2]);
  }
  // Orientations are exempt, since Euler angles of all zeros are still an orientation; every other
  // kind needs a direction.
  if (kind != DataKind::orientations && row.value.x == 0 && row.value.y == 0 && row.value.z == 0) {
    return refuse.at(line, written_vector(values) + " はゼロベクトルです",
                     written_vector(values) + " is the zero vector");
  }
  if (header.label) row.label = record.fields[*header.label];
  if (header.group) row.group = record.fields[*header.group];
  // The raw fields and the line are kept, so the row can be written back as typed and traced to
  // where it came from.
  row.fields = record.fields;
  row.line = line;
  return row;
}

CrystalProblem csv_fault(CsvFault fault, int line, const Refusal& refuse) {
  if (fault == CsvFault::open_quote) {
    return refuse.at(line, "引用符が閉じていません", "a quoted field is not closed");
  }
  return refuse.at(line, "閉じた引用符の後に文字があります", "text follows a closing quote");
}

}  // namespace

OrProblem<PlotData> read_plot_data(std::string_view text, const std::string& source) {
  const Refusal refuse(source);
  // Bytes are checked before any CSV parsing, and the problem names the line that holds the first
  // bad byte.
  if (const auto bad = first_non_text_byte(text)) {
    return refuse.at(line_of(text, *bad),
                     "テキストファイルではありません（制御文字か UTF-8 でないバイト）",
                     "not a text file (a control character or a byte that is not UTF-8)");
  }
  CsvReader reader(text);
  const auto first = reader.next();
  // No first record means either a CSV fault or a text with no records; the fault is checked first
  // so it is not misreported as a missing header.
  if (!first) {
    if (reader.fault() != CsvFault::none)
      return csv_fault(reader.fault(), reader.fault_line(), refuse);
    return refuse.at(1, std::string("見出しの行がありません（") + kKindsEn + "）",
                     std::string("no header line (") + kKindsEn + ")");
  }
  const auto header = read_header(*first, refuse);
  if (const auto* problem = std::get_if<CrystalProblem>(&header)) return *problem;
  PlotData data;
  data.source = source;
  data.kind = std::get<Header>(header).kind->kind;
  data.four_index = std::get<Header>(header).kind->four_index;
  data.columns = first->fields;
  while (const auto record = reader.next()) {
    // The check runs before a row is added, so exactly kMaxPlotRows rows are accepted and the next
    // one is refused with its own line.
    if (data.rows.size() == kMaxPlotRows) {
      return refuse.at(record->line,
                       "行が多すぎます（" + std::to_string(kMaxPlotRows) + " 行まで）",
                       "more than " + std::to_string(kMaxPlotRows) + " rows");
    }
    auto row = read_row(*record, std::get<Header>(header), data.columns, refuse);
    if (const auto* problem = std::get_if<CrystalProblem>(&row)) return *problem;
    data.rows.push_back(std::move(std::get<DataRow>(row)));
  }
  // next() also stops on a CSV fault, so the end of the loop alone does not show that the whole
  // file was read.
  if (reader.fault() != CsvFault::none)
    return csv_fault(reader.fault(), reader.fault_line(), refuse);
  return data;
}

OrProblem<PlotData> load_plot_data(const std::string& path) {
  const auto text = read_bounded_file(path, kMaxPlotFileBytes);
  if (const auto* fault = std::get_if<ReadFault>(&text)) {
    // This is the same mapping as for crystal files, with this reader's size limit stated in the
    // message.
    switch (*fault) {
      case ReadFault::missing:
        return CrystalProblem{path + ": ファイルが見つかりません", path + ": no such file"};
      case ReadFault::not_regular:
        return CrystalProblem{path + ": 通常のファイルではありません",
                              path + ": is not a regular file"};
      case ReadFault::too_large:
        return CrystalProblem{path + ": 大きすぎます（8 MB まで）",
                              path + ": is too large (over 8 MB)"};
      case ReadFault::unreadable:
        break;
    }
    return CrystalProblem{path + ": ファイルを読めません", path + ": cannot be read"};
  }
  return read_plot_data(std::get<std::string>(text), path);
}

std::string write_plot_data(const PlotData& data) {
  const auto line = [](const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) text += ',';
      text += csv_field(fields[i]);
    }
    return text + '\n';
  };
  // The header is written as first typed, in its original case, and every field passes through
  // csv_field.
  std::string csv = line(data.columns);
  for (const DataRow& row : data.rows) csv += line(row.fields);
  return csv;
}

}  // namespace kyrenite
