#pragma once

#include <string>
#include <vector>

#include "geometry/projection_frame.h"
#include "model/inputs.h"
#include "model/tables.h"
#include "projection/table_fill.h"

namespace kyrenite {

// A second crystal B drawn over crystal A: its cell and, for each variant drawn, the matrix that
// takes A's Cartesian components to B's (c_B = M c_A) with the variant's number from 1.
struct SecondCrystal {
  Cell cell;
  std::vector<Mat33> orientations;
  std::vector<int> variants;
  std::string legend;  // what the picture's legend says of B
};

// A mark of crystal B: B's own indices, where it lies, and the variant it belongs to.
struct SecondEntry {
  TableEntry entry;
  int variant = 1;
};

struct SecondTables {
  std::vector<SecondEntry> poles, axes;
};

// B's real basis, seen from A's Cartesian frame through M.
Basis second_basis_in_first(const Basis& real_b, const Mat33& m);

// Fills B's pole and axis tables in A's view, over the same search range and hemisphere as A's;
// both together hold at most a table's capacity.
Fill fill_second_crystal(const ProjectionInputs& inputs, const ViewFrame& frame,
                         SecondTables& tables);

}  // namespace kyrenite
