#pragma once

#include <string>
#include <variant>
#include <vector>

#include "model/cell.h"

namespace gemmi {
struct SpaceGroup;
}

namespace kyrenite {

// A message for the window and the command line, in both languages.
struct CrystalMessage {
  std::string message_ja;
  std::string message_en;
};

// Why a crystal file or a space-group symbol cannot be used.
using CrystalProblem = CrystalMessage;

// One atom site of the asymmetric unit.
struct AtomSite {
  std::string element;         // the symbol, as gemmi names it ("Si", "O")
  double x = 0, y = 0, z = 0;  // fractional
  double occupancy = 1;        // as the file gives it, before any special position is allowed for
  double u_iso = 0;            // isotropic displacement in Å², from U_iso or B_iso; 0 when none
};

// A crystal as read from a file: enough to draw it, to say what it is and to compute its
// structure factors.
struct Crystal {
  std::string name;
  std::string formula;  // empty when the file gives none
  Cell cell;
  const gemmi::SpaceGroup* space_group = nullptr;  // null: none given, which behaves as P 1
  std::string source;                              // the file as the user named it
  std::string block;                               // the data block it came from
  std::vector<AtomSite> atoms;                     // empty when the file gives none usable
  std::vector<CrystalMessage> notes;               // what the reader should be told, e.g. "as P 1"
};

// Either the whole value or the reason there is none; nothing is half-filled.
template <class T>
using OrProblem = std::variant<T, CrystalProblem>;

}  // namespace kyrenite
