/*
 * Checks how CIF symmetry is read. Four silicon fixtures, run as one parameterised test, must each
 * resolve to the Hall setting F 4d 2 3 -1d and give the same absences as gemmi's reference setting
 * of group 227. Only the fixture whose symbol disagrees with its operations gets a note, written
 * in both languages. A block with no symmetry loads with a null group and a note that it is
 * treated as P 1. Malformed symmetry text appended to a minimal cell is refused, and the English
 * message must contain the offending text.
 */
#include <gtest/gtest.h>

#include <gemmi/symmetry.hpp>
#include <string>

#include "crystal/crystal_file.h"
#include "crystal/reflection_conditions.h"
#include "crystal_fixture.h"

namespace kyrenite {
namespace {

// A load failure is recorded by loaded_fixture, which then returns a default Crystal, so the test
// goes on and fails on its checks.
Crystal loaded(const std::string& name) { return loaded_fixture(name); }

struct SymmetryForm {
  const char* file;
  const char* note;  // a part of the one note expected, or "" for none
};

// gtest prints this file name for a failing case instead of the struct's raw bytes.
void PrintTo(const SymmetryForm& form, std::ostream* out) { *out << form.file; }

class SymmetryFormTest : public testing::TestWithParam<SymmetryForm> {};

// Every form names F d -3 m in origin choice 1, so the same reflections are allowed.
TEST_P(SymmetryFormTest, GivesTheGroupAndItsAllowedReflections) {
  const Crystal crystal = loaded(GetParam().file);
  ASSERT_NE(crystal.space_group, nullptr);
  EXPECT_STREQ(crystal.space_group->hall, "F 4d 2 3 -1d");
  const ReflectionConditions conditions(crystal.space_group);
  // Both lists must agree on all 13³ = 2197 triples from -6 to 6, so the file's setting is judged
  // only by the absences it produces.
  const ReflectionConditions reference(&gemmi::get_spacegroup_reference_setting(227));
  for (int h = -6; h <= 6; ++h) {
    for (int k = -6; k <= 6; ++k) {
      for (int l = -6; l <= 6; ++l) {
        EXPECT_EQ(conditions.is_absent({h, k, l}), reference.is_absent({h, k, l}))
            << h << " " << k << " " << l;
      }
    }
  }
  EXPECT_FALSE(conditions.is_absent({1, 1, 1}));
  EXPECT_TRUE(conditions.is_absent({2, 0, 0}));
  EXPECT_FALSE(conditions.is_absent({2, 2, 2}));  // zero only through the atoms' positions
  const std::string expected = GetParam().note;
  // An empty note demands no notes at all. Otherwise there must be exactly one note, whose English
  // contains the text and whose Japanese is not empty.
  if (expected.empty()) {
    EXPECT_TRUE(crystal.notes.empty());
  } else {
    ASSERT_EQ(crystal.notes.size(), 1u);
    EXPECT_NE(crystal.notes[0].message_en.find(expected), std::string::npos)
        << crystal.notes[0].message_en;
    EXPECT_FALSE(crystal.notes[0].message_ja.empty());
  }
}

const SymmetryForm kForms[] = {
    {"silicon_hm.cif", ""},
    {"silicon_hall.cif", ""},
    {"silicon_operations.cif", ""},
    {"silicon_disagreeing.cif", "disagrees with the symmetry operations: using the operations"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, SymmetryFormTest, testing::ValuesIn(kForms));

// No symmetry leaves the group null rather than building a P 1 group; only the note says P 1.
TEST(CifSymmetry, NoSymmetryIsTreatedAsP1AndSaysSo) {
  const Crystal crystal = loaded("silicon_no_symmetry.cif");
  EXPECT_EQ(crystal.space_group, nullptr);
  ASSERT_EQ(crystal.notes.size(), 1u);
  EXPECT_NE(crystal.notes[0].message_en.find("treated as P 1"), std::string::npos);
  EXPECT_NE(crystal.notes[0].message_ja.find("P 1"), std::string::npos);
}

TEST(CifSymmetry, FileWithSymbolOnlyHasNoNote) { EXPECT_TRUE(loaded("nacl.cif").notes.empty()); }

struct BadSymmetry {
  const char* test_name;
  const char* text;
  const char* message;
};

void PrintTo(const BadSymmetry& bad, std::ostream* out) { *out << bad.test_name; }

class BadSymmetryTest : public testing::TestWithParam<BadSymmetry> {};

// A valid cubic cell, so the appended symmetry text is the only fault in each case.
constexpr const char* kCell =
    "data_x\n_cell_length_a 4\n_cell_length_b 4\n_cell_length_c 4\n"
    "_cell_angle_alpha 90\n_cell_angle_beta 90\n_cell_angle_gamma 90\n";

TEST_P(BadSymmetryTest, IsRefusedNamingTheTag) {
  const auto read = read_crystal(std::string(kCell) + GetParam().text, "mem.cif");
  ASSERT_TRUE(std::holds_alternative<CrystalProblem>(read));
  const std::string message = std::get<CrystalProblem>(read).message_en;
  EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
}

// The last case lists x,y,z and a shift of one third along x, a pair of operations that belongs to
// no space group setting.
const BadSymmetry kBadSymmetries[] = {
    {"UnknownHall", "_space_group_name_Hall 'Q 9z'\n", "_space_group_name_Hall 'Q 9z' is unknown"},
    {"UnreadableOperation", "loop_\n_space_group_symop_operation_xyz\nx,y,z\n'x,y'\n",
     "'x,y' is not a symmetry operation"},
    {"OperationsOfNoGroup", "loop_\n_symmetry_equiv_pos_as_xyz\nx,y,z\n'x+1/3,y,z'\n",
     "operations of no known space group setting"},
};

INSTANTIATE_TEST_SUITE_P(Texts, BadSymmetryTest, testing::ValuesIn(kBadSymmetries));

}  // namespace
}  // namespace kyrenite
