/*
 * Maps view-frame vectors to map points and back. project picks the equal-area or stereographic
 * routine, and place builds on it for the hemisphere drawn. unproject inverts either projection
 * from a map point given in primitive-radius units.
 */
#include "projection/projections.h"

#include <cmath>

#include "model/constants.h"
#include "projection/equal_area.h"
#include "projection/stereographic.h"

namespace kyrenite {
namespace {

std::optional<Placed> upper(ProjectionKind kind, const Vec3& v) {
  const auto prj = project(kind, v);
  if (!prj) return std::nullopt;
  return Placed{map_point(*prj), false};
}

// The lower map is formed by projecting the opposite vector and negating its point.
std::optional<Placed> lower(ProjectionKind kind, const Vec3& v) {
  const auto prj = project(kind, Vec3{-v.x, -v.y, -v.z});
  if (!prj) return std::nullopt;
  const MapPoint twin = map_point(*prj);
  return Placed{{-twin.x, -twin.y}, true};
}

}  // namespace

std::optional<Vec3> project(ProjectionKind kind, const Vec3& rec) {
  if (kind == ProjectionKind::equal_area) return calc_equal_area_point(rec);
  return calc_projected_r_point(rec);
}

std::optional<Placed> place(ProjectionKind kind, Hemisphere hemisphere, const Vec3& v) {
  switch (hemisphere) {
    case Hemisphere::upper:
      return upper(kind, v);
    case Hemisphere::lower:
      return lower(kind, v);
    case Hemisphere::both:
      break;
  }
  // The upper point is tried first, and the lower one is tried only when the upper side rejects
  // the vector.
  if (auto seen = upper(kind, v)) return seen;
  // A vector too short for the upper side is too short for the lower one as well.
  return lower(kind, v);
}

std::optional<Vec3> unproject(ProjectionKind kind, const MapPoint& p) {
  // The map point's plane coordinates: prj_y upwards, prj_z to the right.
  const double y = p.y / kPrimitiveRadius, z = p.x / kPrimitiveRadius;
  // t is the squared radius over the primitive's. In stereographic, t = 0 gives (−1, 0, 0) and t =
  // 1 gives x = 0 on the primitive. In equal-area, t = 2 gives (1, 0, 0) and anything beyond is
  // rejected.
  const double t = y * y + z * z;
  if (kind == ProjectionKind::stereographic) {
    const double k = 2 / (1 + t);
    return Vec3{(t - 1) / (1 + t), y * k, z * k};
  }
  if (t > 2) return std::nullopt;
  const double k = std::sqrt(2 - t);
  return Vec3{t - 1, y * k, z * k};
}

}  // namespace kyrenite
