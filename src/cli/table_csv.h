#pragma once

#include <string>

#include "model/tables.h"

namespace kyrenite {

// The pole table (h,k,l,x,y) or the axis table (u,v,w,x,y) of the last recompute as CSV, one row
// per stored entry in table order; x right, y up, in map units; numbers read back exactly. With
// `hemisphere`, a last column says upper or lower.
std::string table_csv(const Tables& tables, bool axes, bool hemisphere = false);

}  // namespace kyrenite
