/*
 * Checks the --allowed reflection table for silicon read from CIF files. The table must be
 * identical whether the symmetry comes as a Hermann–Mauguin symbol, a Hall symbol or a list of
 * operations. Files with no symmetry, or with conflicting symmetry, must still succeed, with a
 * one-line note on stderr.
 */
#include <gtest/gtest.h>

#include <string>

#include "kyrenite_process.h"

namespace {

std::string cif(const char* name) { return std::string(KYRENITE_CIF_DIR) + "/" + name; }

ProcessResult allowed_table(const char* file) {
  // Both tests use tables made with these same options, so the outputs from different files can be
  // compared byte for byte.
  return run_kyrenite({"table", "--cif", cif(file), "--allowed", "--range", "4"});
}

// Silicon by its symbol, its Hall symbol and its operations: the same allowed reflections.
TEST(SymmetryForms, EveryFormGivesTheSameAllowedTable) {
  const ProcessResult symbol = allowed_table("silicon_hm.cif");
  ASSERT_EQ(symbol.status, 0) << symbol.err;
  EXPECT_EQ(symbol.err, "");
  for (const char* file : {"silicon_hall.cif", "silicon_operations.cif"}) {
    const ProcessResult other = allowed_table(file);
    EXPECT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(other.out, symbol.out) << file;
    EXPECT_EQ(other.err, "") << file;
  }
  // Without symmetry every reflection is allowed, so the table differs.
  EXPECT_NE(allowed_table("silicon_no_symmetry.cif").out, symbol.out);
}

struct Noted {
  const char* file;
  const char* line;
};

class NotedFileTest : public testing::TestWithParam<Noted> {};

TEST_P(NotedFileTest, SaysSoInOneLineAndSucceeds) {
  const ProcessResult run = allowed_table(GetParam().file);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out, "");
  EXPECT_NE(run.err.find(GetParam().line), std::string::npos) << run.err;
  // The note must be a single line: its first newline is the final character of stderr.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotedFileTest,
    testing::Values(Noted{"silicon_no_symmetry.cif", "no symmetry given: treated as P 1"},
                    Noted{"silicon_disagreeing.cif",
                          "disagrees with the symmetry operations: using the operations"}));

}  // namespace
