#pragma once

#include <vector>

#include "crystal/point_group.h"
#include "projection/symmetry_elements.h"

namespace kyrenite {

// The form {h k l}: the images (h k l) W of the plane under every operation of the group, with
// their opposites (Friedel's law, as diffraction sees them), each once, from the highest indices
// down. Its size is the form's multiplicity.
std::vector<IndexTriple> hkl_form(const PointGroup& group, const IndexTriple& hkl);

}  // namespace kyrenite
