#pragma once

#include <cstdint>

namespace kyrenite {

// What a drawn item is, so that an export can be styled by layer and new layers told apart from
// the old ones. An item drawn outside any layer is `other`.
enum class Role : std::uint8_t {
  other,
  net,          // the Wulff or Schmidt net, its axes and rim
  primitive,    // the primitive circle of the map
  centre,       // the mark at the centre of the map
  pole,         // a plane pole's mark
  axis,         // a zone axis's mark
  label,        // the indices beside a mark
  trace,        // a zone's trace
  selection,    // rings and great circle over the marks picked for measuring
  pick,         // the mark of a pick on the canvas
  conventions,  // the line naming projection, hemisphere and centre
  header,       // the printed page's header lines
  note,         // a further line under the page's header (the crystal)
  message,      // a message printed on the window's own surface
  holder,       // the holder's reach and its lines of constant α and β
  cone,         // a small circle at a chosen angle from a pole
  kikuchi,      // the two edges of a reflection's Kikuchi band
  data,         // the user's own data: its marks, labels and legend
  symmetry,     // the point group's axes as their glyphs, and its symbol
  mirror,       // the point group's mirrors as heavy great circles
  family,       // the members of a form {h k l}
  second,       // the second crystal's marks, labels and legend
};

// The role's name as the JSON display list and the SVG class write it.
const char* role_name(Role role);

}  // namespace kyrenite
