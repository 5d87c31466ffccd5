/*
 * Holds five named relationships as pairs of parallel planes and directions, looks them up by key,
 * and builds a twin's pairs from a plane. It also turns any pair set into a rotation. Each pair
 * becomes an orthonormal frame with rows direction, normal × direction and normal. The matrix is
 * B's frame transposed times A's frame, which takes A's direction and normal onto B's.
 */
#include "geometry/orientation_relationship.h"

#include <array>
#include <cmath>

namespace kyrenite {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

struct Named {
  NamedRelationship relationship;
  const char* key;
  ParallelPairs pairs;
};

// Kurdjumov and Sachs 1930; Nishiyama 1934, Wassermann 1935; Pitsch 1959; Bain 1924; Burgers 1934.
const std::array<Named, 5> kNamed{{
    {NamedRelationship::kurdjumov_sachs, "ks", {{1, 1, 1}, {0, 1, 1}, {-1, 0, 1}, {-1, -1, 1}}},
    {NamedRelationship::nishiyama_wassermann,
     "nw",
     {{1, 1, 1}, {0, 1, 1}, {-1, -1, 2}, {0, -1, 1}}},
    {NamedRelationship::pitsch, "pitsch", {{0, 1, 0}, {1, 0, 1}, {1, 0, 1}, {-1, 1, 1}}},
    {NamedRelationship::bain, "bain", {{0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, 1, 0}}},
    // (1 1 0) ∥ (0 0 0 1), [-1 1 -1] ∥ [2 -1 -1 0]; [U V T W] is [U-T V-T W] = [3 0 0].
    {NamedRelationship::burgers, "burgers", {{1, 1, 0}, {0, 0, 1}, {-1, 1, -1}, {1, 0, 0}}},
}};

const Named& entry(NamedRelationship relationship) {
  for (const Named& named : kNamed)
    if (named.relationship == relationship) return named;
  // An unknown value falls back to the first entry.
  return kNamed.front();
}

bool is_zero(const Vec3& v) { return v.x == 0 && v.y == 0 && v.z == 0; }

double angle_deg(const Vec3& u, const Vec3& v) {
  return std::atan2(u.cross(v).length(), u.dot(v)) / kDegree;
}

// The rows d̂, n̂ × d̂, n̂ with d made perpendicular to n.
Mat33 pair_frame(const Vec3& normal, const Vec3& direction) {
  const Vec3 n = normal.normalized();
  // Removing d's part along n keeps the rows orthonormal when d is slightly off the plane;
  // relationship_matrix's 90-degree check rules out a d parallel to n.
  const Vec3 d = (direction - n * direction.dot(n)).normalized();
  const Vec3 m = n.cross(d);
  return Mat33(d.x, d.y, d.z, m.x, m.y, m.z, n.x, n.y, n.z);
}

}  // namespace

std::optional<NamedRelationship> named_relationship(std::string_view key) {
  for (const Named& named : kNamed)
    if (key == named.key) return named.relationship;
  return std::nullopt;
}

const char* relationship_key(NamedRelationship relationship) { return entry(relationship).key; }

bool needs_hexagonal_second(NamedRelationship relationship) {
  return relationship == NamedRelationship::burgers;
}

ParallelPairs named_pairs(NamedRelationship relationship) { return entry(relationship).pairs; }

ParallelPairs twin_pairs(const Basis& real, const Vec3& plane) {
  Vec3 best;
  double shortest = 0;
  // plane × each unit index satisfies h u + k v + l w = 0, so it lies in the plane; the one
  // shortest in real space is kept, and zero-length products are skipped.
  for (const Vec3& unit : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
    const Vec3 uvw = plane.cross(unit);
    const double length = real.combine(uvw.x, uvw.y, uvw.z).length();
    if (length > 0 && (shortest == 0 || length < shortest)) {
      best = uvw;
      shortest = length;
    }
  }
  // In a cubic cell with plane (1 1 1), all three products are equally long, so the first, [0 1
  // −1], is kept and reversed for the twin.
  return {plane, plane, best, -best};
}

std::variant<Mat33, PairProblem> relationship_matrix(const Basis& real_a, const Basis& real_b,
                                                     const ParallelPairs& pairs) {
  if (is_zero(pairs.plane_a) || is_zero(pairs.plane_b) || is_zero(pairs.direction_a) ||
      is_zero(pairs.direction_b)) {
    return PairProblem::zero_index;
  }
  const auto normal = [](const Basis& real, const Vec3& h) {
    return calc_reci_basis(real).combine(h.x, h.y, h.z);
  };
  const auto along = [](const Basis& real, const Vec3& d) { return real.combine(d.x, d.y, d.z); };
  const Vec3 n_a = normal(real_a, pairs.plane_a), d_a = along(real_a, pairs.direction_a);
  const Vec3 n_b = normal(real_b, pairs.plane_b), d_b = along(real_b, pairs.direction_b);
  const double angle_a = angle_deg(n_a, d_a), angle_b = angle_deg(n_b, d_b);
  // Written as !(… <= …) so a NaN angle fails too; the first failing check names the problem.
  if (!(std::fabs(angle_a - 90) <= kPairToleranceDeg)) return PairProblem::direction_a_off_plane;
  if (!(std::fabs(angle_b - 90) <= kPairToleranceDeg)) return PairProblem::direction_b_off_plane;
  if (!(std::fabs(angle_a - angle_b) <= kPairToleranceDeg)) return PairProblem::angles_differ;
  return pair_frame(n_b, d_b).transpose().multiply(pair_frame(n_a, d_a));
}

}  // namespace kyrenite
