/*
 * Tests load_crystal on fixture files and read_crystal on in-memory text. Each good fixture must
 * yield the exact name, formula, cell, gemmi extended symbol, group number and source path. The
 * block is picked by name, or taken first when the name is empty. Bad files must fail with English
 * and Japanese messages that both start with the path and differ from each other, with the English
 * giving the reason. Faults inside a parsed block must also name the block, and a block with no
 * symmetry loads with a null group and its block name as name.
 */
#include "crystal/crystal_file.h"

#include <gtest/gtest.h>

#include <gemmi/symmetry.hpp>
#include <string>

namespace kyrenite {
namespace {

// KYRENITE_CIF_DIR names the fixture folder; cif_fixture in crystal_fixture.h makes the same join.
std::string fixture(const std::string& name) { return std::string(KYRENITE_CIF_DIR) + "/" + name; }

struct GoodFile {
  const char* test_name;
  const char* file;
  // An empty block name takes the file's first data block, as the FirstOfTwoBlocks row shows; a
  // name selects that block.
  const char* block;
  const char* name;
  const char* formula;
  Cell cell;
  const char* space_group;  // gemmi's extended symbol
  int number;
};

void PrintTo(const GoodFile& file, std::ostream* out) { *out << file.test_name; }

class GoodFileTest : public testing::TestWithParam<GoodFile> {};

TEST_P(GoodFileTest, LoadsCellSpaceGroupNameAndFormula) {
  const GoodFile& expected = GetParam();
  const auto loaded = load_crystal(fixture(expected.file), expected.block);
  ASSERT_TRUE(std::holds_alternative<Crystal>(loaded))
      << std::get<CrystalProblem>(loaded).message_en;
  const Crystal& crystal = std::get<Crystal>(loaded);
  EXPECT_EQ(crystal.name, expected.name);
  EXPECT_EQ(crystal.formula, expected.formula);
  // These use exact double equality, so the loaded cell must equal the typed value. Even the row
  // for the file named for uncertainties expects a plain 4.9896.
  EXPECT_EQ(crystal.cell.a, expected.cell.a);
  EXPECT_EQ(crystal.cell.b, expected.cell.b);
  EXPECT_EQ(crystal.cell.c, expected.cell.c);
  EXPECT_EQ(crystal.cell.alpha, expected.cell.alpha);
  EXPECT_EQ(crystal.cell.beta, expected.cell.beta);
  EXPECT_EQ(crystal.cell.gamma, expected.cell.gamma);
  ASSERT_NE(crystal.space_group, nullptr);
  // xhm carries a setting suffix where a group has several settings, so silicon expects ':1' and
  // calcite expects ':H'.
  EXPECT_EQ(crystal.space_group->xhm(), expected.space_group);
  EXPECT_EQ(crystal.space_group->number, expected.number);
  // source must equal the path exactly as it was passed in.
  EXPECT_EQ(crystal.source, fixture(expected.file));
}

const GoodFile kGoodFiles[] = {
    {"RockSalt",
     "nacl.cif",
     "",
     "rock salt",
     "Cl Na",
     {5.6402, 5.6402, 5.6402, 90, 90, 90},
     "F m -3 m",
     225},
    {"Silicon",
     "silicon.cif",
     "",
     "silicon",
     "Si",
     {5.431, 5.431, 5.431, 90, 90, 90},
     "F d -3 m:1",
     227},
    {"AlphaIronByNumberOnly",
     "alpha_iron.cif",
     "",
     "ferrite",
     "Fe",
     {2.8665, 2.8665, 2.8665, 90, 90, 90},
     "I m -3 m",
     229},
    {"Magnesium",
     "magnesium.cif",
     "",
     "magnesium",
     "Mg",
     {3.2094, 3.2094, 5.2108, 90, 90, 120},
     "P 63/m m c",
     194},
    {"Quartz",
     "quartz.cif",
     "",
     "alpha-quartz",
     "O2 Si",
     {4.9134, 4.9134, 5.4052, 90, 90, 120},
     "P 32 2 1",
     154},
    {"MonoclinicZirconia",
     "baddeleyite.cif",
     "",
     "baddeleyite",
     "O2 Zr",
     {5.1507, 5.2028, 5.3156, 90, 99.196, 90},
     "P 1 21/c 1",
     14},
    {"UncertaintiesAndHexagonalRhombohedral",
     "calcite_uncertainties.cif",
     "",
     "calcite",
     "C Ca O3",
     {4.9896, 4.9896, 17.061, 90, 90, 120},
     "R -3 c:H",
     167},
    {"FirstOfTwoBlocks",
     "two_iron_phases.cif",
     "",
     "ferrite",
     "",
     {2.8665, 2.8665, 2.8665, 90, 90, 90},
     "I m -3 m",
     229},
    {"SecondBlockByName",
     "two_iron_phases.cif",
     "austenite",
     "austenite",
     "",
     {3.6467, 3.6467, 3.6467, 90, 90, 90},
     "F m -3 m",
     225},
    {"MacromolecularCif",
     "lysozyme.cif",
     "",
     "HEWL",
     "",
     {79.1, 79.1, 37.9, 90, 90, 90},
     "P 43 21 2",
     96},
};

// The name generator names each instance after its test_name, such as
// Fixtures/GoodFileTest.LoadsCellSpaceGroupNameAndFormula/RockSalt.
INSTANTIATE_TEST_SUITE_P(Fixtures, GoodFileTest, testing::ValuesIn(kGoodFiles),
                         [](const auto& case_info) {
                           return std::string(case_info.param.test_name);
                         });

TEST(CrystalFile, BlockIsRecorded) {
  const auto loaded = load_crystal(fixture("two_iron_phases.cif"), "austenite");
  ASSERT_TRUE(std::holds_alternative<Crystal>(loaded));
  EXPECT_EQ(std::get<Crystal>(loaded).block, "austenite");
}

struct BadFile {
  const char* test_name;
  std::string path;
  const char* block;
  const char* reason;  // what the English message must say beside the file
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.test_name; }

class BadFileTest : public testing::TestWithParam<BadFile> {};

TEST_P(BadFileTest, IsRefusedWithMessagesNamingTheFile) {
  const BadFile& bad = GetParam();
  const auto loaded = load_crystal(bad.path, bad.block);
  ASSERT_TRUE(std::holds_alternative<CrystalProblem>(loaded));
  const CrystalProblem& problem = std::get<CrystalProblem>(loaded);
  // rfind with start 0 looks only at position 0, so this is a starts-with check: the message must
  // begin with the path, then ': '.
  EXPECT_EQ(problem.message_en.rfind(bad.path + ": ", 0), 0u) << problem.message_en;
  EXPECT_EQ(problem.message_ja.rfind(bad.path + ": ", 0), 0u) << problem.message_ja;
  EXPECT_NE(problem.message_en.find(bad.reason), std::string::npos) << problem.message_en;
  // A Japanese message identical to the English one fails.
  EXPECT_NE(problem.message_ja, problem.message_en);
}

// The Folder row passes the fixture directory itself, and Missing names a file that does not
// exist. UnknownBlock uses a real file with a block name that file lacks.
const BadFile kBadFiles[] = {
    {"Truncated", fixture("broken_truncated.cif"), "", "parse error"},
    {"CellLengthMissing", fixture("broken_no_cell.cif"), "", "no _cell_length_c"},
    {"UnknownSpaceGroup", fixture("broken_space_group.cif"), "", "'Q 7/x'"},
    {"NotACif", fixture("broken_not_cif.cif"), "", "not a readable CIF"},
    {"Empty", fixture("broken_empty.cif"), "", "no data block"},
    {"UnknownBlock", fixture("two_iron_phases.cif"), "martensite", "'martensite'"},
    {"Missing", fixture("no_such_crystal.cif"), "", "no such file"},
    {"Folder", KYRENITE_CIF_DIR, "", "not a regular file"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, BadFileTest, testing::ValuesIn(kBadFiles),
                         [](const auto& case_info) {
                           return std::string(case_info.param.test_name);
                         });

// Faults inside a block that parses: the message names the block and the value.
struct BadBlock {
  const char* test_name;
  const char* cell;  // the six cell lines
  const char* reason;
};

class BadBlockTest : public testing::TestWithParam<BadBlock> {};

TEST_P(BadBlockTest, IsRefusedNamingFileBlockAndValue) {
  // The block is data_x, so each message must begin 'memory.cif: data_x: ' before its reason.
  const std::string text = std::string("data_x\n") + GetParam().cell;
  const auto loaded = read_crystal(text, "memory.cif");
  ASSERT_TRUE(std::holds_alternative<CrystalProblem>(loaded));
  const std::string& message = std::get<CrystalProblem>(loaded).message_en;
  EXPECT_EQ(message.rfind("memory.cif: data_x: ", 0), 0u) << message;
  EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
}

// For 60, 60 and 150 degrees the cell cannot close: 150 exceeds 60 + 60, and 1 − cos²α − cos²β −
// cos²γ + 2 cosα cosβ cosγ = 1 − 0.25 − 0.25 − 0.75 − 0.433 ≈ −0.68 is negative. An angle of 180
// flattens the cell, a zero length leaves no volume, '?' counts as no value, and 231 is one past
// the last group number.
const BadBlock kBadBlocks[] = {
    {"WordForALength",
     "_cell_length_a five\n_cell_length_b 1\n_cell_length_c 1\n"
     "_cell_angle_alpha 90\n_cell_angle_beta 90\n_cell_angle_gamma 90\n",
     "_cell_length_a 'five' is not a number"},
    {"UnknownLength",
     "_cell_length_a 1\n_cell_length_b ?\n_cell_length_c 1\n"
     "_cell_angle_alpha 90\n_cell_angle_beta 90\n_cell_angle_gamma 90\n",
     "no _cell_length_b"},
    {"ZeroLength",
     "_cell_length_a 1\n_cell_length_b 1\n_cell_length_c 0\n"
     "_cell_angle_alpha 90\n_cell_angle_beta 90\n_cell_angle_gamma 90\n",
     "close no cell"},
    {"AnglesThatCloseNoCell",
     "_cell_length_a 1\n_cell_length_b 1\n_cell_length_c 1\n"
     "_cell_angle_alpha 60\n_cell_angle_beta 60\n_cell_angle_gamma 150\n",
     "close no cell"},
    {"StraightAngle",
     "_cell_length_a 1\n_cell_length_b 1\n_cell_length_c 1\n"
     "_cell_angle_alpha 180\n_cell_angle_beta 90\n_cell_angle_gamma 90\n",
     "close no cell"},
    {"SpaceGroupNumberTooLarge",
     "_cell_length_a 1\n_cell_length_b 1\n_cell_length_c 1\n"
     "_cell_angle_alpha 90\n_cell_angle_beta 90\n_cell_angle_gamma 90\n"
     "_space_group_IT_number 231\n",
     "'231' is outside 1 ... 230"},
};

INSTANTIATE_TEST_SUITE_P(Memory, BadBlockTest, testing::ValuesIn(kBadBlocks),
                         [](const auto& case_info) {
                           return std::string(case_info.param.test_name);
                         });

// A triclinic cell with no symmetry tags loads with a null group. With no name tag, the name is
// the block name, 'p1'.
TEST(CrystalFile, BlockWithoutSpaceGroupHasNone) {
  const auto loaded = read_crystal(
      "data_p1\n_cell_length_a 3\n_cell_length_b 4\n_cell_length_c 5\n"
      "_cell_angle_alpha 80\n_cell_angle_beta 85\n_cell_angle_gamma 95\n",
      "memory.cif");
  ASSERT_TRUE(std::holds_alternative<Crystal>(loaded));
  EXPECT_EQ(std::get<Crystal>(loaded).space_group, nullptr);
  EXPECT_EQ(std::get<Crystal>(loaded).name, "p1");
}

}  // namespace
}  // namespace kyrenite
