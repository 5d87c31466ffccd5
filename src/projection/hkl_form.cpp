#include "projection/hkl_form.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace kyrenite {

std::vector<IndexTriple> hkl_form(const PointGroup& group, const IndexTriple& hkl) {
  std::set<IndexTriple, std::greater<>> members;
  const Vec3 row(hkl[0], hkl[1], hkl[2]);
  // The group holds each W⁻¹ with W, so (h k l) W runs over the same planes as (h k l) W⁻¹.
  for (const Mat33& w : group.operations) {
    const Vec3 image = w.left_multiply(row);
    const IndexTriple member = {static_cast<int>(std::lround(image.x)),
                                static_cast<int>(std::lround(image.y)),
                                static_cast<int>(std::lround(image.z))};
    members.insert(member);
    members.insert({-member[0], -member[1], -member[2]});
  }
  return {members.begin(), members.end()};
}

}  // namespace kyrenite
