#include <gtest/gtest.h>

#include <cmath>

#include "geometry/vector_functions.h"

namespace kyrenite {
namespace {

TEST(AngleFunctions, UseTheProgramsPi) {
  EXPECT_NEAR(d_cos(90), 4.7305e-8, 1e-12);
  EXPECT_NEAR(d_sin(180), 9.46e-8, 1e-10);
  EXPECT_NEAR(d_cos(120), -0.49999994537662, 1e-14);
  EXPECT_EQ(d_sin(0), 0.0);
  EXPECT_EQ(d_cos(0), 1.0);
}

TEST(ZeroAdj, SnapsStrictlyBelowTheThreshold) {
  const struct {
    double in, out;
  } cases[] = {{0.00001, 0.00001}, {-0.00001, -0.00001}, {-0.0000099, 0}, {0.0000099, 0}, {0, 0},
               {d_cos(90), 0},     {1e-300, 0},          {2.5, 2.5}};
  for (const auto& c : cases) EXPECT_EQ(zero_adj(c.in), c.out) << c.in;
  EXPECT_FALSE(std::signbit(zero_adj(-1e-9)));
}

TEST(CrossProduct, GivesTheScaledCrossProduct) {
  EXPECT_EQ(CrossProX(0, 1, 0, 0, 0, 1, 1), 1);
  EXPECT_EQ(CrossProY(0, 1, 0, 0, 0, 1, 1), 0);
  EXPECT_EQ(CrossProZ(0, 1, 0, 0, 0, 1, 1), 0);
  // (1, 2, 3) x (4, 5, 6) = (-3, 6, -3), halved.
  EXPECT_EQ(CrossProX(1, 2, 3, 4, 5, 6, 2), -1.5);
  EXPECT_EQ(CrossProY(1, 2, 3, 4, 5, 6, 2), 3);
  EXPECT_EQ(CrossProZ(1, 2, 3, 4, 5, 6, 2), -1.5);
}

TEST(DotPro, AddsTheThreeProducts) { EXPECT_EQ(DotPro(1, 2, 3, 4, -5, 6), 12); }

TEST(Determinant, IsOneForTheIdentityAndChangesSignWithASwap) {
  EXPECT_EQ(determinant(1, 0, 0, 0, 1, 0, 0, 0, 1), 1);
  EXPECT_EQ(determinant(0, 1, 0, 1, 0, 0, 0, 0, 1), -1);
  EXPECT_EQ(determinant(2, -1, 0, 1, 3, 4, 0, 5, -2), -54);
  EXPECT_EQ(determinant(1, 3, 0, 2, -1, 5, 4, 0, -2), -determinant(2, -1, 5, 1, 3, 0, 4, 0, -2));
  EXPECT_EQ(determinant(1, 2, 3, 2, 4, 6, 7, 8, 9), 0);  // two parallel rows
}

TEST(Rotation, RowsApplyCs) {
  State s;
  s.CS11 = 1, s.CS22 = 1, s.CS33 = 1;
  EXPECT_EQ(rotax(s, 2, 3, 4), 2);
  EXPECT_EQ(rotay(s, 2, 3, 4), 3);
  EXPECT_EQ(rotaz(s, 2, 3, 4), 4);
  s.CS11 = 1, s.CS12 = 2, s.CS13 = 3, s.CS21 = 4, s.CS22 = 5, s.CS23 = 6;
  s.CS31 = 7, s.CS32 = 8, s.CS33 = 9;
  EXPECT_EQ(rotax(s, 1, -1, 2), 5);
  EXPECT_EQ(rotay(s, 1, -1, 2), 11);
  EXPECT_EQ(rotaz(s, 1, -1, 2), 17);
}

}  // namespace
}  // namespace kyrenite
