/*
 * Pins the degree-based d_cos and d_sin to fixed values, and checks the zero_adj threshold, the
 * sign and scale behaviour of determinant, and turn_into_view with no in-plane turn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/projection_frame.h"
#include "geometry/vector_functions.h"

namespace kyrenite {
namespace {

TEST(AngleFunctions, UseTheProgramsPi) {
  // The expected values, including the non-zero results at 90 and 180, are fixed constants; only
  // the results at 0 are exact.
  EXPECT_NEAR(d_cos(90), 4.7305e-8, 1e-12);
  EXPECT_NEAR(d_sin(180), 9.46e-8, 1e-10);
  EXPECT_NEAR(d_cos(120), -0.49999994537662, 1e-14);
  EXPECT_EQ(d_sin(0), 0.0);
  EXPECT_EQ(d_cos(0), 1.0);
}

// 0.00001 is kept and anything smaller in magnitude becomes 0, so the threshold is strict.
TEST(ZeroAdj, SnapsStrictlyBelowTheThreshold) {
  const struct {
    double in, out;
  } cases[] = {{0.00001, 0.00001}, {-0.00001, -0.00001}, {-0.0000099, 0}, {0.0000099, 0}, {0, 0},
               {d_cos(90), 0},     {1e-300, 0},          {2.5, 2.5}};
  for (const auto& c : cases) EXPECT_EQ(zero_adj(c.in), c.out) << c.in;
  // A snapped negative value must come back as +0, not -0.
  EXPECT_FALSE(std::signbit(zero_adj(-1e-9)));
}

TEST(Determinant, IsOneForTheIdentityAndChangesSignWithASwap) {
  EXPECT_EQ(determinant({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1);
  EXPECT_EQ(determinant({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -1);
  EXPECT_EQ(determinant({2, -1, 0}, {1, 3, 4}, {0, 5, -2}), -54);
  EXPECT_EQ(determinant({1, 3, 0}, {2, -1, 5}, {4, 0, -2}),
            -determinant({2, -1, 5}, {1, 3, 0}, {4, 0, -2}));
  EXPECT_EQ(determinant({1, 2, 3}, {2, 4, 6}, {7, 8, 9}), 0);  // two parallel rows
}

// Without an in-plane turn a vector is carried into the view frame by the rows of CS alone.
TEST(Rotation, RowsApplyCs) {
  const Turn none;
  // An empty SL with the identity CS; only CS takes part in the product.
  Rotation r{{}, Mat33(1, 0, 0, 0, 1, 0, 0, 0, 1)};
  const Vec3 identity = turn_into_view(r, none, {2, 3, 4});
  EXPECT_EQ(identity.x, 2);
  EXPECT_EQ(identity.y, 3);
  EXPECT_EQ(identity.z, 4);
  // The rows dotted with (1, -1, 2) give 1 - 2 + 6 = 5, 4 - 5 + 12 = 11 and 7 - 8 + 18 = 17.
  r.CS = Mat33(1, 2, 3, 4, 5, 6, 7, 8, 9);
  const Vec3 v = turn_into_view(r, none, {1, -1, 2});
  EXPECT_EQ(v.x, 5);
  EXPECT_EQ(v.y, 11);
  EXPECT_EQ(v.z, 17);
}

}  // namespace
}  // namespace kyrenite
