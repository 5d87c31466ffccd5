#pragma once

#include <string>

#include "crystal/structure_factor.h"
#include "model/tables.h"
#include "projection/second_crystal.h"

namespace kyrenite {

// The pole table (h,k,l,x,y) or the axis table (u,v,w,x,y) of the last recompute as CSV, one row
// per stored entry in table order; x right, y up, in map units; numbers read back exactly. With
// `hemisphere`, a column says upper or lower. With `factors`, the pole table gains d (the
// spacing of the listed reflection, in the cell's unit) and F (its |F|) after y. With a
// wavelength (in the cell's unit), the pole table gains bragg_deg: each reflection's Bragg
// angle in degrees, empty where none reflects. With `second`, crystal B's rows follow A's in B's
// own indices, and the columns crystal (1 or 2) and variant (B's, empty for A) come last.
std::string table_csv(const Tables& tables, bool axes, bool hemisphere = false,
                      const StructureFactors* factors = nullptr, double wavelength = 0,
                      const SecondTables* second = nullptr);

}  // namespace kyrenite
