/*
 * Runs the angle command on cubic, hexagonal and triclinic cells and checks both its text and JSON
 * answers. Each Answer gives the indices, the expected angle, and the common zone axis or plane as
 * the second text line should print it. The same table drives the JSON test, which rebuilds that
 * line from the JSON array. A triclinic check compares the angle with the distance of poles from
 * the centre of a stereogram table. A table of Refusals lists bad input together with the text
 * passed to expect_refused.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

#include "kyrenite_process.h"

namespace {

constexpr double kDeg = 180 / std::numbers::pi;
// These match the lengths in the --lattice strings of kHexagonal, so the expected angles are
// computed for the cell being run.
const double kHexA = 3.21, kHexC = 5.21;

std::vector<std::string> args_of(std::vector<std::string> options) {
  options.insert(options.begin(), "angle");
  return options;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Answer {
  const char* name;
  std::vector<std::string> args;
  double degrees;
  std::string second_line;  // empty: no second line
  const char* json_key;     // "zone", "plane", or none
};

void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.name; }

const std::vector<std::string> kHexagonal{"--lattice", "3.21", "3.21", "5.21", "90", "90", "120"};

std::vector<std::string> hexagonal(std::vector<std::string> more) {
  more.insert(more.begin(), kHexagonal.begin(), kHexagonal.end());
  return more;
}

// Example: (1 0 0) and (1 1 1) meet at acos(1 / sqrt 3) = 54.7356 degrees, with zone (1 0 0) x (1
// 1 1) = [0 -1 1]. (2 2 0) and (1 1 1) give (2 -2 0), printed reduced as [1 -1 0]. The last case
// also writes an index with a leading plus sign, +2.
const Answer kAnswers[] = {
    {"CubicPlanes", {"--planes", "1", "0", "0", "1", "1", "1"}, 54.7356103172, "[0 -1 1]", "zone"},
    {"CubicPlanesReduced",
     {"--planes", "2", "2", "0", "1", "1", "1"},
     35.2643896828,
     "[1 -1 0]",
     "zone"},
    {"CubicAxes", {"--axes", "1", "0", "0", "0", "1", "0"}, 90, "(0 0 1)", "plane"},
    {"PlaneAndAxisHaveNoCommonZone",
     {"--plane-axis", "1", "1", "1", "1", "1", "1"},
     0,
     "",
     nullptr},
    {"Parallel", {"--planes", "1", "0", "0", "2", "0", "0"}, 0, "none (parallel)", "zone"},
    {"Opposite", {"--axes", "1", "-1", "0", "-1", "1", "0"}, 180, "none (parallel)", "plane"},
    {"HexagonalFourIndexPlanes", hexagonal({"--planes", "0", "0", "0", "1", "1", "0", "-1", "1"}),
     std::atan(2 * kHexC / (std::sqrt(3.0) * kHexA)) * kDeg, "[-1 2 -1 0]", "zone"},
    {"HexagonalThreeIndexPlanes", hexagonal({"--planes", "0", "0", "1", "1", "0", "1"}),
     std::atan(2 * kHexC / (std::sqrt(3.0) * kHexA)) * kDeg, "[0 1 0]", "zone"},
    {"HexagonalFourIndexAxes", hexagonal({"--axes", "2", "-1", "-1", "0", "1", "1", "-2", "0"}), 60,
     "(0 0 0 1)", "plane"},
    {"HexagonalFourIndexPlaneAxis",
     hexagonal({"--plane-axis", "0", "0", "0", "1", "+2", "-1", "-1", "3"}),
     std::atan(kHexA / kHexC) * kDeg, "", nullptr},
};

class AngleAnswers : public testing::TestWithParam<Answer> {};

// The angle on the first line in its shortest exact form, then the common zone or plane.
TEST_P(AngleAnswers, PrintsTheAngleThenWhatBothShare) {
  const Answer& a = GetParam();
  const ProcessResult run = run_kyrenite(args_of(a.args));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = lines_of(run.out);
  // There is one line when the answer has no common zone or plane, otherwise two.
  ASSERT_EQ(lines.size(), a.second_line.empty() ? 1u : 2u) << run.out;
  const double angle = std::strtod(lines[0].c_str(), nullptr);
  EXPECT_NEAR(angle, a.degrees, 1e-9);
  char shortest[32];
  // Printing the parsed value in its shortest round-trip form must give the line back, so 90
  // appears as "90" and not "90.000000".
  const auto written = std::to_chars(shortest, shortest + 32, angle);
  EXPECT_EQ(std::string(shortest, written.ptr), lines[0]);
  if (!a.second_line.empty()) {
    EXPECT_EQ(lines[1], a.second_line);
  }
}

// The same answer as JSON, with the angle written as on the first line: "zone" for planes,
// "plane" for directions, null when parallel, neither for a plane with a direction.
TEST_P(AngleAnswers, JsonCarriesTheSameAnswer) {
  const Answer& a = GetParam();
  std::vector<std::string> args = args_of(a.args);
  args.push_back("--json");
  const ProcessResult run = run_kyrenite(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const ProcessResult text = run_kyrenite(args_of(a.args));
  // A second run without --json supplies the text line, so the number in the JSON must be written
  // with the same characters.
  EXPECT_TRUE(run.out.starts_with("{\"angle_deg\": " + lines_of(text.out).at(0))) << run.out;
  QJsonParseError error;
  const QJsonObject json =
      QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
  // NAN as the default makes a missing or non-numeric angle_deg fail the comparison.
  EXPECT_NEAR(json.value("angle_deg").toDouble(NAN), a.degrees, 1e-9) << run.out;
  if (!a.json_key) {
    EXPECT_EQ(json.keys(), QStringList{"angle_deg"}) << run.out;
    return;
  }
  EXPECT_EQ(json.size(), 2) << run.out;
  const QJsonValue common = json.value(a.json_key);
  if (a.second_line.starts_with("none")) {
    EXPECT_TRUE(common.isNull()) << run.out;
    return;
  }
  ASSERT_TRUE(common.isArray()) << run.out;
  // Rebuilds the text form: the opening bracket, each index followed by a space, then the last
  // space replaced by the closing bracket, so [0, -1, 1] becomes "[0 -1 1]".
  std::string written(1, a.second_line[0]);
  for (const QJsonValue index : common.toArray()) written += std::to_string(index.toInt()) + " ";
  written.back() = a.second_line.back();
  EXPECT_EQ(written, a.second_line) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Cli, AngleAnswers, testing::ValuesIn(kAnswers),
                         [](const testing::TestParamInfo<Answer>& answer_info) {
                           // Each case is named by its Answer's name instead of by its index.
                           return std::string(answer_info.param.name);
                         });

double table_angle_from_centre(double x, double y) {
  // Inverts r = 100 tan(angle / 2), the stereographic distance of a pole from the centre, which
  // puts a pole at 90 degrees at r = 100.
  return 2 * std::atan(std::hypot(x, y) / 100) * kDeg;
}

// The stereogram, drawn with the program's own pi, places each pole at its angle from the centre:
// the measurement must agree with the drawing to that pi's precision.
TEST(Angle, AgreesWithThePolesOfATriclinicStereogram) {
  const std::vector<std::string> cell{"--lattice", "5", "6", "7", "80", "95", "100"};
  std::vector<std::string> table_args{"table", "--direction", "1", "2", "-1", "--range", "2"};
  table_args.insert(table_args.end(), cell.begin(), cell.end());
  const ProcessResult table = run_kyrenite(table_args);
  ASSERT_EQ(table.status, 0) << table.err;
  const auto rows = lines_of(table.out);
  ASSERT_GT(rows.size(), 10u);
  // Row 0 is the header. Every fifth row from row 1 is checked, and each row's fourth and fifth
  // fields are its plane coordinates.
  for (std::size_t r = 1; r < rows.size(); r += 5) {
    std::istringstream fields(rows[r]);
    std::string h, k, l, x, y;
    std::getline(fields, h, ',');
    std::getline(fields, k, ',');
    std::getline(fields, l, ',');
    std::getline(fields, x, ',');
    std::getline(fields, y, ',');
    // The angle from (1 2 -1), the table's --direction, must equal the angle implied by the row's
    // distance from the centre.
    std::vector<std::string> args{"--planes", "1", "2", "-1", h, k, l};
    args.insert(args.end(), cell.begin(), cell.end());
    const ProcessResult run = run_kyrenite(args_of(args));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NEAR(std::strtod(run.out.c_str(), nullptr),
                table_angle_from_centre(std::stod(x), std::stod(y)), 1e-5)
        << rows[r];
  }
}

struct Refusal {
  const char* name;
  std::vector<std::string> args;
  std::string named;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class AngleRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(AngleRefusals, OneLineAndStatusTwo) {
  expect_refused(run_kyrenite(args_of(GetParam().args)), GetParam().named);
}

// Examples: (1 0 0 1) breaks i = -(h + k), which here would be -1; [1 0 0 0] breaks u + v + t = 0;
// the angles 60, 60 and 150 fail because 150 exceeds 60 + 60; and 99999999999999999999 exceeds
// what a 64-bit integer holds.
const Refusal kRefusals[] = {
    {"NoForm", {}, "--planes"},
    {"TwoForms",
     {"--planes", "1", "0", "0", "0", "1", "0", "--axes", "1", "0", "0", "0", "1", "0"},
     "only one"},
    {"FiveIndices", {"--planes", "1", "0", "0", "1", "1"}, "--planes"},
    {"SevenIndices", {"--axes", "1", "0", "0", "1", "1", "1", "1"}, "7"},
    {"FractionalIndex", {"--planes", "1", "0", "0", "1.5", "1", "1"}, "1.5"},
    {"WordForAnIndex", {"--plane-axis", "1", "0", "x", "1", "1", "1"}, "'x'"},
    {"HugeIndex",
     {"--planes", "1", "0", "0", "99999999999999999999", "1", "1"},
     "99999999999999999999"},
    {"ZeroPlane", {"--planes", "0", "0", "0", "1", "1", "1"}, "(0 0 0)"},
    {"ZeroAxis", {"--plane-axis", "1", "1", "1", "0", "0", "0"}, "[0 0 0]"},
    {"WrongThirdPlaneIndex", hexagonal({"--planes", "1", "0", "0", "1", "0", "0", "0", "1"}),
     "(1 0 0 1)"},
    {"WrongThirdAxisIndex", hexagonal({"--axes", "0", "0", "0", "1", "1", "0", "0", "0"}),
     "[1 0 0 0]"},
    {"FourIndexOnACubicCell", {"--planes", "0", "0", "0", "1", "1", "0", "-1", "1"}, "hexagonal"},
    {"ImpossibleCell",
     {"--lattice", "1", "1", "1", "60", "60", "150", "--planes", "1", "0", "0", "0", "1", "0"},
     "150"},
    {"ZeroLength",
     {"--lattice", "1", "0", "1", "90", "90", "90", "--axes", "1", "0", "0", "0", "1", "0"},
     "lattice constant b"},
    {"LatticeWord",
     {"--lattice", "1", "1", "one", "90", "90", "90", "--axes", "1", "0", "0", "0", "1", "0"},
     "one"},
};

INSTANTIATE_TEST_SUITE_P(Cli, AngleRefusals, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& refusal_info) {
                           return std::string(refusal_info.param.name);
                         });

}  // namespace
