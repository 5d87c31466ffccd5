#pragma once

#include <string>
#include <variant>

#include "model/cell.h"

namespace gemmi {
struct SpaceGroup;
}

namespace kyrenite {

// A crystal as read from a file: enough to draw it and to say what it is.
struct Crystal {
  std::string name;
  std::string formula;  // empty when the file gives none
  Cell cell;
  const gemmi::SpaceGroup* space_group = nullptr;  // null: none given, which behaves as P 1
  std::string source;                              // the file as the user named it
  std::string block;                               // the data block it came from
};

// Why a crystal file or a space-group symbol cannot be used, for the window and the command line.
struct CrystalProblem {
  std::string message_ja;
  std::string message_en;
};

// Either the whole value or the reason there is none; nothing is half-filled.
template <class T>
using OrProblem = std::variant<T, CrystalProblem>;

}  // namespace kyrenite
