/*
 * Tests the cone options (--cone, --cone-axis) and Kikuchi bands (--kikuchi): refused values, what
 * is drawn, the Bragg-angle column the table gains, and sessions. Pictures are rendered to a JSON
 * display list and read through the role and style of each entry under "items", so the checks
 * depend on that layout rather than on pixels. Refusals are table-driven like the other bad-input
 * tests and must leave the output folder empty.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QStringList>
#include <cmath>

#include "kyrenite_process.h"

namespace {

std::string cif(const char* name) { return std::string(KYRENITE_CIF_DIR) + "/" + name; }

// If the JSON does not parse, Qt's lookups fall back to empty values, so the result is an empty
// array and counts come out 0 rather than crashing.
QJsonArray drawn_items(const std::vector<std::string>& options) {
  const QByteArray json = rendered_picture(options, "p.json");
  return QJsonDocument::fromJson(json).object().value("items").toArray();
}

// Each comparison gives a bool, which adds 0 or 1 to the count.
int count_role(const QJsonArray& items, const char* role) {
  int n = 0;
  for (const auto& item : items) n += item.toObject().value("role").toString() == role;
  return n;
}

struct Refusal {
  const char* name;
  std::vector<std::string> args;
  std::string named;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class ConeRefusals : public testing::TestWithParam<Refusal> {};

// The render command and its output path are passed through with, together with the row's
// arguments. The folder must stay empty afterwards.
TEST_P(ConeRefusals, OneLineStatusTwoAndNoFile) {
  QTemporaryDir dir;
  expect_refused(run_kyrenite(with({"render", path_in(dir, "r.svg")}, GetParam().args)),
                 GetParam().named);
  EXPECT_TRUE(files_in(dir).isEmpty()) << files_in(dir).join(' ').toStdString();
}

// The cone angle must lie strictly between 0 and 180 degrees. 0 and 180 are refused with that
// range in the message, while -5 and 200 are refused naming the number. A pole or axis of 0 0 0
// has no direction, and a voltage must be a positive number.
const Refusal kRefusals[] = {
    {"ZeroPole", {"--cone", "0", "0", "0", "30"}, "0 0 0"},
    {"ZeroAxis", {"--cone-axis", "0", "0", "0", "30"}, "--cone-axis"},
    {"NotANumberAngle", {"--cone", "1", "1", "0", "nan"}, "nan"},
    {"NotANumberIndex", {"--cone-axis", "nan", "1", "0", "20"}, "nan"},
    {"ZeroAngle", {"--cone", "1", "1", "0", "0"}, "between 0 and 180"},
    {"HalfTurnAngle", {"--cone", "1", "1", "0", "180"}, "between 0 and 180"},
    {"NegativeAngle", {"--cone", "1", "1", "0", "-5"}, "-5"},
    {"AngleBeyondAHalfTurn", {"--cone-axis", "1", "1", "1", "200"}, "200"},
    {"ThreeNumbers", {"--cone", "1", "1", "0"}, "--cone"},
    {"ZeroVoltage", {"--kikuchi", "0"}, "--kikuchi"},
    {"NegativeVoltage", {"--kikuchi", "-200"}, "-200"},
    {"WordForAVoltage", {"--kikuchi", "high"}, "high"},
};

INSTANTIATE_TEST_SUITE_P(Cli, ConeRefusals, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& refusal_info) {
                           return std::string(refusal_info.param.name);
                         });

// The table refuses a negative voltage, naming --kikuchi. It also refuses --kikuchi together with
// --axes, naming --axes, since the Bragg angle column is given for plane rows.
TEST(ConeRefusals, TableRefusesAVoltageAndBraggAnglesOfAxes) {
  QTemporaryDir dir;
  const std::string out = path_in(dir, "t.csv");
  expect_refused(run_kyrenite({"table", "-o", out, "--kikuchi", "-1"}), "--kikuchi");
  expect_refused(run_kyrenite({"table", "-o", out, "--axes", "--kikuchi", "200"}), "--axes");
  EXPECT_TRUE(files_in(dir).isEmpty());
}

TEST(Cones, EachConeIsDrawnInItsRoleAndTheDefaultPictureHasNone) {
  // The default picture serves as the baseline: it has no cone or kikuchi items, and adding cones
  // must not change the count of anything else.
  const QJsonArray plain = drawn_items({"--direction", "1", "2", "5"});
  EXPECT_EQ(count_role(plain, "cone"), 0);
  EXPECT_EQ(count_role(plain, "kikuchi"), 0);
  const QJsonArray one = drawn_items({"--direction", "1", "2", "5", "--cone", "1", "0", "0", "70"});
  const QJsonArray two = drawn_items({"--direction", "1", "2", "5", "--cone", "1", "0", "0", "70",
                                      "--cone-axis", "1", "1", "1", "30"});
  EXPECT_EQ(count_role(one, "cone"), 1);  // one arc, clipped at the primitive
  EXPECT_EQ(count_role(two, "cone"), 2);  // and a whole circle round [1 1 1]
  // Everything else is drawn as before.
  EXPECT_EQ(one.size() - count_role(one, "cone"), plain.size());
}

// With --hemisphere both, the 70-degree cone round (1 0 0) is drawn as one solid part and one
// dashed part. The loop counts style 2 as dashed.
TEST(Cones, BothHemispheresCarryTheRestDashed) {
  const QJsonArray items = drawn_items(
      {"--direction", "1", "2", "5", "--cone", "1", "0", "0", "70", "--hemisphere", "both"});
  int solid = 0, dashed = 0;
  for (const auto& value : items) {
    const QJsonObject item = value.toObject();
    if (item.value("role").toString() != "cone") continue;
    (item.value("style").toInt() == 2 ? dashed : solid) += 1;
  }
  EXPECT_EQ(solid, 1);
  EXPECT_EQ(dashed, 1);
}

TEST(Kikuchi, BandsAreDrawnForTheListedReflections) {
  // Silicon's cell and space group are read from its CIF, and the view is along [1 1 4].
  const std::vector<std::string> silicon{"--cif", cif("silicon.cif"), "--direction", "1", "1", "4"};
  const QJsonArray all = drawn_items(with(silicon, {"--kikuchi", "200"}));
  // --allowed keeps only reflections the space group permits, so its band count must be strictly
  // smaller.
  const QJsonArray allowed = drawn_items(with(silicon, {"--allowed", "--kikuchi", "200"}));
  EXPECT_GT(count_role(all, "kikuchi"), 0);
  EXPECT_GT(count_role(allowed, "kikuchi"), 0);
  // (1 0 0) and (1 1 0) are absent in silicon: fewer bands with --allowed.
  EXPECT_LT(count_role(allowed, "kikuchi"), count_role(all, "kikuchi"));
}

// Each row's Bragg angle at 200 kV is checked against θ = asin(0.0250793 / 2d) with d = 5.431 /
// √(h²+k²+l²) for the cubic cell. For (2 2 0): d = 5.431 / √8 ≈ 1.9202, 0.0250793 / 3.8403 ≈
// 0.0065305, and θ ≈ 0.3742 degrees, which is also checked directly.
TEST(Kikuchi, TheTableGainsTheBraggAngleOfEachRow) {
  const ProcessResult run = run_kyrenite(
      {"table", "--cif", cif("silicon.cif"), "--allowed", "--kikuchi", "200", "--range", "4"});
  ASSERT_EQ(run.status, 0) << run.err;
  const QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  // Compared as the first line, so any change in the column names or their order fails the test.
  EXPECT_EQ(lines.front(), "h,k,l,x,y,bragg_deg");
  bool found = false;
  for (const QString& line : lines.mid(1)) {
    const QStringList cells = line.split(',');
    // Six columns: the three indices, the projected x and y, then the Bragg angle in degrees.
    ASSERT_EQ(cells.size(), 6) << line.toStdString();
    const int h = cells[0].toInt(), k = cells[1].toInt(), l = cells[2].toInt();
    const double d = 5.431 / std::sqrt(double(h * h + k * k + l * l));
    const double expected = std::asin(0.0250793 / (2 * d)) * 180 / M_PI;
    // The tolerance scales with the expected angle, about two parts per million.
    EXPECT_NEAR(cells[5].toDouble(), expected, 2e-6 * expected) << line.toStdString();
    if (line.startsWith("2,2,0,")) {
      found = true;
      EXPECT_NEAR(cells[5].toDouble(), 0.3742, 0.00005);
    }
  }
  EXPECT_TRUE(found);
}

// The first run draws and saves a session, and the second redraws from the session alone. The two
// JSON files must match byte for byte, and the "kikuchi" role must appear, so the bands were drawn
// and not merely both absent.
TEST(Cones, ASessionKeepsTheConesAndTheBands) {
  QTemporaryDir dir;
  const std::string session = path_in(dir, "cones.kyrenite");
  const std::string first = path_in(dir, "first.json"), second = path_in(dir, "second.json");
  ASSERT_EQ(run_kyrenite({"render", first, "--cone", "1", "1", "0", "40", "--cone-axis", "1", "1",
                          "1", "100", "--kikuchi", "120", "--save-session", session})
                .status,
            0);
  ASSERT_EQ(run_kyrenite({"render", second, "--session", session}).status, 0);
  QFile a(QString::fromStdString(first)), b(QString::fromStdString(second));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  const QByteArray drawn = a.readAll();
  EXPECT_TRUE(drawn.contains("\"kikuchi\""));
  EXPECT_EQ(drawn, b.readAll());
}

}  // namespace
