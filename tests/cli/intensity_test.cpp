#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "kyrenite_process.h"

namespace {

std::string cif(const char* name) { return std::string(KYRENITE_CIF_DIR) + "/" + name; }

struct Row {
  int h = 0, k = 0, l = 0;
  double d = 0, f = 0;
};

// The rows of a pole table with the d and F columns.
std::vector<Row> rows_of(const std::string& csv) {
  std::vector<Row> rows;
  std::stringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "h,k,l,x,y,d,F");
  while (std::getline(lines, line)) {
    for (char& c : line) c = c == ',' ? ' ' : c;
    Row r;
    double x = 0, y = 0;
    std::stringstream(line) >> r.h >> r.k >> r.l >> x >> y >> r.d >> r.f;
    rows.push_back(r);
  }
  return rows;
}

bool lists(const std::string& csv, const std::string& hkl) {
  return csv.find("\n" + hkl + ",") != std::string::npos;
}

ProcessResult silicon_table(std::vector<std::string> more) {
  std::vector<std::string> args{"table", "--cif", cif("silicon_hm.cif"), "--range", "6"};
  args.insert(args.end(), more.begin(), more.end());
  return run_kyrenite(args);
}

// (4 4 2) is allowed by F d -3 m but the atoms cancel it; (8 8 4) lies outside the range.
TEST(Intensity, ExtinctReflectionIsDroppedLikeAnAbsentOne) {
  const ProcessResult allowed = silicon_table({"--allowed"});
  ASSERT_EQ(allowed.status, 0) << allowed.err;
  EXPECT_TRUE(lists(allowed.out, "4,4,2"));
  const ProcessResult extinct = silicon_table({"--allowed", "--intensity", "xray"});
  ASSERT_EQ(extinct.status, 0) << extinct.err;
  EXPECT_FALSE(lists(extinct.out, "4,4,2"));
  EXPECT_FALSE(lists(extinct.out, "2,2,1"));
  EXPECT_FALSE(lists(extinct.out, "8,8,4"));
  // Nothing listed is extinct, and the strong (1 1 1) stays.
  EXPECT_TRUE(lists(extinct.out, "1,1,1"));
  const std::vector<Row> rows = rows_of(extinct.out);
  ASSERT_FALSE(rows.empty());
  for (const Row& r : rows) EXPECT_GT(r.f, 1e-3) << r.h << r.k << r.l;
}

TEST(Intensity, TableListsSpacingAndStructureFactor) {
  struct Case {
    const char* radiation;
    int h, k, l;
    double f, within;
  };
  const Case cases[] = {{"xray", 1, 1, 1, 59.60, 0.005},
                        {"xray", 2, 2, 0, 69.74, 0.005},
                        {"electron", 3, 1, 1, 8.458, 0.0005},
                        {"electron", 4, 0, 0, 9.156, 0.0005}};
  for (const Case& c : cases) {
    // Each direction listed as its lowest allowed reflection: (1 1 0) as (2 2 0), (1 0 0) as (4 0
    // 0).
    const ProcessResult run = silicon_table({"--allowed", "--intensity", c.radiation});
    ASSERT_EQ(run.status, 0) << run.err;
    bool found = false;
    for (const Row& r : rows_of(run.out)) {
      if (r.h != c.h || r.k != c.k || r.l != c.l) continue;
      found = true;
      EXPECT_NEAR(r.f, c.f, c.within) << c.radiation << c.h << c.k << c.l;
      EXPECT_NEAR(r.d, 5.4309 / std::sqrt(c.h * c.h + c.k * c.k + c.l * c.l), 1e-12);
    }
    EXPECT_TRUE(found) << c.h << c.k << c.l;
  }
}

TEST(Intensity, WithoutItTheTableKeepsItsColumns) {
  const ProcessResult run = silicon_table({});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "h,k,l,x,y");
}

struct Refusal {
  const char* test_name;
  std::vector<std::string> args;
  const char* named;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.test_name; }

class IntensityRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(IntensityRefusalTest, IsRefusedInOneLine) {
  expect_refused(run_kyrenite(GetParam().args), GetParam().named);
}

const Refusal kRefusals[] = {
    {"NoCrystalFile", {"table", "--intensity", "xray"}, "--intensity"},
    {"FileWithoutAtoms",
     {"table", "--cif", cif("lysozyme.cif"), "--intensity", "electron"},
     "--intensity"},
    {"FileWithFaultyAtoms",
     {"render", "--cif", cif("broken_atom_site.cif"), "--intensity", "xray", "out.svg"},
     "--intensity"},
    {"UnknownRadiation",
     {"table", "--cif", cif("silicon_hm.cif"), "--intensity", "neutron"},
     "--intensity"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IntensityRefusalTest, testing::ValuesIn(kRefusals));

}  // namespace
