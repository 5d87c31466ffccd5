#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kyrenite {

// One printed item of a label: bytes [begin, begin + length) of the label's text, drawn dx twips
// right of the label's start.
struct TextPiece {
  std::size_t begin = 0, length = 0;
  double dx = 0;
  bool operator==(const TextPiece&) const = default;
};

// A bar drawn over digits in place of a minus sign, from..to twips right of the label's start.
struct Overbar {
  double from = 0, to = 0;
  bool operator==(const Overbar&) const = default;
};

// A print statement laid out as one text: its items where the print layout puts them.
struct LabelText {
  std::string text;
  std::vector<TextPiece> pieces;
  std::vector<Overbar> bars;
  double origin_x = 0;  // where it was laid out: print zones count from the surface's left edge
  double end_x = 0;     // the current point after the last item
  bool ends_line = false;
  // A label placed apart from its mark remembers the mark's centre, so a leader can join them.
  bool anchored = false;
  double anchor_x = 0, anchor_y = 0;
  double width() const { return end_x - origin_x; }
  std::string piece(const TextPiece& p) const { return text.substr(p.begin, p.length); }
};

}  // namespace kyrenite
