/*
 * Checks the orientation command: the Bunge Euler angles and matrix it reports, typed back with
 * --euler or --matrix and the same cell options, must draw the very same pole table. numbers
 * flattens nested JSON arrays, exact prints doubles so they read back unchanged, and table_of
 * parses table CSV into index text and x, y. Fixed cases check the identity, the cube diagonal, a
 * hexagonal frame, the text output, the caption under a picture, and refusal of a matrix that is
 * not a rotation.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <sstream>

#include "kyrenite_process.h"

namespace {

// json_answer fails the test on a nonzero status, any stderr, or output that is not JSON.
QJsonObject orientation_of(const std::vector<std::string>& view) {
  return json_answer(with({"orientation", "--json"}, view));
}

// Depth-first in document order, so a 3 × 3 nested array gives nine values and a flat triple gives
// three.
std::vector<double> numbers(const QJsonValue& list) {
  std::vector<double> values;
  for (const QJsonValue& v : list.toArray()) {
    if (v.isArray()) {
      for (double x : numbers(v)) values.push_back(x);
    } else {
      values.push_back(v.toDouble());
    }
  }
  return values;
}

// std::to_chars without a precision writes the shortest text that parses back to the same double,
// so typed-back angles lose nothing; 32 bytes covers any double.
std::string exact(double v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

std::vector<std::string> exact(const std::vector<double>& values) {
  std::vector<std::string> texts;
  for (double v : values) texts.push_back(exact(v));
  return texts;
}

struct Row {
  std::string indices;
  double x = 0, y = 0;
};

// Skips the header; the indices stay text, comma included, so they are compared exactly rather
// than as numbers.
std::vector<Row> table_of(const std::vector<std::string>& options) {
  const ProcessResult run = run_kyrenite(with({"table"}, options));
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<Row> rows;
  std::istringstream in(run.out);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    // h,k,l,x,y: the indices are the first three fields.
    std::size_t cut = 0;
    // Each search resumes after the last comma found; for "1,-1,0,12.5,3.4" the cut ends at 7,
    // just past the third comma.
    for (int commas = 0; commas < 3; ++commas) cut = line.find(',', cut) + 1;
    Row row{line.substr(0, cut), 0, 0};
    char comma = 0;
    // The char read swallows the comma between x and y.
    std::istringstream(line.substr(cut)) >> row.x >> comma >> row.y;
    rows.push_back(row);
  }
  return rows;
}

// Indices must match exactly and positions within 1e-6, row for row in order.
void expect_same_table(const std::vector<Row>& got, const std::vector<Row>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t n = 0; n < got.size(); ++n) {
    EXPECT_EQ(got[n].indices, want[n].indices) << n;
    EXPECT_NEAR(got[n].x, want[n].x, 1e-6) << want[n].indices;
    EXPECT_NEAR(got[n].y, want[n].y, 1e-6) << want[n].indices;
  }
}

struct View {
  const char* name;
  std::vector<std::string> cell_and_kind;  // kept when the orientation is given back
  // Replaced by --euler or --matrix when the reported orientation is typed back.
  std::vector<std::string> direction_and_turn;
};

void PrintTo(const View& view, std::ostream* out) { *out << view.name; }

// The cases cover cubic, hexagonal and triclinic cells, plane and axis directions, fractional
// indices, and turns that are negative or beyond 180.
const View kViews[] = {
    {"CubicTurned", {}, {"--direction", "1", "2", "3", "--turn", "30"}},
    {"CubicAxes", {"--show", "axes", "--direction-kind", "axis"}, {"--direction", "1", "1", "0"}},
    {"HexagonalAxisKind",
     {"--lattice", "3.21", "3.21", "5.21", "90", "90", "120", "--direction-kind", "axis"},
     {"--direction", "1", "0", "1", "--turn", "17"}},
    {"TriclinicPlanes",
     {"--lattice", "5.1", "6.3", "7.2", "81", "97", "105"},
     {"--direction", "2", "-1", "3", "--turn", "-120"}},
    {"TriclinicZoneAxesFractional",
     {"--lattice", "5.1", "6.3", "7.2", "81", "97", "105", "--show", "axes"},
     {"--direction", "0.5", "1.25", "-2", "--turn", "200"}},
};

class GivenBack : public testing::TestWithParam<View> {};

// The reported orientation, typed back in either form, draws the very same table.
TEST_P(GivenBack, ReportedOrientationReproducesTheTable) {
  const View& v = GetParam();
  const std::vector<Row> given = table_of(with(v.cell_and_kind, v.direction_and_turn));
  // More than ten rows, so a matching table is a real test.
  ASSERT_GT(given.size(), 10u);
  const QJsonObject reported = orientation_of(with(v.cell_and_kind, v.direction_and_turn));
  const auto euler = numbers(reported["euler_deg"]);
  ASSERT_EQ(euler.size(), 3u);
  // Builds the cell options, then --euler, then the three exact angles, leaving the direction and
  // turn out.
  expect_same_table(table_of(with(with(v.cell_and_kind, {"--euler"}), exact(euler))), given);
  const auto matrix = numbers(reported["matrix"]);
  ASSERT_EQ(matrix.size(), 9u);
  expect_same_table(table_of(with(with(v.cell_and_kind, {"--matrix"}), exact(matrix))), given);
}

// Names each instance after its view, e.g.
// Views/GivenBack.ReportedOrientationReproducesTheTable/CubicTurned.
INSTANTIATE_TEST_SUITE_P(Views, GivenBack, testing::ValuesIn(kViews),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

// Compares the flattened JSON values with the wanted list, element by element.
void expect_numbers_near(const QJsonValue& got, const std::vector<double>& want, double tolerance) {
  const auto values = numbers(got);
  ASSERT_EQ(values.size(), want.size());
  for (std::size_t n = 0; n < want.size(); ++n) EXPECT_NEAR(values[n], want[n], tolerance) << n;
}

// Looking down (0 0 1) with no turn leaves the sample frame on the crystal frame: the identity
// matrix, zero angles, (1 0 0) to the right and [0 1 0] up.
TEST(Orientation, PlaneZeroZeroOneUnturnedIsTheIdentity) {
  const QJsonObject o = orientation_of({"--direction", "0", "0", "1"});
  expect_numbers_near(o["euler_deg"], {0, 0, 0}, 1e-12);
  expect_numbers_near(o["matrix"], {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1e-15);
  EXPECT_NEAR(o["angle_deg"].toDouble(), 0, 1e-12);
  expect_numbers_near(o["centre"]["axis"], {0, 0, 1}, 1e-15);
  expect_numbers_near(o["right"]["plane"], {1, 0, 0}, 1e-15);
  expect_numbers_near(o["up"]["axis"], {0, 1, 0}, 1e-15);
}

// (90, 54.7356, 45) looks down the cube diagonal, with [-1 -1 2] to the right and [1 -1 0] up.
TEST(Orientation, CubeDiagonalByEulerAngles) {
  // 54.7356° is arccos(1/√3), the angle between [0 0 1] and [1 1 1]; the rounded input is why the
  // tolerance is 1e-6.
  const QJsonObject o = orientation_of({"--euler", "90", "54.7356", "45"});
  expect_numbers_near(o["euler_deg"], {90, 54.7356, 45}, 1e-9);
  expect_numbers_near(o["centre"]["plane"], {1, 1, 1}, 1e-6);
  expect_numbers_near(o["centre"]["axis"], {1, 1, 1}, 1e-6);
  // Reported scaled to (-0.5 -0.5 1), the same direction as [-1 -1 2].
  expect_numbers_near(o["right"]["axis"], {-0.5, -0.5, 1}, 1e-6);
  expect_numbers_near(o["up"]["axis"], {1, -1, 0}, 1e-6);
  // QJsonObject keys come sorted, so this pins the exact set of seven keys.
  EXPECT_EQ(o.keys(),
            QStringList({"angle_deg", "axis", "centre", "euler_deg", "matrix", "right", "up"}));
}

// A hexagonal cell keeps x along a: the basal view unturned is the identity, sample X along [1 0
// 0].
TEST(Orientation, HexagonalBasalViewHasXAlongA) {
  const QJsonObject o = orientation_of(
      {"--lattice", "3.21", "3.21", "5.21", "90", "90", "120", "--direction", "0", "0", "1"});
  // The cell's basis carries the drawing pi, a few parts in 1e8 off.
  expect_numbers_near(o["euler_deg"], {0, 0, 0}, 1e-6);
  expect_numbers_near(o["right"]["axis"], {1, 0, 0}, 1e-6);
  // In this cell the plane whose normal lies along a is (1 -0.5 0), not (1 0 0).
  expect_numbers_near(o["right"]["plane"], {1, -0.5, 0}, 1e-6);
}

TEST(Orientation, TextNamesTheConventionAndTheAngles) {
  const ProcessResult run = run_kyrenite({"orientation", "--euler", "10", "20", "30"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string head = "Bunge Euler angles phi1 Phi phi2 (degrees): ";
  // rfind with position 0 only matches at the start, so this asks whether the output begins with
  // the head.
  ASSERT_EQ(run.out.rfind(head, 0), 0u) << run.out;
  double phi1 = 0, Phi = 0, phi2 = 0;
  std::istringstream(run.out.substr(head.size())) >> phi1 >> Phi >> phi2;
  EXPECT_NEAR(phi1, 10, 1e-12);
  EXPECT_NEAR(Phi, 20, 1e-12);
  EXPECT_NEAR(phi2, 30, 1e-12);
  // Each search begins with a newline, so the label must open its own line.
  EXPECT_NE(run.out.find("\ng by rows (crystal = g . sample):\n"), std::string::npos);
  EXPECT_NE(run.out.find("\ncentre (sample Z): ["), std::string::npos);
  EXPECT_NE(run.out.find("\nframes: crystal x || a, z || c*"), std::string::npos);
}

// The line below the picture says the orientation back when it was given as one, and only then.
TEST(Orientation, PictureLineNamesTheEulerAnglesGiven) {
  QTemporaryDir dir;
  const std::string file = path_in(dir, "picture.json");
  // Each call renders to the same file, overwriting it, and returns the text of the last item
  // drawn.
  const auto last_text = [&](const std::vector<std::string>& view) {
    EXPECT_EQ(run_kyrenite(with({"render", file}, view)).status, 0);
    QFile json(QString::fromStdString(file));
    EXPECT_TRUE(json.open(QIODevice::ReadOnly));
    const QJsonArray items = QJsonDocument::fromJson(json.readAll()).object()["items"].toArray();
    return items.last().toObject()["text"].toString().toStdString();
  };
  // Given Euler angles, the centre is printed as a unit vector, 0.57735 = 1/√3 for each component,
  // and the angles follow.
  EXPECT_EQ(last_text({"--euler", "90", "54.7356", "45"}),
            "Stereographic (equal-angle), upper hemisphere, centre (0.57735 0.57735 0.57735), "
            "Euler (Bunge, passive, x ∥ a) 90 54.7356 45");
  // Given a direction, the centre shows its indices and the Euler part is left off.
  EXPECT_EQ(last_text({"--direction", "1", "1", "1"}),
            "Stereographic (equal-angle), upper hemisphere, centre (1 1 1)");
}

TEST(Orientation, RefusesAMatrixThatIsNoRotation) {
  // This matrix swaps x and y, a reflection with determinant -1 rather than a rotation.
  expect_refused(
      run_kyrenite({"orientation", "--matrix", "0", "1", "0", "1", "0", "0", "0", "0", "1"}),
      "--matrix");
}

}  // namespace
