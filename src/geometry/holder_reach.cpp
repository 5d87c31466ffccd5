/*
 * Traces the sample directions that the holder can bring onto the beam, as seen in the picture at
 * the current readings. direction_centred_at turns each reading into one direction. The outline
 * walks the rectangle of ± limits, and each of the two lines sweeps one tilt while the other stays
 * at its reading.
 */
#include "geometry/holder_reach.h"

namespace kyrenite {

Vec3 direction_centred_at(const HolderSettings& holder, const HolderTilt& now,
                          const HolderTilt& to) {
  const Vec3 beam{0, 0, 1};
  // R(to)ᵀ takes the beam back to the sample direction that reading centres, and R(now) shows it
  // as the current picture does; at to = now it is the beam itself.
  return holder_rotation(holder, now)
      .multiply(holder_rotation(holder, to).transpose().multiply(beam));
}

std::vector<Vec3> holder_reach_outline(const HolderSettings& holder, const HolderTilt& now,
                                       int steps) {
  const double a = holder.alpha_limit_deg, b = holder.beta_limit_deg;
  const HolderTilt corners[] = {{-a, -b}, {a, -b}, {a, b}, {-a, b}, {-a, -b}};
  std::vector<Vec3> outline;
  for (int side = 0; side < 4; ++side) {
    const HolderTilt& from = corners[side];
    const HolderTilt& to = corners[side + 1];
    // Each side stops short of its end corner, which begins the next side, so every corner appears
    // once; the first point is appended afterwards to close the loop.
    for (int i = 0; i < steps; ++i) {
      const double f = double(i) / steps;
      const HolderTilt at{from.alpha_deg + f * (to.alpha_deg - from.alpha_deg),
                          from.beta_deg + f * (to.beta_deg - from.beta_deg)};
      outline.push_back(direction_centred_at(holder, now, at));
    }
  }
  outline.push_back(outline.front());
  return outline;
}

std::vector<Vec3> constant_alpha_line(const HolderSettings& holder, const HolderTilt& now,
                                      int steps) {
  std::vector<Vec3> line;
  const double b = holder.beta_limit_deg;
  for (int i = 0; i <= steps; ++i) {
    const HolderTilt at{now.alpha_deg, -b + 2 * b * i / steps};
    line.push_back(direction_centred_at(holder, now, at));
  }
  return line;
}

std::vector<Vec3> constant_beta_line(const HolderSettings& holder, const HolderTilt& now,
                                     int steps) {
  std::vector<Vec3> line;
  const double a = holder.alpha_limit_deg;
  for (int i = 0; i <= steps; ++i) {
    const HolderTilt at{-a + 2 * a * i / steps, now.beta_deg};
    line.push_back(direction_centred_at(holder, now, at));
  }
  return line;
}

}  // namespace kyrenite
