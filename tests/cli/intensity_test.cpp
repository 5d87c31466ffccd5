/*
 * Runs the built program on a silicon CIF file to check what --intensity adds: the pole table
 * gains d and F columns, reflections whose F is near zero drop out, --min-intensity keeps poles by
 * their fraction of the strongest F, and rendered pole marks follow F. silicon_table builds each
 * table command, and rows_of parses its CSV into Row values. pole_marks reads the circles back
 * from a rendered JSON picture. The last suite checks that each wrong use of these options is
 * refused in one stderr line that names the option.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "kyrenite_process.h"

namespace {

// Joins KYRENITE_CIF_DIR and the file name with a slash.
std::string cif(const char* name) { return std::string(KYRENITE_CIF_DIR) + "/" + name; }

// One parsed table line; the x and y columns are read but not kept.
struct Row {
  int h = 0, k = 0, l = 0;
  double d = 0, f = 0;
};

// The rows of a pole table with the d and F columns.
std::vector<Row> rows_of(const std::string& csv) {
  std::vector<Row> rows;
  std::stringstream lines(csv);
  std::string line;
  // The header must have all seven columns, so calling this on a table made without --intensity
  // fails the test here.
  std::getline(lines, line);
  EXPECT_EQ(line, "h,k,l,x,y,d,F");
  while (std::getline(lines, line)) {
    // Commas become spaces so one stream read splits the fields, e.g. "1,1,1,0.5,0.2,3.1,59.6"
    // reads as seven numbers.
    for (char& c : line) c = c == ',' ? ' ' : c;
    Row r;
    double x = 0, y = 0;
    std::stringstream(line) >> r.h >> r.k >> r.l >> x >> y >> r.d >> r.f;
    rows.push_back(r);
  }
  return rows;
}

// The leading newline and trailing comma anchor the match to whole indices at the start of a row
// after the header, so "1,1,1" does not match "11,1,1" or "-1,1,1".
bool lists(const std::string& csv, const std::string& hkl) {
  return csv.find("\n" + hkl + ",") != std::string::npos;
}

// Every table here uses silicon_hm.cif with --range 6; the varied options come after these.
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
  // The same --allowed table, now with X-ray intensities, must drop (4 4 2) and list none of the
  // other named reflections.
  const ProcessResult extinct = silicon_table({"--allowed", "--intensity", "xray"});
  ASSERT_EQ(extinct.status, 0) << extinct.err;
  EXPECT_FALSE(lists(extinct.out, "4,4,2"));
  EXPECT_FALSE(lists(extinct.out, "2,2,1"));
  EXPECT_FALSE(lists(extinct.out, "8,8,4"));
  // Nothing listed is extinct, and the strong (1 1 1) stays.
  EXPECT_TRUE(lists(extinct.out, "1,1,1"));
  const std::vector<Row> rows = rows_of(extinct.out);
  ASSERT_FALSE(rows.empty());
  // Any F of 1e-3 or less is taken as extinct throughout these tests.
  for (const Row& r : rows) EXPECT_GT(r.f, 1e-3) << r.h << r.k << r.l;
}

TEST(Intensity, TableListsSpacingAndStructureFactor) {
  struct Case {
    const char* radiation;
    int h, k, l;
    double f, within;
  };
  // The expected F and its tolerance per radiation; the electron values are about seven times
  // smaller, so their tolerance is ten times tighter.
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
      // Spacing of a cubic cell, a / sqrt(h² + k² + l²) with a = 5.4309; for (1 1 1) that is
      // 5.4309 / 1.73205 ≈ 3.1355.
      EXPECT_NEAR(r.d, 5.4309 / std::sqrt(c.h * c.h + c.k * c.k + c.l * c.l), 1e-12);
    }
    // Without this, a reflection missing from the table would pass silently.
    EXPECT_TRUE(found) << c.h << c.k << c.l;
  }
}

TEST(Intensity, WithoutItTheTableKeepsItsColumns) {
  const ProcessResult run = silicon_table({});
  ASSERT_EQ(run.status, 0) << run.err;
  // Only the header line is compared; without --intensity it keeps the five position columns.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "h,k,l,x,y");
}

// --min-intensity keeps exactly the poles at or above the fraction of the strongest.
TEST(Intensity, MinIntensityLeavesOutTheWeakPoles) {
  const ProcessResult all = silicon_table({"--intensity", "xray"});
  const ProcessResult strong = silicon_table({"--intensity", "xray", "--min-intensity", "0.6"});
  ASSERT_EQ(strong.status, 0) << strong.err;
  // The expected rows come from the unfiltered table with the same "at or above" rule, e.g. a
  // strongest F of 69.74 gives a cut of 41.844.
  const std::vector<Row> every = rows_of(all.out);
  double strongest = 0;
  for (const Row& r : every) strongest = std::max(strongest, r.f);
  std::vector<Row> expected;
  for (const Row& r : every) {
    if (r.f >= 0.6 * strongest) expected.push_back(r);
  }
  const std::vector<Row> kept = rows_of(strong.out);
  ASSERT_EQ(kept.size(), expected.size());
  // The threshold must remove something, or the comparison would prove nothing.
  ASSERT_LT(kept.size(), every.size());
  // Rows are compared in order, so the filter must also keep the table's order.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(std::vector<int>({kept[i].h, kept[i].k, kept[i].l}),
              std::vector<int>({expected[i].h, expected[i].k, expected[i].l}));
  }
}

// The pole marks in drawing order, as (radius, filled).
std::vector<std::pair<double, bool>> pole_marks(const std::vector<std::string>& options) {
  // The picture is read as JSON with an "items" array; the fill flag is collected but not checked
  // below.
  const QByteArray list = rendered_picture(options, "p.json");
  std::vector<std::pair<double, bool>> marks;
  for (const QJsonValue item : QJsonDocument::fromJson(list).object()["items"].toArray()) {
    const QJsonObject o = item.toObject();
    if (o["type"] == "circle" && o["role"] == "pole") {
      marks.emplace_back(o["r"].toDouble(), o["fill"].toBool());
    }
  }
  return marks;
}

// Marks follow the table: a stronger reflection never has the smaller mark; extinct ones are
// left out, or drawn as ghosts with --ghosts.
TEST(Intensity, MarksAreSizedByTheStructureFactor) {
  // The table and the picture share these options, so table rows and pole marks describe the same
  // poles.
  const std::vector<std::string> view{"--cif", cif("silicon_hm.cif"), "--range",
                                      "3",     "--intensity",         "xray"};
  std::vector<std::string> table_args{"table"};
  table_args.insert(table_args.end(), view.begin(), view.end());
  const std::vector<Row> rows = rows_of(run_kyrenite(table_args).out);
  std::vector<Row> present;
  for (const Row& r : rows) {
    if (r.f > 1e-3) present.push_back(r);
  }
  // At least one extinct row must exist, or the counts below could not tell dropping from keeping.
  ASSERT_LT(present.size(), rows.size());
  const auto marks = pole_marks(view);
  // Marks and present rows are paired by index, which relies on the picture drawing poles in table
  // order.
  ASSERT_EQ(marks.size(), present.size());
  for (std::size_t i = 0; i < marks.size(); ++i) {
    for (std::size_t j = 0; j < marks.size(); ++j) {
      // The 1e-9 slack keeps equal F values from demanding any order of their marks.
      if (present[i].f > present[j].f + 1e-9) {
        EXPECT_GE(marks[i].first, marks[j].first);
      }
    }
  }
  std::vector<std::string> ghosts = view;
  ghosts.push_back("--ghosts");
  // With --ghosts every row, extinct ones included, gets a circle.
  EXPECT_EQ(pole_marks(ghosts).size(), rows.size());
}

// One refusal case: the name printed for it, the full argument list, and the text the single error
// line must contain.
struct Refusal {
  const char* test_name;
  std::vector<std::string> args;
  const char* named;
};

// Makes gtest print the case name instead of the struct's raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.test_name; }

class IntensityRefusalTest : public testing::TestWithParam<Refusal> {};

// expect_refused requires status 2, exactly one line on stderr containing the named option, and
// empty stdout.
TEST_P(IntensityRefusalTest, IsRefusedInOneLine) {
  expect_refused(run_kyrenite(GetParam().args), GetParam().named);
}

// Each case blames one option; e.g. "neutron" is refused as a radiation, and 1.5 and "nan" are
// refused as --min-intensity values.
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
    {"MinIntensityWithoutIntensity",
     {"table", "--cif", cif("silicon_hm.cif"), "--min-intensity", "0.5"},
     "--min-intensity"},
    {"MinIntensityAboveOne",
     {"table", "--cif", cif("silicon_hm.cif"), "--intensity", "xray", "--min-intensity", "1.5"},
     "--min-intensity"},
    {"MinIntensityNotANumber",
     {"table", "--cif", cif("silicon_hm.cif"), "--intensity", "xray", "--min-intensity", "nan"},
     "--min-intensity"},
    {"GhostsWithoutIntensity", {"render", "--ghosts", "out.svg"}, "--ghosts"},
};

// No name generator is given, so the instances are numbered; PrintTo only changes how a parameter
// is shown.
INSTANTIATE_TEST_SUITE_P(Cases, IntensityRefusalTest, testing::ValuesIn(kRefusals));

}  // namespace
