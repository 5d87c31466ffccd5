#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "geometry/index_arithmetic.h"
#include "projection/index_enumeration.h"

using namespace kyrenite;

namespace {

using Triples = std::vector<std::tuple<int, int, int>>;

// Every triple of the cube, tested one by one, in loop order.
Triples tested_one_by_one(int S) {
  Triples out;
  for (int i = -S; i <= S; ++i) {
    for (int j = -S; j <= S; ++j) {
      for (int k = -S; k <= S; ++k) {
        if (chk_ijk(i, j, k, S)) out.emplace_back(i, j, k);
      }
    }
  }
  return out;
}

// The kept lists hold exactly the triples the test accepts, in the same order, so tables filled
// from them are the tables the loop filled.
TEST(ReducedTriples, AreTheTriplesTheTestAcceptsInLoopOrder) {
  for (const int S : {0, 1, 2, 7, kLargestKeptRange}) {
    Triples kept;
    for (const ReducedTriple& t : reduced_triples(S)) kept.emplace_back(t.i, t.j, t.k);
    EXPECT_EQ(kept, tested_one_by_one(S)) << "S = " << S;
  }
  EXPECT_TRUE(reduced_triples(0).empty());
  EXPECT_EQ(reduced_triples(1).size(), 6u);  // the six unit directions
}

// Beyond the kept ranges the triples are still visited, one by one, in the same order.
TEST(ReducedTriples, RangesBeyondTheKeptOnesAreStillEnumerated) {
  ProjectionInputs inputs;
  inputs.range = kLargestKeptRange + 3;
  inputs.symmetric = false;
  const Basis unit{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Triples visited;
  for_each_index_vector(inputs, unit, [&visited](int i, int j, int k, const Vec3&) {
    visited.emplace_back(i, j, k);
    return Visit::next;
  });
  EXPECT_EQ(visited, tested_one_by_one(kLargestKeptRange + 3));
}

}  // namespace
