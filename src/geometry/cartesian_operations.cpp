/*
 * Turns fractional point-group operations into Cartesian rotations by conjugating each one with
 * the real-basis matrix O.
 */
#include "geometry/cartesian_operations.h"

namespace kyrenite {

std::vector<Mat33> cartesian_operations(const std::vector<Mat33>& fractional, const Basis& real) {
  // The constructor takes rows, so laid out this way a, b and c become the columns of O.
  const Mat33 O(real.a.x, real.b.x, real.c.x,  //
                real.a.y, real.b.y, real.c.y,  //
                real.a.z, real.b.z, real.c.z);
  const Mat33 O_inverse = O.inverse();
  std::vector<Mat33> cartesian;
  cartesian.reserve(fractional.size());
  for (const Mat33& w : fractional) cartesian.push_back(O.multiply(w).multiply(O_inverse));
  return cartesian;
}

}  // namespace kyrenite
