/*
 * Turns a Crystal's cell and atoms into a gemmi SmallStructure once, at construction, and keeps it
 * behind a pointer to an implementation, so the header needs no gemmi types. Each magnitude call
 * builds a gemmi calculator for the chosen radiation over that structure and returns the absolute
 * value of the complex sum. |F(0 0 0)| is computed once in the constructor and cached, so that
 * is_extinct compares against it without recomputing.
 */
#include "crystal/structure_factor.h"

#include <cmath>
#include <gemmi/c4322.hpp>
#include <gemmi/it92.hpp>
#include <gemmi/sfcalc.hpp>
#include <gemmi/small.hpp>

namespace kyrenite {
namespace {

gemmi::SmallStructure small_structure(const Crystal& crystal, const gemmi::SpaceGroup* group) {
  gemmi::SmallStructure small;
  const Cell& c = crystal.cell;
  small.cell.set(c.a, c.b, c.c, c.alpha, c.beta, c.gamma);
  // The calculator's symmetry images come from the group's operations.
  small.cell.set_cell_images_from_spacegroup(group);
  for (const AtomSite& atom : crystal.atoms) {
    gemmi::SmallStructure::Site site;
    site.element = gemmi::Element(atom.element);
    site.fract = gemmi::Fractional(atom.x, atom.y, atom.z);
    site.occ = atom.occupancy;
    site.u_iso = atom.u_iso;
    small.sites.push_back(site);
  }
  // Without this an atom on a special position would count once per operation that maps it
  // onto itself.
  small.change_occupancies_to_crystallographic();
  return small;
}

}  // namespace

struct StructureFactors::Impl {
  gemmi::SmallStructure small;  // the calculators hold a reference to its cell
  Radiation radiation;
  double forward = 0;

  double magnitude(const gemmi::Miller& hkl) {
    if (radiation == Radiation::xray) {
      // The form-factor table follows the radiation: IT92 for X-rays, C4322 for electrons.
      gemmi::StructureFactorCalculator<gemmi::IT92<double>> calculator(small.cell);
      return std::abs(calculator.calculate_sf_from_small_structure(small, hkl));
    }
    gemmi::StructureFactorCalculator<gemmi::C4322<double>> calculator(small.cell);
    return std::abs(calculator.calculate_sf_from_small_structure(small, hkl));
  }
};

StructureFactors::StructureFactors(const Crystal& crystal, const gemmi::SpaceGroup* group,
                                   Radiation radiation)
    : impl_(std::make_unique<Impl>(Impl{small_structure(crystal, group), radiation, 0})) {
  // At (0 0 0) every phase factor is 1, so this is the occupancy-weighted sum of the form factors
  // at zero angle.
  impl_->forward = impl_->magnitude({0, 0, 0});
}

StructureFactors::~StructureFactors() = default;
// The moves are defaulted here, where Impl is a complete type, as unique_ptr requires.
StructureFactors::StructureFactors(StructureFactors&&) noexcept = default;
StructureFactors& StructureFactors::operator=(StructureFactors&&) noexcept = default;

double StructureFactors::magnitude(const Miller& hkl) const {
  return impl_->magnitude({hkl[0], hkl[1], hkl[2]});
}

double StructureFactors::forward() const { return impl_->forward; }

double StructureFactors::spacing(const Miller& hkl) const {
  // (0 0 0) has no plane spacing, so gemmi is never asked for it.
  if (hkl == Miller{0, 0, 0}) return 0;
  return impl_->small.cell.calculate_d({hkl[0], hkl[1], hkl[2]});
}

bool is_extinct(const StructureFactors& factors, const Miller& hkl) {
  // With |F(0 0 0)| = 100, a reflection below 1e-4 counts as extinct.
  return factors.magnitude(hkl) < kExtinctFraction * factors.forward();
}

bool has_form_factors(const Crystal& crystal, Radiation radiation) {
  // An empty crystal has nothing to scatter, so it reports false.
  if (crystal.atoms.empty()) return false;
  for (const AtomSite& atom : crystal.atoms) {
    const gemmi::El element = gemmi::find_element(atom.element.c_str());
    const bool has = radiation == Radiation::xray ? gemmi::IT92<double>::has(element)
                                                  : gemmi::C4322<double>::has(element);
    // A single atom whose element lacks a table entry fails the whole crystal.
    if (!has) return false;
  }
  return true;
}

}  // namespace kyrenite
