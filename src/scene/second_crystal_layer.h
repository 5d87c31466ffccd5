#pragma once

#include "model/inputs.h"
#include "projection/plot_coordinates.h"
#include "projection/second_crystal.h"

namespace kyrenite {

// The palette number crystal B is drawn in.
inline constexpr int kSecondCrystalColor = 9;

// Crystal B over crystal A: each mark of B's table shown (poles or axes, as for A) as a square (a
// diamond on the lower hemisphere where both are drawn), labelled in B's own indices a line
// below, and a legend telling the two crystals apart at the picture's top left. The pen and
// current point are given back as found. Nothing is drawn without a second crystal.
void draw_second_crystal(const Target& target, const SecondTables& tables,
                         const ProjectionInputs& inputs);

}  // namespace kyrenite
