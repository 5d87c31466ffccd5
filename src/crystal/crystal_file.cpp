#include "crystal/crystal_file.h"

#include <filesystem>
#include <fstream>
#include <gemmi/cif.hpp>
#include <iterator>
#include <optional>

#include "crystal/cif_block.h"

namespace kyrenite {
namespace {

CrystalProblem about(const std::string& source, const std::string& ja, const std::string& en) {
  return {source + ": " + ja, source + ": " + en};
}

std::optional<CrystalProblem> unreadable(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    return about(path, "ファイルが見つかりません", "no such file");
  }
  // A folder or a device would read as nothing or without end.
  if (!std::filesystem::is_regular_file(status)) {
    return about(path, "通常のファイルではありません", "is not a regular file");
  }
  return std::nullopt;
}

OrProblem<Crystal> crystal_in(const gemmi::cif::Document& document, const std::string& source,
                              const std::string& block) {
  if (block.empty()) {
    if (document.blocks.empty())
      return about(source, "データブロックがありません", "has no data block");
    return crystal_from_block(document.blocks.front(), source);
  }
  if (const gemmi::cif::Block* named = document.find_block(block)) {
    return crystal_from_block(*named, source);
  }
  return about(source, "データブロック '" + block + "' がありません",
               "has no data block named '" + block + "'");
}

}  // namespace

OrProblem<Crystal> load_crystal(const std::string& path, const std::string& block) {
  if (auto problem = unreadable(path)) return *problem;
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.is_open() || in.bad()) return about(path, "ファイルを読めません", "cannot be read");
  return read_crystal(text, path, block);
}

OrProblem<Crystal> read_crystal(std::string_view text, const std::string& source,
                                const std::string& block) {
  // gemmi reports a malformed file by throwing; no fault of the file may escape as an exception.
  try {
    const gemmi::cif::Document document =
        gemmi::cif::read_memory(text.data(), text.size(), source.c_str());
    return crystal_in(document, source, block);
  } catch (const std::exception& error) {
    return about(source, std::string("CIF として読めません（") + error.what() + "）",
                 std::string("not a readable CIF (") + error.what() + ")");
  } catch (...) {
    return about(source, "CIF として読めません", "not a readable CIF");
  }
}

}  // namespace kyrenite
