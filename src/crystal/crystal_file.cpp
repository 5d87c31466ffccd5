/*
 * Reads a CIF into a Crystal, either from a path or from text in memory, and turns every way the
 * read can go wrong into a two-language problem prefixed by the source. The file is read with a
 * size bound first, then parsed whole by gemmi, and then the chosen data block goes to
 * crystal_from_block.
 */
#include "crystal/crystal_file.h"

#include <gemmi/cif.hpp>

#include "crystal/cif_block.h"
#include "files/file_input.h"

namespace kyrenite {
namespace {

CrystalProblem about(const std::string& source, const std::string& ja, const std::string& en) {
  return {source + ": " + ja, source + ": " + en};
}

CrystalProblem unreadable(const std::string& path, ReadFault fault) {
  switch (fault) {
    case ReadFault::missing:
      return about(path, "ファイルが見つかりません", "no such file");
    case ReadFault::not_regular:
      return about(path, "通常のファイルではありません", "is not a regular file");
    case ReadFault::too_large:
      return about(path, "大きすぎます（64 MB まで）", "is too large (over 64 MB)");
    case ReadFault::unreadable:
      // An unreadable file, and any fault not listed above, fall to the general message after the
      // switch.
      break;
  }
  return about(path, "ファイルを読めません", "cannot be read");
}

OrProblem<Crystal> crystal_in(const gemmi::cif::Document& document, const std::string& source,
                              const std::string& block) {
  if (block.empty()) {
    if (document.blocks.empty())
      return about(source, "データブロックがありません", "has no data block");
    return crystal_from_block(document.blocks.front(), source);
  }
  // A named block that is absent is refused rather than replaced by the first one.
  if (const gemmi::cif::Block* named = document.find_block(block)) {
    return crystal_from_block(*named, source);
  }
  return about(source, "データブロック '" + block + "' がありません",
               "has no data block named '" + block + "'");
}

}  // namespace

OrProblem<Crystal> load_crystal(const std::string& path, const std::string& block) {
  auto text = read_bounded_file(path, kMaxCrystalFileBytes);
  if (const auto* fault = std::get_if<ReadFault>(&text)) return unreadable(path, *fault);
  // The path itself becomes the source, so problems name the file as the user gave it.
  return read_crystal(std::get<std::string>(text), path, block);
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
