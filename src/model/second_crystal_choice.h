#pragma once

#include <string>

#include "model/cell.h"
#include "model/vec.h"

namespace kyrenite {

// How crystal B is related to crystal A: a relationship of the literature by its key ("ks", "nw",
// "pitsch", "bain", "burgers"), a parallel plane pair and direction pair, or a twin on a plane of
// A.
enum class RelationshipKind { named, parallel, twin };

// A second crystal drawn over the first, as the user chose it. Indices are on three axes (a
// hexagonal crystal's four-index forms converted when typed).
struct SecondCrystalChoice {
  bool on = false;
  Cell cell{2.87, 2.87, 2.87, 90, 90, 90};  // crystal B; a twin's B is A
  std::string space_group;                  // B's, as typed; empty: the lattice's own symmetry
  std::string cif_file, cif_block;          // where B's cell came from, if from a file
  RelationshipKind kind = RelationshipKind::named;
  std::string named = "ks";
  Vec3 plane_a{1, 1, 1}, plane_b{0, 1, 1};
  Vec3 direction_a{-1, 0, 1}, direction_b{-1, -1, 1};
  Vec3 twin_plane{1, 1, 1};
  int variant = 1;  // from 1
  bool all_variants = false;
};

}  // namespace kyrenite
