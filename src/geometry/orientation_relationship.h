#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "geometry/lattice_basis.h"
#include "model/vec.h"

namespace kyrenite {

// Two crystals A and B, each on its own Cartesian frame (x ∥ a, z ∥ c*), related by a pair of
// parallel planes (h k l)_A ∥ (h k l)_B and a pair of parallel directions lying in them,
// [u v w]_A ∥ [u v w]_B, all on three indices.
struct ParallelPairs {
  Vec3 plane_a, plane_b;
  Vec3 direction_a, direction_b;
};

// The relationships of the literature, crystal A first.
enum class NamedRelationship {
  kurdjumov_sachs,       // fcc A, bcc B
  nishiyama_wassermann,  // fcc A, bcc B
  pitsch,                // fcc A, bcc B
  bain,                  // fcc A, bcc B
  burgers,               // bcc A, hcp B
};

// "ks", "nw", "pitsch", "bain", "burgers".
std::optional<NamedRelationship> named_relationship(std::string_view key);
const char* relationship_key(NamedRelationship relationship);

// Burgers names its hexagonal crystal in four-index form, which only a hexagonal B can read.
bool needs_hexagonal_second(NamedRelationship relationship);

// The pairs that define the relationship, the four-index forms of Burgers already on three
// indices ((0 0 0 1) = (0 0 1), [2 -1 -1 0] = [1 0 0]).
ParallelPairs named_pairs(NamedRelationship relationship);

// A twin on (h k l): crystal B is A turned 180° about the plane's normal, so the plane is its own
// parallel and a direction in it is parallel to its opposite. The direction is (h k l) × one of
// (1 0 0), (0 1 0), (0 0 1): by the zone law it lies in the plane; the shortest is taken.
ParallelPairs twin_pairs(const Basis& real, const Vec3& plane);

// Why the pairs define no relationship.
enum class PairProblem {
  zero_index,  // a plane or direction is the zero vector
  direction_a_off_plane,
  direction_b_off_plane,
  angles_differ,  // the plane and direction are not at the same angle in both crystals
};

// How far from 90° a direction may lie from its plane normal, and by how much the angle between
// the plane normal and the direction may differ between the crystals.
inline constexpr double kPairToleranceDeg = 0.1;

// M = F_Bᵀ F_A with F = [d̂; n̂ × d̂; n̂] built in each crystal from the direction d (made exactly
// perpendicular to n) and the plane normal n: Cartesian components in A go to those in B as
// c_B = M c_A.
std::variant<Mat33, PairProblem> relationship_matrix(const Basis& real_a, const Basis& real_b,
                                                     const ParallelPairs& pairs);

}  // namespace kyrenite
