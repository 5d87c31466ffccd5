/*
 * Rates plane poles by their structure-factor magnitude, scaled to the strongest. The same scores
 * drop weak poles from a table and size a filled disc for each mark. Extinct reflections get a
 * grey open circle instead.
 */
#include "projection/reflection_strength.h"

#include <algorithm>
#include <cmath>

#include "crystal/structure_factor.h"

namespace kyrenite {
namespace {

constexpr double kStrongestRadius = 45;  // twips: the strongest reflection's disc
constexpr double kWeakestRadius = 8;     // the floor, a little under the plain mark
constexpr double kGhostRadius = 20;
constexpr int kGhostColor = 8;  // grey
constexpr int kSolidFill = 0, kNoFill = 1;

Miller miller_of(const TableEntry& e) { return {e.i, e.j, e.k}; }

}  // namespace

std::vector<double> pole_strengths(const ProjectionInputs& inputs,
                                   const std::vector<TableEntry>& poles) {
  // drop_weak_poles checks this same condition first, so it never indexes an empty result.
  if (!inputs.structure_factors) return {};
  std::vector<double> strengths;
  strengths.reserve(poles.size());
  for (const TableEntry& e : poles) {
    strengths.push_back(inputs.structure_factors->magnitude(miller_of(e)));
  }
  const double strongest =
      strengths.empty() ? 0 : *std::max_element(strengths.begin(), strengths.end());
  // When every pole has |F| of zero, or there are none, all strengths are 0 rather than a division
  // by zero.
  for (double& s : strengths) s = strongest > 0 ? s / strongest : 0;
  return strengths;
}

void drop_weak_poles(const ProjectionInputs& inputs, std::vector<TableEntry>& poles) {
  // The negated comparison also skips a NaN fraction.
  if (!inputs.structure_factors || !(inputs.min_intensity > 0)) return;
  const std::vector<double> strengths = pole_strengths(inputs, poles);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < poles.size(); ++i) {
    // Compacts the table in place and keeps the order. With strengths 1, 0.2, 0.6 and a minimum of
    // 0.5, the first and third poles stay.
    if (strengths[i] >= inputs.min_intensity) poles[kept++] = poles[i];
  }
  poles.resize(kept);
}

bool is_extinct_pole(const ProjectionInputs& inputs, const TableEntry& pole) {
  return inputs.structure_factors && is_extinct(*inputs.structure_factors, miller_of(pole));
}

double strength_radius(double strength) {
  // Strength 1 gives 45, and 0.25 gives 22.5. Strength 0.01 would give 4.5 and is raised to the
  // floor of 8; values outside 0..1 are clamped first.
  return std::max(kWeakestRadius, kStrongestRadius * std::sqrt(std::clamp(strength, 0.0, 1.0)));
}

void draw_strength_mark(Surface& dev, double X, double Y, double strength) {
  dev.FillStyle = kSolidFill;
  dev.Circle(X, Y, strength_radius(strength));
  dev.FillStyle = kNoFill;
}

void draw_ghost_mark(Surface& dev, double X, double Y) {
  // The device colour is restored afterwards, and the current position is left at the mark's
  // centre.
  const int color = dev.ForeColor;
  dev.ForeColor = kGhostColor;
  dev.Circle(X, Y, kGhostRadius);
  dev.ForeColor = color;
  dev.CurrentX = X;
  dev.CurrentY = Y;
}

}  // namespace kyrenite
