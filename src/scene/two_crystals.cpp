/*
 * Turns the second-crystal choice into a drawable crystal B in three steps, called in order.
 * second_crystal_symmetry settles B's cell and space group. relate_crystals finds the parallel
 * pairs, the A-to-B matrix, both crystals' proper rotations, the variants and the misorientation.
 * second_crystal_drawn picks the variants shown and writes the legend. Each step answers either
 * its result or an InputProblem that names a field and carries a Japanese and an English message.
 */
#include "scene/two_crystals.h"

#include <cmath>
#include <cstdio>

#include "crystal/crystal_file.h"
#include "crystal/point_group.h"
#include "crystal/space_group.h"
#include "geometry/cartesian_operations.h"
#include "geometry/crystal_frame.h"
#include "geometry/metric_cell.h"

namespace kyrenite {
namespace {

InputProblem problem(const char* field, std::string ja, std::string en) {
  return {field, std::move(ja), std::move(en)};
}

std::string number(double x) {
  char text[32];
  // Negative zero is printed as 0; %.6g keeps six significant digits, so 1/3 prints as 0.333333.
  std::snprintf(text, sizeof text, "%.6g", x == 0 ? 0.0 : x);
  return text;
}

std::string written(const Vec3& v, bool plane) {
  // Planes go in round brackets and directions in square ones: (1 1 0), [1 -1 2].
  return (plane ? "(" : "[") + number(v.x) + " " + number(v.y) + " " + number(v.z) +
         (plane ? ")" : "]");
}

InputProblem off_plane(const std::string& crystal, const Vec3& direction, const Vec3& plane) {
  const std::string d = written(direction, false), p = written(plane, true);
  return problem(
      "relationship", "結晶 " + crystal + " の方向 " + d + " が面 " + p + " の上にありません",
      "the direction " + d + " of crystal " + crystal + " does not lie in its plane " + p);
}

InputProblem pair_problem(PairProblem p, const ParallelPairs& pairs) {
  switch (p) {
    case PairProblem::zero_index:
      return problem("relationship", "平行な面または方向がゼロベクトルです",
                     "a parallel plane or direction is the zero vector");
    case PairProblem::direction_a_off_plane:
      return off_plane("A", pairs.direction_a, pairs.plane_a);
    case PairProblem::direction_b_off_plane:
      return off_plane("B", pairs.direction_b, pairs.plane_b);
    case PairProblem::angles_differ:
      // The angle case, and any value the switch does not name, ends in the message below.
      break;
  }
  return problem("relationship", "面と方向のなす角が二つの結晶で 0.1° を超えて違います",
                 "the plane and the direction are at angles differing by more than 0.1 degrees "
                 "in the two crystals");
}

std::vector<Mat33> rotations_of(const CrystalSymmetry& crystal) {
  // Only the point group's proper operations are used, expressed as Cartesian matrices in the
  // given cell's own frame basis.
  return cartesian_operations(proper_operations(point_group_of(crystal.space_group, crystal.cell)),
                              crystal_frame_basis(crystal.cell));
}

// The pairs the choice names, or why there are none.
std::variant<ParallelPairs, InputProblem> pairs_of(const SecondCrystalChoice& choice,
                                                   const Cell& cell_a, const Cell& cell_b) {
  // A twin derives its pairs from the twin plane in A's frame basis; parallel pairs are taken as
  // typed; named ones are looked up below.
  switch (choice.kind) {
    case RelationshipKind::twin:
      return twin_pairs(crystal_frame_basis(cell_a), choice.twin_plane);
    case RelationshipKind::parallel:
      return ParallelPairs{choice.plane_a, choice.plane_b, choice.direction_a, choice.direction_b};
    case RelationshipKind::named:
      break;
  }
  const auto named = named_relationship(choice.named);
  if (!named) {
    return problem("relationship", "関係 '" + choice.named + "' はありません",
                   "unknown relationship '" + choice.named + "' (ks, nw, pitsch, bain or burgers)");
  }
  if (needs_hexagonal_second(*named) && !is_hexagonal(cell_b)) {
    return problem("relationship", "burgers には六方晶の第二の結晶が要ります (α = β = 90, γ = 120)",
                   "burgers needs a hexagonal second crystal (alpha = beta = 90, gamma = 120)");
  }
  return named_pairs(*named);
}

std::string relationship_label(const SecondCrystalChoice& choice, Language language) {
  switch (choice.kind) {
    case RelationshipKind::twin:
      return in_language(language, std::string("双晶 "), std::string("twin ")) +
             written(choice.twin_plane, true);
    case RelationshipKind::parallel:
      return written(choice.plane_a, true) + "∥" + written(choice.plane_b, true) + " " +
             written(choice.direction_a, false) + "∥" + written(choice.direction_b, false);
    case RelationshipKind::named:
      break;
  }
  const auto named = named_relationship(choice.named);
  if (!named) return choice.named;
  // The titles are read by the relationship's enum value, so their order has to follow that
  // enum's.
  static const char* const kTitles[] = {"KS", "NW", "Pitsch", "Bain", "Burgers"};
  return kTitles[static_cast<int>(*named)];
}

}  // namespace

std::variant<CrystalSymmetry, InputProblem> second_crystal_symmetry(
    const SecondCrystalChoice& choice) {
  // B starts as the typed cell with no space group; a CIF file replaces both, and a typed space
  // group then replaces the CIF's.
  CrystalSymmetry b{choice.cell, nullptr};
  if (!choice.cif_file.empty()) {
    auto loaded = load_crystal(choice.cif_file, choice.cif_block);
    if (const auto* bad = std::get_if<CrystalProblem>(&loaded)) {
      return problem("second", bad->message_ja, bad->message_en);
    }
    b = {std::get<Crystal>(loaded).cell, std::get<Crystal>(loaded).space_group};
  }
  if (!choice.space_group.empty()) {
    // The space group is looked up with the alpha and gamma of whichever cell is in force, the
    // file's when one was loaded.
    const auto found = find_space_group(choice.space_group, b.cell.alpha, b.cell.gamma);
    if (const auto* bad = std::get_if<CrystalProblem>(&found)) {
      return problem("second", bad->message_ja, bad->message_en);
    }
    b.space_group = std::get<const gemmi::SpaceGroup*>(found);
  }
  return b;
}

std::variant<RelatedCrystals, InputProblem> relate_crystals(const CrystalSymmetry& a,
                                                            const CrystalSymmetry& b_given,
                                                            const SecondCrystalChoice& choice) {
  // A twin relates A to itself, so the given B is not used at all.
  const CrystalSymmetry& b = choice.kind == RelationshipKind::twin ? a : b_given;
  if (auto bad = check_cell(b.cell)) {
    return problem("second", "第二の結晶: " + bad->message_ja,
                   "second crystal: " + bad->message_en);
  }
  const auto pairs = pairs_of(choice, a.cell, b.cell);
  if (const auto* bad = std::get_if<InputProblem>(&pairs)) return *bad;
  RelatedCrystals related;
  related.pairs = std::get<ParallelPairs>(pairs);
  const auto m =
      relationship_matrix(crystal_frame_basis(a.cell), crystal_frame_basis(b.cell), related.pairs);
  // A matrix that cannot be built comes back as a PairProblem, which is turned into a message
  // quoting the offending pairs.
  if (const auto* bad = std::get_if<PairProblem>(&m)) return pair_problem(*bad, related.pairs);
  related.matrix = std::get<Mat33>(m);
  related.rotations_a = rotations_of(a);
  related.rotations_b = rotations_of(b);
  // The variants, misorientation and variant angles all depend on the matrix and rotations filled
  // in just above, so this order is needed.
  related.variants =
      relationship_variants(related.matrix, related.rotations_a, related.rotations_b);
  related.misorientation = misorientation(related.matrix, related.rotations_b, related.rotations_a);
  related.variant_angles = variant_angles(related.variants, related.rotations_b);
  return related;
}

std::variant<std::shared_ptr<const SecondCrystal>, InputProblem> second_crystal_drawn(
    const RelatedCrystals& related, const Cell& cell_b, const SecondCrystalChoice& choice,
    Language language) {
  const int count = static_cast<int>(related.variants.size());
  auto second = std::make_shared<SecondCrystal>();
  second->cell = cell_b;
  std::string which;
  // All variants are drawn in order, numbered 1 to count.
  if (choice.all_variants) {
    for (int v = 1; v <= count; ++v) {
      second->orientations.push_back(related.variants[v - 1]);
      second->variants.push_back(v);
    }
    which = in_language(language, "全 " + std::to_string(count) + " バリアント",
                        "all " + std::to_string(count) + " variants");
  } else {
    // With no variants at all, every number fails here and the range reads "1 ... 0".
    if (choice.variant < 1 || choice.variant > count) {
      const std::string range = "1 ... " + std::to_string(count);
      return problem(
          "variant",
          "バリアント " + std::to_string(choice.variant) + " はありません (" + range + ")",
          "variant " + std::to_string(choice.variant) + " is not one of " + range);
    }
    // Variants are numbered from 1, so variant v is element v − 1.
    second->orientations.push_back(related.variants[choice.variant - 1]);
    second->variants.push_back(choice.variant);
    which = in_language(language, std::string("バリアント "), std::string("variant ")) +
            std::to_string(choice.variant) + "/" + std::to_string(count);
  }
  // With three variants and variant 2 chosen under a twin on (1 1 1), the English legend reads
  // "twin (1 1 1), variant 2/3".
  second->legend = relationship_label(choice, language) + ", " + which;
  return std::shared_ptr<const SecondCrystal>(std::move(second));
}

std::string misorientation_text(const RelatedCrystals& related, Language language) {
  const AxisAngle& turn = related.misorientation.turn;
  char text[96];
  // An angle of 60 about <0.57735 0.57735 0.57735> prints as "60.00° <0.577 0.577 0.577>".
  std::snprintf(text, sizeof text, "%.2f° <%.3f %.3f %.3f>", turn.angle_deg, turn.axis.x,
                turn.axis.y, turn.axis.z);
  return in_language(language, std::string("方位差 "), std::string("misorientation ")) + text;
}

}  // namespace kyrenite
