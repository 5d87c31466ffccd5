/*
 * Builds a Crystal from one CIF data block, reading each value under either its small-molecule tag
 * or its mmCIF tag. BlockReader holds the block and a "source: data_name: " prefix that starts
 * every message. crystal_from_block asks it for the cell first, since the symmetry lookup needs
 * the cell, then for the symmetry, name and formula. A problem with the cell or the symmetry
 * refuses the block, while a problem with the atoms becomes a note on an otherwise whole crystal.
 */
#include "crystal/cif_block.h"

#include <cmath>
#include <gemmi/numb.hpp>
#include <gemmi/unitcell.hpp>
#include <initializer_list>
#include <optional>

#include "crystal/cif_atoms.h"
#include "crystal/cif_symmetry.h"
#include "model/shortened_text.h"

namespace kyrenite {
namespace {

using Tags = std::initializer_list<const char*>;

// Each quantity under its small-molecule tag and its mmCIF tag.
constexpr const char* kCellTags[6][2] = {
    {"_cell_length_a", "_cell.length_a"},     {"_cell_length_b", "_cell.length_b"},
    {"_cell_length_c", "_cell.length_c"},     {"_cell_angle_alpha", "_cell.angle_alpha"},
    {"_cell_angle_beta", "_cell.angle_beta"}, {"_cell_angle_gamma", "_cell.angle_gamma"}};
constexpr Tags kNameTags = {"_chemical_name_common", "_chemical_name_systematic",
                            "_chemical_name_mineral"};
constexpr Tags kFormulaTags = {"_chemical_formula_sum", "_chemical_formula.sum"};

struct Value {
  const char* tag;
  std::string raw;  // as written, quotes included
};

// The first of the tags that has a value other than ? or . in the block.
std::optional<Value> first_value(const gemmi::cif::Block& block, Tags tags) {
  auto& searched = const_cast<gemmi::cif::Block&>(block);  // gemmi's search is not const
  for (const char* tag : tags) {
    const gemmi::cif::Column column = searched.find_values(tag);
    // Only the first value counts, so a tag in a loop gives its first row. A tag that is present
    // but written as ? or . is passed over for the next tag.
    if (column.length() > 0 && !gemmi::cif::is_null(column.at(0))) {
      return Value{tag, column.at(0)};
    }
  }
  return std::nullopt;
}

// Text values may span lines; a label wants one line with single spaces.
std::string one_line(const std::string& raw) {
  std::string line;
  // Runs of blanks collapse to one space and a leading run is dropped, so "  low\n  quartz "
  // becomes "low quartz" once the trailing space is removed below.
  for (char c : gemmi::cif::as_string(raw)) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!blank) {
      line += c;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

class BlockReader {
 public:
  BlockReader(const gemmi::cif::Block& block, const std::string& source)
      : block_(block), where_(source + ": data_" + shortened(block.name) + ": ") {}

  CrystalProblem problem(const std::string& ja, const std::string& en) const {
    return {where_ + ja, where_ + en};
  }

  OrProblem<Cell> cell() const {
    double values[6];
    for (int i = 0; i < 6; ++i) {
      const auto value = first_value(block_, {kCellTags[i][0], kCellTags[i][1]});
      if (!value) {
        const std::string tag = kCellTags[i][0];
        return problem("セル定数がそろっていません（" + tag + " がありません）",
                       "the cell is incomplete (no " + tag + ")");
      }
      // The raw text, quotes and all, goes to as_number; anything it cannot make into a finite
      // number is refused with the tag that held it.
      values[i] = gemmi::cif::as_number(value->raw);
      if (!std::isfinite(values[i])) {
        const std::string named = std::string(value->tag) + " '" + shortened(value->raw) + "'";
        return problem(named + " は数ではありません", named + " is not a number");
      }
    }
    const Cell cell{values[0], values[1], values[2], values[3], values[4], values[5]};
    if (!is_possible(cell)) {
      return problem("この格子定数では単位胞ができません", "the cell constants close no cell");
    }
    return cell;
  }

  OrProblem<BlockSymmetry> symmetry(const Cell& cell) const {
    return block_symmetry(block_, cell, where_);
  }

  OrProblem<std::vector<AtomSite>> atoms() const { return block_atoms(block_, where_); }

  std::string name() const {
    const auto value = first_value(block_, kNameTags);
    const std::string text = value ? one_line(value->raw) : "";
    // A name that is only blanks falls back to the block's own name.
    return shortened(text.empty() ? block_.name : text);
  }

  std::string formula() const {
    const auto value = first_value(block_, kFormulaTags);
    return value ? shortened(one_line(value->raw)) : "";
  }

 private:
  // Positive lengths, and angles that close a cell of positive volume.
  static bool is_possible(const Cell& c) {
    // Written as negated comparisons so that a NaN fails them too.
    if (!(c.a > 0 && c.b > 0 && c.c > 0)) return false;
    for (double angle : {c.alpha, c.beta, c.gamma}) {
      if (!(angle > 0 && angle < 180)) return false;
    }
    // Angles inside (0, 180) can still close no cell: three angles of 120 give a volume of zero
    // and are refused here.
    const gemmi::UnitCell cell(c.a, c.b, c.c, c.alpha, c.beta, c.gamma);
    return std::isfinite(cell.volume) && cell.volume > 0;
  }

  const gemmi::cif::Block& block_;
  std::string where_;
};

}  // namespace

OrProblem<Crystal> crystal_from_block(const gemmi::cif::Block& block, const std::string& source) {
  const BlockReader read(block, source);
  // Each step returns its problem whole, so no crystal is built from a block whose cell or
  // symmetry failed.
  auto cell = read.cell();
  if (auto* why = std::get_if<CrystalProblem>(&cell)) return *why;
  auto symmetry = read.symmetry(std::get<Cell>(cell));
  if (auto* why = std::get_if<CrystalProblem>(&symmetry)) return *why;
  auto& found = std::get<BlockSymmetry>(symmetry);
  Crystal crystal;
  crystal.name = read.name();
  crystal.formula = read.formula();
  crystal.cell = std::get<Cell>(cell);
  crystal.space_group = found.group;
  crystal.source = source;
  crystal.block = block.name;
  // The symmetry notes come first; an atom problem, if any, is appended after them.
  crystal.notes = std::move(found.notes);
  // Faulty atoms spoil only the structure factors: the cell and the group still draw.
  auto atoms = read.atoms();
  if (auto* why = std::get_if<CrystalProblem>(&atoms)) {
    crystal.notes.push_back(*why);
  } else {
    crystal.atoms = std::get<std::vector<AtomSite>>(std::move(atoms));
  }
  return crystal;
}

}  // namespace kyrenite
