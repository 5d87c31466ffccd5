#pragma once

#include <span>
#include <vector>

namespace kyrenite {

// A rectangle of whole pixels: columns left up to right, rows top up to bottom, ends excluded.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const PixelRect&) const = default;
};

// The pixels the rectangles cover, as rectangles that do not overlap, band by band from the top,
// each band's spans from the left. Filling thousands of overlapping boxes costs a call each;
// their cover takes a few hundred.
std::vector<PixelRect> pixel_cover(std::span<const PixelRect> rects);

}  // namespace kyrenite
