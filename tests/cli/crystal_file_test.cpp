/*
 * Checks that a CIF file sets the crystal cell as typing --lattice would. Both are compared
 * through the CSV table printed along [1 1 0]. It also checks that whichever of --cif and
 * --lattice comes later wins, that a named data block is read, and that --space-group with
 * --allowed is accepted.
 */
#include <gtest/gtest.h>

#include "kyrenite_process.h"

namespace {

std::string cif(const char* name) { return std::string(KYRENITE_CIF_DIR) + "/" + name; }

// Runs table along [1 1 0] with the options appended and expects success with an empty stderr.
std::string table_of(const std::vector<std::string>& options) {
  std::vector<std::string> args{"table", "--direction", "1", "1", "0"};
  args.insert(args.end(), options.begin(), options.end());
  const ProcessResult run = run_kyrenite(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return run.out;
}

const std::vector<std::string> kMagnesiumCell{"--lattice", "3.2094", "3.2094", "5.2108",
                                              "90",        "90",     "120"};
const std::vector<std::string> kOtherCell{"--lattice", "1", "1.3", "0.7", "80", "95", "101"};

std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The table depends on the cell alone, so equal tables mean equal cells.
TEST(CrystalFile, CifSetsTheCellAsTypingItWould) {
  const std::string typed = table_of(kMagnesiumCell);
  EXPECT_EQ(table_of({"--cif", cif("magnesium.cif")}), typed);
  // Guards against the file being ignored: the magnesium table must differ from the default cell's
  // table.
  EXPECT_NE(typed, table_of({}));
}

TEST(CrystalFile, TheLaterOfLatticeAndCifSetsTheCell) {
  const std::vector<std::string> file{"--cif", cif("magnesium.cif")};
  EXPECT_EQ(table_of(joined(file, kOtherCell)), table_of(kOtherCell));
  EXPECT_EQ(table_of(joined(kOtherCell, file)), table_of(kMagnesiumCell));
}

TEST(CrystalFile, NamedBlockIsRead) {
  EXPECT_EQ(table_of({"--cif", cif("lysozyme.cif"), "--block", "HEWL"}),
            table_of({"--lattice", "79.1", "79.1", "37.9", "90", "90", "90"}));
}

TEST(CrystalFile, SpaceGroupAndAllowedAreAccepted) {
  // The empty string is included, so a blank space group must also be accepted.
  for (const char* group : {"Fm-3m", "227", "P6_3/mmc", ""}) {
    EXPECT_EQ(run_kyrenite({"table", "--space-group", group, "--allowed"}).status, 0) << group;
  }
}

}  // namespace
