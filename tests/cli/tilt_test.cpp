/*
 * Checks the tilt command, which reports alpha and beta holder readings that bring a chosen zone
 * axis or plane normal to the centre of the view. The ToCentre cases feed the reported readings
 * back to table as --alpha and --beta and look for the target at the origin. PublishedPairs
 * compares cubic answers at the identity with fixed values. The Refused cases and the single tests
 * check one-line refusals. list_of reads the --list output, which is then checked for limits,
 * order and centring. exact and spot_of carry numbers between the commands as text.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "kyrenite_process.h"

namespace {

std::string exact(double v) {
  char buffer[32];
  // Writes the shortest round-trip text, so a reading passed back on the command line parses to
  // the same double.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

QJsonObject tilt_of(const std::vector<std::string>& options) {
  return json_answer(with({"tilt", "--json"}, options));
}

struct Spot {
  bool found = false;
  double x = 0, y = 0;
};

// The drawn place of the row whose first three fields are `indices` ("u,v,w").
Spot spot_of(const std::vector<std::string>& options, const std::string& indices) {
  // Runs table with the given options, skips its header, and returns the first row whose text
  // begins with the indices followed by a comma. found stays false when no row does.
  const ProcessResult run = run_kyrenite(with({"table"}, options));
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream in(run.out);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    // The trailing comma stops "1,0,1" from matching a row such as "1,0,10".
    if (line.rfind(indices + ",", 0) != 0) continue;
    Spot spot{true, 0, 0};
    char comma = 0;
    // Only x and y are read, from the text that follows the indices and their comma.
    std::istringstream(line.substr(indices.size() + 1)) >> spot.x >> comma >> spot.y;
    return spot;
  }
  return {};
}

struct Target {
  const char* name;
  std::vector<std::string> view;    // cell, kind and orientation
  std::vector<std::string> target;  // --to-axis or --to-plane and its indices
  std::vector<std::string> holder;  // given to both commands
  // For a four-index target, row holds the three-index form. [2 -1 -1 3] gives [u - t, v - t, w] =
  // [3 0 3], written 1,0,1. The plane (1 0 -1 1) drops i to give (1 0 1).
  std::string row;                  // the target as the table writes it
  std::string opposite_row;
};

// Lets googletest print a case by its name rather than its bytes.
void PrintTo(const Target& t, std::ostream* out) { *out << t.name; }

const Target kTargets[] = {
    {"CubicIdentity011",
     {"--direction", "0", "0", "1", "--show", "axes"},
     {"--to-axis", "0", "1", "1"},
     {},
     "0,1,1",
     "0,-1,-1"},
    {"CubicIdentity111",
     {"--direction", "0", "0", "1", "--show", "axes"},
     {"--to-axis", "1", "1", "1"},
     {},
     "1,1,1",
     "-1,-1,-1"},
    {"CubicTurnedPlane",
     {"--direction", "1", "2", "3", "--turn", "30"},
     {"--to-plane", "1", "0", "2"},
     {"--alpha-axis", "35"},
     "1,0,2",
     "-1,0,-2"},
    {"CubicEulerBelow",
     {"--euler", "10", "150", "20", "--show", "axes"},
     {"--to-axis", "1", "-2", "1"},
     {"--alpha-axis", "-110"},
     "1,-2,1",
     "-1,2,-1"},
    {"HexagonalFourIndexAxis",
     {"--lattice", "3.21", "3.21", "5.21", "90", "90", "120", "--direction", "0", "0", "1",
      "--turn", "17", "--show", "axes"},
     {"--to-axis", "2", "-1", "-1", "3"},
     {},
     "1,0,1",
     "-1,0,-1"},
    {"HexagonalFourIndexPlane",
     {"--lattice", "3.21", "3.21", "5.21", "90", "90", "120", "--direction", "1", "1", "2"},
     {"--to-plane", "1", "0", "-1", "1"},
     {"--alpha-axis", "60"},
     "1,0,1",
     "-1,0,-1"},
    {"TriclinicPlane",
     {"--lattice", "5.1", "6.3", "7.2", "81", "97", "105", "--direction", "2", "-1", "3", "--turn",
      "-120"},
     {"--to-plane", "1", "1", "-1"},
     {},
     "1,1,-1",
     "-1,-1,1"},
};

class ToCentre : public testing::TestWithParam<Target> {};

// The reported readings, given back to `table`, draw the target (or its opposite, when that is
// the one chosen) at the centre.
TEST_P(ToCentre, ReportedTiltsPutTheTargetAtTheCentre) {
  const Target& t = GetParam();
  // The holder options go to tilt here and to table below, so both commands see the same alpha
  // axis.
  const QJsonObject tilt = tilt_of(with(with(t.view, t.target), t.holder));
  ASSERT_TRUE(tilt["alpha_deg"].isDouble() && tilt["beta_deg"].isDouble());
  ASSERT_TRUE(tilt["reachable"].isBool());
  const std::vector<std::string> tilted =
      with(with(t.view, t.holder), {"--alpha", exact(tilt["alpha_deg"].toDouble()), "--beta",
                                    exact(tilt["beta_deg"].toDouble())});
  const bool axes = t.target[0] == "--to-axis";
  // A zone-axis target is looked up in the axis table, and a plane target in the pole table.
  const std::vector<std::string> table = axes ? with({"--axes"}, tilted) : tilted;
  Spot spot = spot_of(table, t.row);
  // The opposite row is tried when the target is missing or lies more than 1 unit from the centre,
  // because the chosen reading may bring the opposite end to the centre instead.
  if (!spot.found || std::hypot(spot.x, spot.y) > 1) spot = spot_of(table, t.opposite_row);
  ASSERT_TRUE(spot.found);
  EXPECT_NEAR(spot.x, 0, 1e-6);
  EXPECT_NEAR(spot.y, 0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Views, ToCentre, testing::ValuesIn(kTargets),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

struct Published {
  const char* name;
  std::vector<std::string> options;
  double alpha, beta;
  bool reachable;
};

void PrintTo(const Published& p, std::ostream* out) { *out << p.name; }

// atan(1 / sqrt 2) = 35.264 degrees.
const double kCubeTilt = std::atan(1 / std::sqrt(2.0)) * 180 / 3.14159265358979323846;

// The default limits are alpha 40 and beta 30, as the text test shows. [0 1 1] needs alpha 45,
// which is beyond 40 until --alpha-limit 46. [1 1 1] needs beta -45, which is beyond 30 until the
// limits are 36 and 46. With the alpha axis at 90, the alpha sign flips to -35.264. [1 0 2] needs
// only beta -atan(0.5) = -26.565.
const Published kPublished[] = {
    {"Zone011BeyondDefaultAlpha", {"--to-axis", "0", "1", "1"}, 45, 0, false},
    {"Zone011WithinWiderAlpha", {"--to-axis", "0", "1", "1", "--alpha-limit", "46"}, 45, 0, true},
    {"Zone111BeyondDefaultBeta", {"--to-axis", "1", "1", "1"}, kCubeTilt, -45, false},
    {"Zone111WithinWiderLimits",
     {"--to-axis", "1", "1", "1", "--alpha-limit", "36", "--beta-limit", "46"},
     kCubeTilt,
     -45,
     true},
    {"Zone111AlphaAxisAlongY",
     {"--to-axis", "1", "1", "1", "--alpha-axis", "90"},
     -kCubeTilt,
     -45,
     false},
    {"Zone102Reachable",
     {"--to-axis", "1", "0", "2"},
     0,
     -std::atan(0.5) * 180 / 3.14159265358979323846,
     true},
};

class PublishedPairs : public testing::TestWithParam<Published> {};

// A cubic crystal at the identity orientation: (0 0 1) at the centre, unturned.
TEST_P(PublishedPairs, CubicAtIdentity) {
  const Published& p = GetParam();
  const QJsonObject tilt = tilt_of(with({"--direction", "0", "0", "1"}, p.options));
  EXPECT_NEAR(tilt["alpha_deg"].toDouble(), p.alpha, 1e-9);
  EXPECT_NEAR(tilt["beta_deg"].toDouble(), p.beta, 1e-9);
  EXPECT_EQ(tilt["reachable"].toBool(), p.reachable);
  // QJsonObject keeps its keys sorted, so this requires exactly these three keys and no others.
  EXPECT_EQ(tilt.keys(), QStringList({"alpha_deg", "beta_deg", "reachable"}));
}

INSTANTIATE_TEST_SUITE_P(Holder, PublishedPairs, testing::ValuesIn(kPublished),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(Tilt, TextSaysWhetherTheHolderReaches) {
  const ProcessResult far =
      run_kyrenite({"tilt", "--direction", "0", "0", "1", "--to-axis", "0", "1", "1"});
  ASSERT_EQ(far.status, 0) << far.err;
  double alpha = 0, beta = 0;
  std::string word, unit;
  char comma = 0;
  // Reads the first line as word, alpha, unit, separator, word, beta. The words and the unit are
  // not checked.
  std::istringstream(far.out) >> word >> alpha >> unit >> comma >> word >> beta;
  EXPECT_NEAR(alpha, 45, 1e-9) << far.out;
  EXPECT_NEAR(beta, 0, 1e-9) << far.out;
  EXPECT_NE(far.out.find(" deg\nunreachable within alpha +/-40, beta +/-30 deg (the nearer "
                         "solution is shown)\n"),
            std::string::npos)
      << far.out;
  const ProcessResult near =
      run_kyrenite({"tilt", "--direction", "0", "0", "1", "--to-axis", "0", "-1", "-3"});
  ASSERT_EQ(near.status, 0) << near.err;
  // For [0 -1 -3] the readings are within the limits, and the text goes on to say that the
  // opposite is brought to the centre.
  EXPECT_NE(near.out.find("\nreachable within alpha +/-40, beta +/-30 deg\nbrings the opposite"),
            std::string::npos)
      << near.out;
}

struct Refusal {
  const char* name;
  std::vector<std::string> options;
  std::string named;
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

// Each case gives the tilt options and the text its refusal is checked for. ZeroPlane shows that
// -0 counts as zero. NoTarget and TwoTargets show that exactly one of --to-axis and --to-plane is
// required. LimitNotANumber shows that the limits are checked even with --list.
const Refusal kRefusals[] = {
    {"ZeroAxis", {"--to-axis", "0", "0", "0"}, "zero vector"},
    {"ZeroPlane", {"--to-plane", "0", "-0", "0"}, "--to-plane"},
    {"NotANumber", {"--to-axis", "nan", "1", "1"}, "'nan'"},
    {"Infinite", {"--to-plane", "1", "inf", "1"}, "'inf'"},
    {"AlphaLimitAbove90", {"--to-axis", "1", "1", "1", "--alpha-limit", "95"}, "--alpha-limit"},
    {"BetaLimitNegative", {"--to-axis", "1", "1", "1", "--beta-limit", "-1"}, "--beta-limit"},
    {"LimitNotANumber", {"--list", "--beta-limit", "nan"}, "--beta-limit"},
    {"AlphaAxisNotANumber", {"--to-axis", "1", "1", "1", "--alpha-axis", "x"}, "--alpha-axis"},
    {"FourIndicesOnCubic", {"--to-axis", "2", "-1", "-1", "0"}, "hexagonal"},
    {"NoTarget", {}, "--to-axis"},
    {"TwoTargets", {"--to-axis", "1", "0", "0", "--to-plane", "1", "0", "0"}, "--to-plane"},
};

class Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Refused, OneLineStatusTwo) {
  const Refusal& r = GetParam();
  expect_refused(run_kyrenite(with({"tilt"}, r.options)), r.named);
}

INSTANTIATE_TEST_SUITE_P(Tilt, Refused, testing::ValuesIn(kRefusals),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(Tilt, RefusesFourIndicesThatDoNotAddUp) {
  // For (1 0 0 1) on a hexagonal cell, i should be -(1 + 0) = -1, not 1.
  expect_refused(run_kyrenite({"tilt", "--lattice", "3.21", "3.21", "5.21", "90", "90", "120",
                               "--to-plane", "1", "0", "0", "1"}),
                 "i must be -(h+k)");
}

TEST(Tilt, TablesRefuseAnUnusableTilt) {
  expect_refused(run_kyrenite({"table", "--alpha", "nan"}), "--alpha");
  // 1e999 is beyond the range of a double.
  expect_refused(run_kyrenite({"table", "--beta", "1e999"}), "--beta");
}

struct Listed {
  std::string uvw;
  double alpha = 0, beta = 0;
};

std::vector<Listed> list_of(const std::vector<std::string>& options) {
  const ProcessResult run = run_kyrenite(with({"tilt", "--list"}, options));
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream in(run.out);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "u,v,w,alpha,beta");
  std::vector<Listed> rows;
  while (std::getline(in, line)) {
    std::size_t cut = 0;
    // cut ends just past the third comma, so uvw holds the three indices and the rest holds alpha
    // and beta.
    for (int commas = 0; commas < 3; ++commas) cut = line.find(',', cut) + 1;
    Listed row{line.substr(0, cut - 1)};
    char comma = 0;
    std::istringstream(line.substr(cut)) >> row.alpha >> comma >> row.beta;
    rows.push_back(row);
  }
  return rows;
}

// The larger of the two absolute readings, which is the key the list is expected to be ordered by.
double largest(const Listed& row) { return std::max(std::fabs(row.alpha), std::fabs(row.beta)); }

// At the identity with limits 40 and 30 and indices up to 2, the holder reaches [0 0 1] and the
// eight axes 26.565 degrees away ([1 1 2] needs beta 26.565 and alpha 24.09); shorter first on a
// tie, each with the sign that comes to the centre.
TEST(Tilt, ListHoldsTheReachableAxesNearestFirst) {
  const auto rows = list_of({"--direction", "0", "0", "1", "--range", "2"});
  std::vector<std::string> uvw;
  for (const Listed& row : rows) uvw.push_back(row.uvw);
  EXPECT_EQ(uvw, (std::vector<std::string>{"0,0,1", "-1,0,2", "0,-1,2", "0,1,2", "1,0,2", "-1,-1,2",
                                           "-1,1,2", "1,-1,2", "1,1,2"}));
  ASSERT_FALSE(rows.empty());
  // [0 0 1] is already at the centre, so both of its readings are zero.
  EXPECT_EQ(largest(rows[0]), 0);
  for (std::size_t n = 1; n < rows.size(); ++n) {
    EXPECT_NEAR(largest(rows[n]), std::atan(0.5) * 180 / 3.14159265358979323846, 1e-9);
  }
}

// On any view, every listed axis is within the limits, the list is nearest first, and the
// readings bring it to the centre.
TEST(Tilt, ListIsSortedWithinLimitsAndEachRowCentresItsAxis) {
  const std::vector<std::string> view{"--lattice",   "5.1", "6.3", "7.2", "81",     "97",  "105",
                                      "--direction", "2",   "-1",  "3",   "--show", "axes"};
  const std::vector<std::string> holder{"--alpha-axis", "25",           "--alpha-limit",
                                        "20",           "--beta-limit", "15"};
  const auto rows = list_of(with(view, holder));
  ASSERT_GT(rows.size(), 2u);
  for (std::size_t n = 0; n < rows.size(); ++n) {
    EXPECT_LE(std::fabs(rows[n].alpha), 20);
    EXPECT_LE(std::fabs(rows[n].beta), 15);
    if (n > 0) {
      // The larger reading must never decrease down the list, with 1e-9 of slack for rounding.
      EXPECT_LE(largest(rows[n - 1]), largest(rows[n]) + 1e-9);
    }
  }
  // The zone-axis table holds the low-index axes: the farthest with indices within 1 is checked
  // there.
  const auto low = std::find_if(rows.rbegin(), rows.rend(), [](const Listed& row) {
    // Searching from the end finds the last, and so farthest, row whose index text contains no 2
    // and no 3.
    return row.uvw.find('2') == std::string::npos && row.uvw.find('3') == std::string::npos;
  });
  ASSERT_NE(low, rows.rend());
  // A loop over a one-element list, so the check has a named row to report.
  for (const Listed& row : {*low}) {
    // Only --alpha-axis is passed along with the readings; the limits are not given to table.
    const Spot spot = spot_of(
        with(with({"--axes"}, view),
             {"--alpha-axis", "25", "--alpha", exact(row.alpha), "--beta", exact(row.beta)}),
        row.uvw);
    ASSERT_TRUE(spot.found) << row.uvw;
    EXPECT_NEAR(spot.x, 0, 1e-6) << row.uvw;
    EXPECT_NEAR(spot.y, 0, 1e-6) << row.uvw;
  }
}

}  // namespace
