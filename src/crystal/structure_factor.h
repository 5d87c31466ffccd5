#pragma once

#include <memory>

#include "crystal/crystal.h"
#include "crystal/reflection_conditions.h"

namespace kyrenite {

// Which radiation the atoms scatter: X-rays (|F| in electrons) or electrons (|F| in Å).
enum class Radiation { xray, electron };

// |F(h k l)| of a crystal's atoms under its space group (null: P 1), by gemmi's calculators with
// the form factors of International Tables Vol. C: X-rays with Table 6.1.1.4 (IT92), electrons
// with Table 4.3.2.2. Occupancies are made crystallographic first, so an atom on a special
// position counts once.
class StructureFactors {
 public:
  // Pre: has_form_factors(crystal, radiation).
  StructureFactors(const Crystal& crystal, const gemmi::SpaceGroup* group, Radiation radiation);
  ~StructureFactors();
  StructureFactors(StructureFactors&&) noexcept;
  StructureFactors& operator=(StructureFactors&&) noexcept;

  double magnitude(const Miller& hkl) const;
  // |F(0 0 0)|, the scale an extinction is measured against.
  double forward() const;
  // The interplanar spacing d(h k l), in the cell's unit; 0 for (0 0 0).
  double spacing(const Miller& hkl) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Below this fraction of |F(0 0 0)| a reflection counts as extinct: far under anything measured,
// far over rounding in a sum of a few hundred terms.
inline constexpr double kExtinctFraction = 1e-6;

// Whether |F(h k l)| is below kExtinctFraction of |F(0 0 0)|.
bool is_extinct(const StructureFactors& factors, const Miller& hkl);

// Whether every atom has a form factor for the radiation.
bool has_form_factors(const Crystal& crystal, Radiation radiation);

}  // namespace kyrenite
