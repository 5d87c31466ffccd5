#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "geometry/input_check.h"
#include "geometry/misorientation.h"
#include "geometry/orientation_relationship.h"
#include "model/language.h"
#include "model/second_crystal_choice.h"
#include "projection/second_crystal.h"

namespace gemmi {
struct SpaceGroup;
}

namespace kyrenite {

// A crystal's cell and space group; no group: the lattice's own symmetry.
struct CrystalSymmetry {
  Cell cell;
  const gemmi::SpaceGroup* space_group = nullptr;
};

// Crystal B related to crystal A.
struct RelatedCrystals {
  ParallelPairs pairs;            // the pairs the relationship was built from, on three indices
  Mat33 matrix;                   // c_B = M c_A
  std::vector<Mat33> variants;    // variant 1 is the matrix
  Misorientation misorientation;  // B against A, over both symmetries
  std::vector<double> variant_angles;           // from variant 1 to each other, distinct, ascending
  std::vector<Mat33> rotations_a, rotations_b;  // the proper rotations, Cartesian
};

// Crystal B as a saved choice names it: its file read again when it names one (else its cell), its
// space group looked up when one is named.
std::variant<CrystalSymmetry, InputProblem> second_crystal_symmetry(
    const SecondCrystalChoice& choice);

// Relates B to A as the choice says; a twin's B is A, whatever `b` holds. Why not otherwise.
std::variant<RelatedCrystals, InputProblem> relate_crystals(const CrystalSymmetry& a,
                                                            const CrystalSymmetry& b,
                                                            const SecondCrystalChoice& choice);

// What the picture draws of B: the chosen variant, or all of them, with the legend's text in
// `language`. Why not when the variant is not one of the relationship's.
std::variant<std::shared_ptr<const SecondCrystal>, InputProblem> second_crystal_drawn(
    const RelatedCrystals& related, const Cell& cell_b, const SecondCrystalChoice& choice,
    Language language);

// The misorientation of the drawn variant against A: the same for every variant.
std::string misorientation_text(const RelatedCrystals& related, Language language);

}  // namespace kyrenite
