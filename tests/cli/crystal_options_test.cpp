/*
 * Parses command lines with the program's own option definitions and applies the projection
 * options to a fresh ProjectionSettings, without running the program. The tests then inspect the
 * resulting cell, crystal and space group. They cover a CIF supplying both cell and group, how
 * --cif, --lattice and --space-group override each other in either order, a blank group clearing
 * the file's, and the rhombohedral or hexagonal setting R-3c takes from the cell.
 */
#include <gtest/gtest.h>

#include <gemmi/symmetry.hpp>

#include "cli/cli_options.h"
#include "cli/command_line.h"

namespace kyrenite {
namespace {

std::string cif(const char* name) { return std::string(KYRENITE_CIF_DIR) + "/" + name; }

// The applied settings, plus the problem text from apply_projection_args, which is empty when
// applying succeeds.
struct Applied {
  ProjectionSettings settings;
  std::optional<std::string> problem;
  const Cell& cell() const { return settings.inputs.cell; }
  const CrystalChoice& crystal() const { return settings.crystal; }
};

// Parses and applies the options the way the program does, without running it.
Applied applied(std::vector<std::string> args) {
  // A real argv starts with the program name, so one is put in front.
  args.insert(args.begin(), "kyrenite");
  std::vector<char*> argv;
  // argv points into the strings in args, so args must not change or be destroyed before the
  // parse.
  for (std::string& arg : args) argv.push_back(arg.data());
  CLI::App app;
  CommandLine request;
  define_command_line(app, request);
  // CLI11 throws when parsing fails, so these tests pass only command lines that parse.
  app.parse(command_line_arguments(static_cast<int>(argv.size()), argv.data()));
  Applied result;
  result.problem = apply_projection_args(request.projection, result.settings);
  return result;
}

// Returns 0 for no group, a value no real space group number (1 to 230) takes.
int number_of(const gemmi::SpaceGroup* group) { return group ? group->number : 0; }

TEST(CrystalOptions, CifGivesCrystalCellAndSpaceGroup) {
  const Applied run = applied({"table", "--cif", cif("nacl.cif")});
  ASSERT_FALSE(run.problem) << *run.problem;
  ASSERT_TRUE(run.crystal().crystal);
  EXPECT_EQ(run.crystal().crystal->name, "rock salt");
  EXPECT_EQ(number_of(run.crystal().space_group), 225);
  EXPECT_FALSE(run.crystal().allowed);
  EXPECT_EQ(run.cell().a, 5.6402);
  EXPECT_EQ(run.cell().gamma, 90);
}

TEST(CrystalOptions, HexagonalCellFromAFileTurnsOnFourIndices) {
  const Applied run = applied({"table", "--cif", cif("magnesium.cif")});
  ASSERT_FALSE(run.problem) << *run.problem;
  EXPECT_TRUE(is_hexagonal(run.cell()));
  EXPECT_EQ(run.cell().c, 5.2108);
}

TEST(CrystalOptions, SpaceGroupOptionOverridesTheFilesInEitherOrder) {
  // --space-group 194 overrides the file's 225 whether it comes before or after --cif.
  for (const auto& args :
       {std::vector<std::string>{"table", "--cif", cif("nacl.cif"), "--space-group", "194"},
        std::vector<std::string>{"render", "x.svg", "--space-group", "194", "--cif",
                                 cif("nacl.cif")}}) {
    const Applied run = applied(args);
    ASSERT_FALSE(run.problem) << *run.problem;
    EXPECT_EQ(number_of(run.crystal().space_group), 194);
  }
}

TEST(CrystalOptions, BlankSpaceGroupMeansNoneEvenOverAFile) {
  // A blank group " " clears the space group but keeps the crystal read from the file.
  const Applied run = applied({"table", "--cif", cif("nacl.cif"), "--space-group", " "});
  ASSERT_FALSE(run.problem) << *run.problem;
  EXPECT_EQ(run.crystal().space_group, nullptr);
  EXPECT_TRUE(run.crystal().crystal);
}

TEST(CrystalOptions, AllowedAndSpaceGroupWithoutAFile) {
  const Applied run = applied({"render", "x.png", "--allowed", "--space-group", "Im-3m"});
  ASSERT_FALSE(run.problem) << *run.problem;
  EXPECT_TRUE(run.crystal().allowed);
  EXPECT_EQ(number_of(run.crystal().space_group), 229);
  EXPECT_FALSE(run.crystal().crystal);
}

// A rhombohedral symbol takes the setting of the cell in force.
TEST(CrystalOptions, RhombohedralSettingFollowsTheLattice) {
  const Applied rhombohedral = applied(
      {"table", "--lattice", "6.4", "6.4", "6.4", "46", "46", "46", "--space-group", "R-3c"});
  ASSERT_FALSE(rhombohedral.problem) << *rhombohedral.problem;
  EXPECT_EQ(rhombohedral.crystal().space_group->xhm(), "R -3 c:R");
  const Applied hexagonal =
      applied({"table", "--lattice", "5", "5", "17", "90", "90", "120", "--space-group", "R-3c"});
  EXPECT_EQ(hexagonal.crystal().space_group->xhm(), "R -3 c:H");
}

// A later --lattice replaces the file's cell with a = 2 but keeps the file's space group 227.
TEST(CrystalOptions, LaterLatticeKeepsTheFilesSpaceGroup) {
  const Applied run =
      applied({"table", "--cif", cif("silicon.cif"), "--lattice", "2", "2", "2", "90", "90", "90"});
  ASSERT_FALSE(run.problem) << *run.problem;
  EXPECT_EQ(run.cell().a, 2);
  EXPECT_EQ(number_of(run.crystal().space_group), 227);
}

}  // namespace
}  // namespace kyrenite
