/*
 * Finds the space group of a CIF block from its symmetry operations or from its symbols, looking
 * each up under four spellings of its tag. from_operations parses the first operation list found
 * and matches it against gemmi's tables. from_symbols tries the Hall symbol, then the H-M symbol,
 * then the number. block_symmetry runs both and settles between them: a failure in the operations
 * refuses the block, while a symbol that fails or disagrees only earns a note once the operations
 * have given a group.
 */
#include "crystal/cif_symmetry.h"

#include <exception>
#include <gemmi/symmetry.hpp>
#include <optional>

#include "crystal/space_group.h"
#include "model/shortened_text.h"

namespace kyrenite {
namespace {

constexpr const char* kOperationTags[] = {
    "_space_group_symop_operation_xyz", "_symmetry_equiv_pos_as_xyz",
    "_space_group_symop.operation_xyz", "_symmetry_equiv.pos_as_xyz"};
constexpr const char* kHallTags[] = {"_space_group_name_Hall", "_symmetry_space_group_name_Hall",
                                     "_space_group.name_Hall", "_symmetry.space_group_name_Hall"};
constexpr const char* kSymbolTags[] = {
    "_space_group_name_H-M_alt", "_symmetry_space_group_name_H-M", "_space_group.name_H-M_alt",
    "_symmetry.space_group_name_H-M"};
constexpr const char* kNumberTags[] = {"_space_group_IT_number", "_symmetry_Int_Tables_number",
                                       "_space_group.IT_number", "_symmetry.Int_Tables_number"};

// The largest list of operations read: 192 is the most a space group has (F m -3 m), so a longer
// list is not one group's and is not worth the time.
constexpr std::size_t kMaxOperations = 1000;

gemmi::cif::Block& searchable(const gemmi::cif::Block& block) {
  return const_cast<gemmi::cif::Block&>(block);  // gemmi's search is not const
}

struct Tagged {
  std::string tag, text;  // text unquoted
};

// Returns the value unquoted, ready for gemmi's symbol parsers and for messages.
template <std::size_t N>
std::optional<Tagged> first_value(const gemmi::cif::Block& block, const char* const (&tags)[N]) {
  for (const char* tag : tags) {
    const gemmi::cif::Column column = searchable(block).find_values(tag);
    if (column.length() > 0 && !gemmi::cif::is_null(column.at(0))) {
      return Tagged{tag, gemmi::cif::as_string(column.at(0))};
    }
  }
  return std::nullopt;
}

// The group whose operations the block lists, or none when it lists none. Operations that are
// not a group of International Tables in one of gemmi's settings are a problem.
OrProblem<const gemmi::SpaceGroup*> from_operations(const gemmi::cif::Block& block,
                                                    const std::string& where) {
  // Only the first tag that has any values is used; the remaining spellings are not consulted,
  // whatever that list holds.
  for (const char* tag : kOperationTags) {
    const gemmi::cif::Column column = searchable(block).find_values(tag);
    if (column.length() == 0) continue;
    const std::string named = std::string(tag);
    // The count is checked before any operation is parsed, so an oversized list is refused
    // cheaply.
    if (static_cast<std::size_t>(column.length()) > kMaxOperations) {
      return CrystalProblem{where + named + " の操作が多すぎます",
                            where + named + " lists too many operations"};
    }
    std::vector<gemmi::Op> operations;
    for (const std::string& raw : column) {
      if (gemmi::cif::is_null(raw)) continue;
      const std::string text = gemmi::cif::as_string(raw);
      try {
        operations.push_back(gemmi::parse_triplet(text));
      } catch (const std::exception&) {
        const std::string quoted = "'" + shortened(text) + "'";
        return CrystalProblem{where + named + " の " + quoted + " は対称操作として読めません",
                              where + named + " " + quoted + " is not a symmetry operation"};
      }
    }
    if (operations.empty()) return nullptr;
    try {
      // The list is split into centring vectors and the remaining operations before gemmi matches
      // it; any throw here is reported as no known setting.
      const gemmi::GroupOps group = gemmi::split_centering_vectors(operations);
      if (const gemmi::SpaceGroup* found = gemmi::find_spacegroup_by_ops(group)) return found;
    } catch (const std::exception&) {
      // falls through: not a group gemmi knows
    }
    return CrystalProblem{where + named + " の操作はどの空間群の設定にも一致しません",
                          where + named + " lists operations of no known space group setting"};
  }
  return nullptr;
}

OrProblem<const gemmi::SpaceGroup*> from_hall(const Tagged& hall, const std::string& where) {
  try {
    const gemmi::GroupOps group = gemmi::symops_from_hall(hall.text.c_str());
    if (const gemmi::SpaceGroup* found = gemmi::find_spacegroup_by_ops(group)) return found;
  } catch (const std::exception&) {
    // falls through: not a Hall symbol gemmi can read
  }
  // A Hall symbol gemmi cannot parse and one that matches no table entry both end in this same
  // message.
  const std::string named = hall.tag + " '" + shortened(hall.text) + "'";
  return CrystalProblem{where + named + " はわかりません", where + named + " is unknown"};
}

// The group the symbols name: the Hall symbol, else the H-M symbol, else the number.
OrProblem<const gemmi::SpaceGroup*> from_symbols(const gemmi::cif::Block& block, const Cell& cell,
                                                 const std::string& where) {
  // A Hall symbol that is present decides alone: if it fails, the H-M symbol and the number are
  // not tried.
  if (const auto hall = first_value(block, kHallTags)) return from_hall(*hall, where);
  auto value = first_value(block, kSymbolTags);
  if (!value) value = first_value(block, kNumberTags);
  if (!value) return nullptr;
  // The cell's alpha and gamma go with the symbol; find_space_group's messages carry no block
  // prefix, so where is added to them.
  auto found = find_space_group(value->text, cell.alpha, cell.gamma);
  if (const auto* why = std::get_if<CrystalProblem>(&found)) {
    return CrystalProblem{where + why->message_ja, where + why->message_en};
  }
  return found;
}

}  // namespace

OrProblem<BlockSymmetry> block_symmetry(const gemmi::cif::Block& block, const Cell& cell,
                                        const std::string& where) {
  auto by_operations = from_operations(block, where);
  if (auto* why = std::get_if<CrystalProblem>(&by_operations)) return *why;
  const gemmi::SpaceGroup* operations = std::get<const gemmi::SpaceGroup*>(by_operations);
  // The symbols are read even when the operations gave a group, so that a symbol which fails or
  // disagrees can be noted.
  auto by_symbols = from_symbols(block, cell, where);
  const auto* symbol_problem = std::get_if<CrystalProblem>(&by_symbols);
  if (operations == nullptr) {
    if (symbol_problem) return *symbol_problem;
    const gemmi::SpaceGroup* symbols = std::get<const gemmi::SpaceGroup*>(by_symbols);
    if (symbols) return BlockSymmetry{symbols, {}};
    // With neither operations nor symbols the group stays null, which Crystal treats as P 1.
    return BlockSymmetry{nullptr,
                         {{where + "対称性の記載がないため P 1 として扱います",
                           where + "no symmetry given: treated as P 1"}}};
  }
  const gemmi::SpaceGroup* symbols =
      symbol_problem ? nullptr : std::get<const gemmi::SpaceGroup*>(by_symbols);
  // The groups are compared by pointer, so a symbol naming another setting of the same group
  // counts as a disagreement. A block with no symbol raises no note.
  if (symbol_problem || (symbols && symbols != operations)) {
    const std::string label = space_group_label(operations);
    return BlockSymmetry{
        operations,
        {{where + "空間群の記号が対称操作と一致しないため、操作による " + label + " を使います",
          where +
              "the space group symbol disagrees with the symmetry operations: "
              "using the operations, " +
              label}}};
  }
  return BlockSymmetry{operations, {}};
}

}  // namespace kyrenite
