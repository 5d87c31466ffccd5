#pragma once

#include <string>

#include "model/surface.h"
#include "model/tables.h"

namespace kyrenite {

// The report's messages printed one a line on a surface, as the window once showed them on its
// own; the recorded corpus and the table tests keep reading them there.
inline void print_report(const RecomputeReport& report, Surface& surface) {
  const InRole as_message(surface, Role::message);
  for (const std::string& line : report.messages()) surface.Print({PrintItem(line, '\n')});
}

}  // namespace kyrenite
