/*
 * Tests ReflectionConditions, built from a fixture's space group or from null. It is checked
 * against hand-written extinction rules over every index from -6 to 6, and against single known
 * reflections. lowest_allowed_order walks the multiples n·(h k l) of a direction. It answers with
 * the first n whose multiple is not absent, and with none once a multiple fails the range
 * predicate.
 */
#include "crystal/reflection_conditions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "crystal/crystal_file.h"
#include "crystal/space_group.h"

namespace kyrenite {
namespace {

// On a load failure the failure is recorded and null is returned, so the test goes on against a
// ReflectionConditions with no group.
const gemmi::SpaceGroup* group_of(const std::string& file) {
  const auto loaded = load_crystal(std::string(KYRENITE_CIF_DIR) + "/" + file);
  EXPECT_TRUE(std::holds_alternative<Crystal>(loaded)) << file;
  return std::holds_alternative<Crystal>(loaded) ? std::get<Crystal>(loaded).space_group : nullptr;
}

// In C++, -3 % 2 is -1, so oddness is tested against zero, which also holds for negative indices.
bool odd(int n) { return n % 2 != 0; }
// F centring requires h+k, h+l and k+l all even. That holds exactly when all three indices share
// parity: (2 0 0) passes and (2 1 0) fails.
bool same_parity(int h, int k, int l) { return odd(h) == odd(k) && odd(k) == odd(l); }
bool any_zero(int h, int k, int l) { return h == 0 || k == 0 || l == 0; }

// The reflection conditions of International Tables, vol. A, written out for each crystal: the
// rule says whether (h k l) is absent. Hexagonal rules use i = -h-k.
struct Rule {
  const char* file;
  bool (*absent)(int h, int k, int l);
};

const Rule kRules[] = {
    // F: h+k, h+l, k+l = 2n.
    {"nacl.cif", [](int h, int k, int l) { return !same_parity(h, k, l); }},
    // F, and with a zero index (0kl and its cubic equivalents) the other two sum to 4n.
    {"silicon.cif",
     [](int h, int k, int l) {
       // Examples: (4 0 0) sums to 4 and is allowed. (2 0 0) and (4 2 0) each have a zero and sum
       // to 2 and 6, so both are absent. (2 2 2) has no zero and is allowed.
       return !same_parity(h, k, l) || (any_zero(h, k, l) && (h + k + l) % 4 != 0);
     }},
    // I: h+k+l = 2n.
    {"alpha_iron.cif", [](int h, int k, int l) { return odd(h + k + l); }},
    // hh-2hl and its equivalents (two of h, k, i equal), 000l: l = 2n.
    {"magnesium.cif",
     [](int h, int k, int l) {
       const int i = -h - k;
       // For (1 0 1), i = -1 and no two of 1, 0, -1 are equal, so it is allowed. (1 1 1) has h = k
       // and odd l, so it is absent.
       return (h == k || k == i || h == i) && odd(l);
     }},
    // 000l: l = 3n.
    {"quartz.cif", [](int h, int k, int l) { return h == 0 && k == 0 && l % 3 != 0; }},
    // unique axis b: h0l: l = 2n; 0k0: k = 2n; 00l: l = 2n.
    {"baddeleyite.cif",
     [](int h, int k, int l) { return (k == 0 && odd(l)) || (h == 0 && l == 0 && odd(k)); }},
    // obverse R: -h+k+l = 3n; h-h0l and its equivalents (one of h, k, i zero): l = 2n.
    {"calcite_uncertainties.cif",
     [](int h, int k, int l) {
       const int i = -h - k;
       // For (0 0 3), -h+k+l = 3 passes, but h = 0 with odd l makes it absent. For (1 0 4), the
       // sum is 3 and l is even, so it is allowed.
       return (-h + k + l) % 3 != 0 || ((h == 0 || k == 0 || i == 0) && odd(l));
     }},
};

class AbsenceRuleTest : public testing::TestWithParam<Rule> {};

TEST_P(AbsenceRuleTest, AgreesWithInternationalTablesOverAllSmallIndices) {
  const ReflectionConditions conditions(group_of(GetParam().file));
  // 13³ = 2197 triples per crystal, including (0 0 0), which every rule here leaves allowed.
  constexpr int kRange = 6;
  for (int h = -kRange; h <= kRange; ++h) {
    for (int k = -kRange; k <= kRange; ++k) {
      for (int l = -kRange; l <= kRange; ++l) {
        EXPECT_EQ(conditions.is_absent({h, k, l}), GetParam().absent(h, k, l))
            << GetParam().file << " (" << h << " " << k << " " << l << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Crystals, AbsenceRuleTest, testing::ValuesIn(kRules),
                         [](const auto& case_info) {
                           const std::string file = case_info.param.file;
                           // Names are the file name up to its first '_' or '.':
                           // 'calcite_uncertainties.cif' gives 'calcite' and 'nacl.cif' gives
                           // 'nacl'.
                           return file.substr(0, file.find_first_of("_."));
                         });

// A few reflections a microscopist knows by heart, independent of the rules above.
struct Reflection {
  const char* file;
  Miller hkl;
  bool absent;
};

class KnownReflectionTest : public testing::TestWithParam<Reflection> {};

TEST_P(KnownReflectionTest, IsAbsentOrNot) {
  const ReflectionConditions conditions(group_of(GetParam().file));
  EXPECT_EQ(conditions.is_absent(GetParam().hkl), GetParam().absent);
}

INSTANTIATE_TEST_SUITE_P(
    Crystals, KnownReflectionTest,
    testing::Values(
        Reflection{"nacl.cif", {1, 0, 0}, true}, Reflection{"nacl.cif", {1, 1, 1}, false},
        Reflection{"nacl.cif", {2, 0, 0}, false}, Reflection{"nacl.cif", {2, 1, 0}, true},
        Reflection{"silicon.cif", {2, 0, 0}, true}, Reflection{"silicon.cif", {4, 0, 0}, false},
        Reflection{"silicon.cif", {2, 2, 0}, false}, Reflection{"silicon.cif", {4, 2, 0}, true},
        // 222 vanishes in silicon only through the atoms' sites, not the space group.
        Reflection{"silicon.cif", {2, 2, 2}, false}, Reflection{"alpha_iron.cif", {1, 0, 0}, true},
        Reflection{"alpha_iron.cif", {1, 1, 0}, false},
        Reflection{"alpha_iron.cif", {1, 1, 1}, true}, Reflection{"magnesium.cif", {0, 0, 1}, true},
        Reflection{"magnesium.cif", {0, 0, 2}, false},
        Reflection{"magnesium.cif", {1, 0, 1}, false}, Reflection{"magnesium.cif", {1, 1, 1}, true},
        Reflection{"quartz.cif", {0, 0, 2}, true}, Reflection{"quartz.cif", {0, 0, 3}, false},
        Reflection{"quartz.cif", {1, 0, 1}, false}, Reflection{"baddeleyite.cif", {1, 0, 1}, true},
        Reflection{"baddeleyite.cif", {1, 0, 2}, false},
        Reflection{"baddeleyite.cif", {0, 1, 0}, true},
        Reflection{"baddeleyite.cif", {1, 1, 1}, false},
        Reflection{"calcite_uncertainties.cif", {1, 0, 4}, false},
        Reflection{"calcite_uncertainties.cif", {0, 0, 3}, true},
        Reflection{"calcite_uncertainties.cif", {0, 0, 6}, false}));

TEST(ReflectionConditions, NoSpaceGroupAbsentsNothing) {
  const ReflectionConditions none(nullptr);
  for (const Miller& hkl : {Miller{1, 0, 0}, Miller{0, 0, 1}, Miller{1, 1, 0}}) {
    EXPECT_FALSE(none.is_absent(hkl));
  }
}

// Within a search range of 3 (each index between -3 and 3).
bool within_three(const Miller& hkl) {
  return std::abs(hkl[0]) <= 3 && std::abs(hkl[1]) <= 3 && std::abs(hkl[2]) <= 3;
}

struct Order {
  const char* test_name;
  const char* file;  // nullptr: no space group
  Miller direction;
  std::optional<int> order;
};

class LowestOrderTest : public testing::TestWithParam<Order> {};

TEST_P(LowestOrderTest, IsTheFirstAllowedMultipleInRange) {
  // A null file gives a null group; the NoSpaceGroup and LongDirectionOutside rows take this path.
  const ReflectionConditions conditions(GetParam().file ? group_of(GetParam().file) : nullptr);
  EXPECT_EQ(lowest_allowed_order(conditions, GetParam().direction, within_three), GetParam().order);
}

// FccNegative: (0 -1 1) has mixed parity and (0 -2 2) is all even, so the order is 2.
// DiamondCubeNormalBeyondThree: 100, 200 and 300 are absent and 400 is outside.
// LongDirectionOutside: (4 0 0) is already outside, so the answer is none even with nothing
// absent.
INSTANTIATE_TEST_SUITE_P(
    Crystals, LowestOrderTest,
    testing::Values(Order{"FccCubeNormal", "nacl.cif", {1, 0, 0}, 2},
                    Order{"FccOctahedronStays", "nacl.cif", {1, 1, 1}, 1},
                    Order{"FccNegative", "nacl.cif", {0, -1, 1}, 2},
                    Order{"FccMixedParityOutOfRange", "nacl.cif", {2, 1, 0}, std::nullopt},
                    Order{"DiamondCubeNormalBeyondThree", "silicon.cif", {1, 0, 0}, std::nullopt},
                    Order{"BccOctahedron", "alpha_iron.cif", {1, 1, 1}, 2},
                    Order{"HcpBasal", "magnesium.cif", {0, 0, 1}, 2},
                    Order{"HcpPyramidal", "magnesium.cif", {1, 0, 1}, 1},
                    Order{"QuartzBasal", "quartz.cif", {0, 0, 1}, 3},
                    Order{"MonoclinicScrewAxis", "baddeleyite.cif", {0, 1, 0}, 2},
                    Order{"NoSpaceGroup", nullptr, {1, 0, 0}, 1},
                    Order{"FccAllOddStays", "nacl.cif", {3, 3, 1}, 1},
                    Order{"LongDirectionOutside", nullptr, {4, 0, 0}, std::nullopt}),
    [](const auto& case_info) { return std::string(case_info.param.test_name); });

TEST(LowestOrder, DiamondCubeNormalIsFourthOrder) {
  const ReflectionConditions conditions(group_of("silicon.cif"));
  const auto within_four = [](const Miller& hkl) {
    return std::abs(hkl[0]) <= 4 && std::abs(hkl[1]) <= 4 && std::abs(hkl[2]) <= 4;
  };
  // With the range widened to 4, (4 0 0) lies inside and is allowed, so the order is 4; the
  // negative direction gives the same.
  EXPECT_EQ(lowest_allowed_order(conditions, {1, 0, 0}, within_four), 4);
  EXPECT_EQ(lowest_allowed_order(conditions, {0, 0, -1}, within_four), 4);
}

TEST(LowestOrder, StopsAtTheFirstMultipleOutside) {
  const ReflectionConditions conditions(group_of("nacl.cif"));
  int asked = 0;
  const auto only_the_first = [&asked](const Miller& hkl) {
    ++asked;
    return hkl == Miller{1, 0, 0};
  };
  EXPECT_EQ(lowest_allowed_order(conditions, {1, 0, 0}, only_the_first), std::nullopt);
  // (1 0 0) is inside but absent for F, and (2 0 0) is outside, so no third multiple is asked
  // about.
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace kyrenite
