/*
 * Checks the table command's --allowed option by running the program and reading back the h, k, l
 * columns of its output. Rows are reduced by the greatest common divisor of their indices so that
 * directions and orders can be compared. The face-centred rule for rock salt serves as the
 * reference for which orders are absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <sstream>

#include "kyrenite_process.h"

namespace {

std::string cif(const char* name) { return std::string(KYRENITE_CIF_DIR) + "/" + name; }

struct Row {
  int h, k, l;
};

std::vector<Row> table_rows(const std::vector<std::string>& options) {
  std::vector<std::string> args{"table"};
  args.insert(args.end(), options.begin(), options.end());
  const ProcessResult run = run_kyrenite(args);
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<Row> rows;
  std::stringstream lines(run.out);
  std::string line;
  std::getline(lines, line);  // header
  while (std::getline(lines, line)) {
    Row r{};
    char comma = 0;
    // Only the first three comma-separated fields are read; the rest of the line is ignored.
    std::stringstream(line) >> r.h >> comma >> r.k >> comma >> r.l;
    rows.push_back(r);
  }
  return rows;
}

int divisor(const Row& r) {
  return std::gcd(std::gcd(std::abs(r.h), std::abs(r.k)), std::abs(r.l));
}

Row reduced(const Row& r) {
  const int n = divisor(r);
  return {r.h / n, r.k / n, r.l / n};
}

bool within_range(const Row& r, int range) {
  return std::sqrt(double(r.h * r.h + r.k * r.k + r.l * r.l)) <= range;
}

// International Tables, Fm-3m: h, k, l all odd or all even.
bool fcc_allowed(const Row& r) {
  // & 1 is also 1 for odd negative numbers, so -1 counts as odd.
  const int odd = (r.h & 1) + (r.k & 1) + (r.l & 1);
  return odd == 0 || odd == 3;
}

TEST(AllowedReflections, RockSaltShowsEachDirectionOnceAtItsLowestAllowedOrder) {
  const auto rows = table_rows({"--cif", cif("nacl.cif"), "--allowed", "--range", "4"});
  ASSERT_FALSE(rows.empty());
  std::set<std::tuple<int, int, int>> directions;
  for (const Row& r : rows) {
    EXPECT_TRUE(fcc_allowed(r)) << r.h << r.k << r.l;
    EXPECT_TRUE(within_range(r, 4)) << r.h << r.k << r.l;
    const Row d = reduced(r);
    // Reducing gives the direction, so two rows such as (2 0 0) and (4 0 0) would both reduce to
    // (1 0 0) and fail here.
    EXPECT_TRUE(directions.insert({d.h, d.k, d.l}).second) << "twice: " << d.h << d.k << d.l;
    // Every lower order of the same direction is absent.
    for (int n = 1; n < divisor(r); ++n) {
      // For (2 0 0) the divisor is 2, and the only lower order is (1 0 0), which has one odd index
      // and is absent.
      EXPECT_FALSE(fcc_allowed({n * d.h, n * d.k, n * d.l})) << r.h << r.k << r.l;
    }
  }
  const auto has = [&](int h, int k, int l) {
    for (const Row& r : rows) {
      if (r.h == h && r.k == k && r.l == l) return true;
    }
    return false;
  };
  EXPECT_TRUE(has(2, 0, 0));
  EXPECT_FALSE(has(1, 0, 0));
  EXPECT_TRUE(has(1, 1, 1));
  EXPECT_TRUE(has(2, 2, 0));
  // (1 2 0) has its first allowed order at (2 4 0), beyond range 4.
  EXPECT_FALSE(has(2, 4, 0));
}

TEST(AllowedReflections, MagnesiumsBasalPoleIsTheSecondOrder) {
  const auto rows =
      table_rows({"--cif", cif("magnesium.cif"), "--allowed", "--direction", "0", "0", "1"});
  bool basal = false;
  for (const Row& r : rows) {
    EXPECT_FALSE(r.h == 0 && r.k == 0 && std::abs(r.l) == 1);
    basal = basal || (r.h == 0 && r.k == 0 && r.l == 2);
  }
  EXPECT_TRUE(basal);
}

TEST(AllowedReflections, WithoutTheOptionEveryDirectionIsItsFirstOrder) {
  const auto plain = table_rows({"--cif", cif("nacl.cif"), "--range", "4"});
  for (const Row& r : plain) EXPECT_EQ(divisor(r), 1);
  // P 1 absences are none, so --allowed without a space group changes nothing.
  const auto p1 = table_rows({"--allowed", "--range", "4"});
  EXPECT_EQ(p1.size(), plain.size());
}

}  // namespace
