#include "projection/label_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "projection/mark_counts.h"

namespace kyrenite {
namespace {

// Within a billionth of the longest vector two lengths count as equal, so that rounding in the
// turned basis does not decide between symmetry-equivalent poles.
constexpr double kLengthResolution = 1e9;
constexpr double kCentreReach = 1e-6;  // map units
constexpr int kFurthestLines = 3;

// Squared, so that thousands of marks need no square root (std::hypot is slower still); the
// decision differs only within a rounding of the reach itself.
bool at_centre(const MapPoint& p) { return p.x * p.x + p.y * p.y <= kCentreReach * kCentreReach; }

Box mark_box(const LabelSpot& s) {
  return {s.X - s.mark_r, s.Y - s.mark_r, s.X + s.mark_r, s.Y + s.mark_r};
}

// Top-left corners to try: the print layout's spot (down and right from the centre), then
// right, left, above, below, and the other diagonals.
std::array<MapPoint, 8> corners(const LabelSpot& s) {
  const double r = s.mark_r;
  return {{{s.X, s.Y},
           {s.X + r, s.Y - s.h / 2},
           {s.X - r - s.w, s.Y - s.h / 2},
           {s.X - s.w / 2, s.Y - r - s.h},
           {s.X - s.w / 2, s.Y + r},
           {s.X, s.Y - s.h},
           {s.X - s.w, s.Y - s.h},
           {s.X - s.w, s.Y}}};
}

// The region the grid must cover: every mark with room for a label on each side, within bounds.
Box grid_region(const std::vector<LabelSpot>& spots, const Box& bounds) {
  Box reach{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const LabelSpot& s : spots) {
    const double dx = s.mark_r + s.w, dy = s.mark_r + s.h;
    reach = {std::min(reach.left, s.X - dx), std::min(reach.top, s.Y - dy),
             std::max(reach.right, s.X + dx), std::max(reach.bottom, s.Y + dy)};
  }
  return {std::max(reach.left, bounds.left), std::max(reach.top, bounds.top),
          std::min(reach.right, bounds.right), std::min(reach.bottom, bounds.bottom)};
}

double typical_height(const std::vector<LabelSpot>& spots) {
  double h = 0;
  for (const LabelSpot& s : spots) h = std::max(h, s.h);
  return h;
}

}  // namespace

std::vector<std::size_t> label_priority(const std::vector<TableEntry>& table) {
  double longest = 0;
  for (const TableEntry& e : table) longest = std::max(longest, e.v.length());
  // Packed into two words, compared as numbers: off the centre, not essential, the relative
  // length, the squared indices, and the entry's own place last, so that equal keys keep the
  // table's order.
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  constexpr std::int64_t kLongestKey = (std::int64_t{1} << 62) - 1;
  std::vector<Key> keys;
  keys.reserve(table.size());
  for (std::size_t n = 0; n < table.size(); ++n) {
    const TableEntry& e = table[n];
    const double relative = longest > 0 ? e.v.length() / longest : 0;
    const auto length = static_cast<std::uint64_t>(
        std::clamp<std::int64_t>(std::llround(relative * kLengthResolution), 0, kLongestKey));
    const auto squares = static_cast<std::uint32_t>(e.i * e.i + e.j * e.j + e.k * e.k);
    keys.emplace_back(
        std::uint64_t{!at_centre(e.p)} << 63 | std::uint64_t{!essential_label(e)} << 62 | length,
        std::uint64_t{squares} << 32 | static_cast<std::uint32_t>(n));
  }
  std::sort(keys.begin(), keys.end());
  std::vector<std::size_t> order;
  order.reserve(keys.size());
  for (const Key& key : keys) order.push_back(key.second & 0xFFFFFFFFu);
  return order;
}

bool essential_label(const TableEntry& e) {
  return at_centre(e.p) || std::max({std::abs(e.i), std::abs(e.j), std::abs(e.k)}) <= 1;
}

std::vector<std::optional<MapPoint>> place_labels(const std::vector<LabelSpot>& spots,
                                                  const std::vector<std::size_t>& order,
                                                  const Box& bounds) {
  std::vector<std::optional<MapPoint>> placed(spots.size());
  if (spots.empty()) return placed;
  const Box region = grid_region(spots, bounds);
  if (!(region.left < region.right && region.top < region.bottom)) return placed;
  const double height = typical_height(spots);
  BoxGrid grid(region, height / 2);
  BoxGrid labels(region, height / 2);  // the placed labels alone
  std::vector<Box> marks;
  marks.reserve(spots.size());
  for (std::size_t i = 0; i < spots.size(); ++i) {
    marks.push_back(mark_box(spots[i]));
    grid.add(marks.back(), static_cast<int>(i));
  }
  const MarkCounts centres(region, height / 2, marks);
  for (const std::size_t i : order) {
    const LabelSpot& s = spots[i];
    const MarkCounts::Cell own = centres.cell_of(s.X, s.Y);
    const auto take = [&](const MapPoint& corner, bool over_marks) {
      const Box box{corner.x, corner.y, corner.x + s.w, corner.y + s.h};
      if (!inside(box, bounds)) return false;
      // The grid holds the placed labels beside the marks, so when marks count it answers for
      // both; the counted centres turn most crowded spots away before any box is looked at.
      if (over_marks ? labels.hits(box, -1)
                     : centres.inside(box, own) > 0 || grid.hits(box, int(i))) {
        return false;
      }
      // A placed label belongs to no mark: every later label must keep clear of it.
      grid.add(box, -1);
      labels.add(box, 0);
      placed[i] = corner;
      return true;
    };
    const auto spots_around = corners(s);
    const auto fits = [&](bool over_marks) {
      return std::any_of(spots_around.begin(), spots_around.end(),
                         [&](const MapPoint& corner) { return take(corner, over_marks); });
    };
    if (fits(false) || !s.essential) continue;
    if (fits(true)) continue;
    // An essential label hemmed in by other essential labels moves off its mark by whole lines.
    for (int lines = 1; lines <= kFurthestLines && !placed[i]; ++lines) {
      for (const MapPoint& corner : spots_around) {
        if (take({corner.x, corner.y - lines * s.h}, true) ||
            take({corner.x, corner.y + lines * s.h}, true)) {
          break;
        }
      }
    }
  }
  return placed;
}

}  // namespace kyrenite
