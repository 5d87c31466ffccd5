#include "crystal/space_group.h"

#include <algorithm>
#include <cctype>
#include <gemmi/symmetry.hpp>

namespace kyrenite {
namespace {

constexpr int kLastSpaceGroup = 230;

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

CrystalProblem unknown(std::string_view text) {
  const std::string quoted = "'" + std::string(text) + "'";
  return {"空間群 " + quoted + " はわかりません", "unknown space group " + quoted};
}

// gemmi reads numbers itself, but would take 0 as P 1 and wrap numbers beyond int.
OrProblem<const gemmi::SpaceGroup*> by_number(std::string_view digits) {
  if (digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), is_digit)) {
    return unknown(digits);
  }
  const int number = std::stoi(std::string(digits));
  if (number < 1 || number > kLastSpaceGroup) {
    const std::string quoted = "'" + std::string(digits) + "'";
    return CrystalProblem{"空間群の番号 " + quoted + " は 1 から 230 の範囲にありません",
                          "space group number " + quoted + " is outside 1 ... 230"};
  }
  return &gemmi::get_spacegroup_reference_setting(number);
}

}  // namespace

OrProblem<const gemmi::SpaceGroup*> find_space_group(std::string_view text, double alpha,
                                                     double gamma) {
  text = trimmed(text);
  if (text.empty()) return nullptr;
  if (is_digit(text.front())) return by_number(text);
  // gemmi reads the symbol as a C string, which would end at a NUL byte.
  if (text.find('\0') != std::string_view::npos) return unknown(text);
  // CIF marks subscripts with an underscore (P2_1/c); gemmi knows only some of those spellings.
  std::string symbol(text);
  symbol.erase(std::remove(symbol.begin(), symbol.end(), '_'), symbol.end());
  if (const gemmi::SpaceGroup* group = gemmi::find_spacegroup_by_name(symbol, alpha, gamma)) {
    return group;
  }
  return unknown(text);
}

std::string space_group_label(const gemmi::SpaceGroup* group) {
  if (group == nullptr) return "";
  return std::string(group->hm) + " (" + std::to_string(group->number) + ")";
}

}  // namespace kyrenite
