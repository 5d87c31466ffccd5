#include "crystal/cif_atoms.h"

#include <cctype>
#include <cmath>
#include <gemmi/elem.hpp>
#include <gemmi/numb.hpp>

#include "model/shortened_text.h"

namespace kyrenite {
namespace {

enum Column { kX, kY, kZ, kLabel, kSymbol, kUiso, kBiso, kOccupancy };

// 8 pi², from B = 8 pi² U (International Tables for Crystallography, Vol. C, 8.1.2).
constexpr double kBPerU = 8 * 9.869604401089358;

// A structure factor sums over every site times every operation; beyond this a file is not one
// crystal worth drawing.
constexpr std::size_t kMaxSites = 100000;

// The element of a type symbol or label: its leading letters ("Si", "O2-" and "Fe3" give Si, O
// and Fe), or none.
gemmi::Element element_of(const std::string& text) {
  std::string letters;
  for (char c : text) {
    if (!std::isalpha(static_cast<unsigned char>(c)) || letters.size() == 2) break;
    letters += c;
  }
  gemmi::Element element = gemmi::find_element(letters.c_str());
  if (element == gemmi::El::X && letters.size() == 2) {
    element = gemmi::find_element(letters.substr(0, 1).c_str());  // a label such as "Ob"
  }
  return element;
}

}  // namespace

OrProblem<std::vector<AtomSite>> block_atoms(const gemmi::cif::Block& block,
                                             const std::string& where) {
  auto& searched = const_cast<gemmi::cif::Block&>(block);  // gemmi's search is not const
  gemmi::cif::Table table =
      searched.find("_atom_site_", {"fract_x", "fract_y", "fract_z", "?label", "?type_symbol",
                                    "?U_iso_or_equiv", "?B_iso_or_equiv", "?occupancy"});
  std::vector<AtomSite> atoms;
  if (!table.ok()) return atoms;  // no fractional positions: no atoms to use
  if (table.length() > kMaxSites) {
    return CrystalProblem{where + "原子サイトが多すぎます", where + "too many atom sites"};
  }
  for (auto row : table) {
    const std::string label = row.has(kLabel) ? gemmi::cif::as_string(row[kLabel]) : "";
    const std::string symbol = row.has(kSymbol) ? gemmi::cif::as_string(row[kSymbol]) : label;
    const std::string named = "'" + shortened(label.empty() ? symbol : label) + "'";
    const gemmi::Element element = element_of(symbol);
    if (element == gemmi::El::X) {
      return CrystalProblem{where + "原子サイト " + named + " の元素がわかりません",
                            where + "atom site " + named + " names no known element"};
    }
    AtomSite site;
    site.element = element.name();
    const auto number = [&row](int column, double none) {
      return row.has(column) ? gemmi::cif::as_number(row[column], none) : none;
    };
    site.x = number(kX, NAN);
    site.y = number(kY, NAN);
    site.z = number(kZ, NAN);
    site.occupancy = number(kOccupancy, 1.0);
    site.u_iso = number(kUiso, NAN);
    if (std::isnan(site.u_iso)) site.u_iso = number(kBiso, 0.0) / kBPerU;
    const bool usable = std::isfinite(site.x) && std::isfinite(site.y) && std::isfinite(site.z) &&
                        std::isfinite(site.occupancy) && site.occupancy >= 0 &&
                        site.occupancy <= 1 && std::isfinite(site.u_iso) && site.u_iso >= 0 &&
                        std::abs(site.x) < 1e6 && std::abs(site.y) < 1e6 && std::abs(site.z) < 1e6;
    if (!usable) {
      return CrystalProblem{
          where + "原子サイト " + named + " の位置・占有率・変位パラメータが使えません",
          where + "atom site " + named + " has an unusable position, occupancy or displacement"};
    }
    atoms.push_back(site);
  }
  return atoms;
}

}  // namespace kyrenite
