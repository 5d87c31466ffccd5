#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "crystal/plot_data_file.h"

// A data file is read untrusted: any bytes give rows or a refusal naming the file and a line, and
// accepted rows written back read as the same rows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kyrenite;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = read_plot_data(text, "f.csv");
  if (const auto* problem = std::get_if<CrystalProblem>(&result)) {
    if (problem->message_en.rfind("f.csv: line ", 0) != 0) std::abort();
    if (problem->message_ja.empty() || problem->message_en.find('\n') != std::string::npos)
      std::abort();
    return 0;
  }
  const PlotData& read = std::get<PlotData>(result);
  const auto again = read_plot_data(write_plot_data(read), "f.csv");
  if (!std::holds_alternative<PlotData>(again)) std::abort();
  const PlotData& back = std::get<PlotData>(again);
  if (back.kind != read.kind || back.four_index != read.four_index ||
      back.rows.size() != read.rows.size()) {
    std::abort();
  }
  for (std::size_t i = 0; i < read.rows.size(); ++i) {
    const DataRow& a = read.rows[i];
    const DataRow& b = back.rows[i];
    if (a.fields != b.fields || a.label != b.label || a.group != b.group) std::abort();
    if (!(a.value.x == b.value.x && a.value.y == b.value.y && a.value.z == b.value.z)) std::abort();
  }
  return 0;
}
