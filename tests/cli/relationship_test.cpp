/*
 * Checks orientation relationships between two crystals through the relationship, table and render
 * commands. Literature cases are run as JSON answers and compared with published variant counts,
 * misorientations and variant angles. The overlay tests read the table with table_rows and
 * find_row. They require a parallel plane or direction of crystal 1 and its partner of crystal 2
 * at variant 1 to project onto one spot. Further tests cover listing all variants, drawing the
 * second crystal, one-line refusals, and a saved session that restores the second crystal and its
 * variant.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

#include "kyrenite_process.h"

namespace {

// Two cubic cells, 3.6 for the first and 2.87 for the second, all angles 90°.
const std::vector<std::string> kFccBcc{
    "--lattice",        "3.6",  "3.6",  "3.6",  "90", "90", "90",
    "--second-lattice", "2.87", "2.87", "2.87", "90", "90", "90"};
// A cubic first cell and a hexagonal second one, with γ = 120°.
const std::vector<std::string> kBccHcp{
    "--lattice",        "3.31",  "3.31",  "3.31",  "90", "90", "90",
    "--second-lattice", "2.951", "2.951", "4.684", "90", "90", "120"};

// Passes "relationship", "--json" and the options to json_answer and returns the parsed object.
QJsonObject relationship_of(const std::vector<std::string>& options) {
  return json_answer(with({"relationship", "--json"}, options));
}

// Reads a JSON array of numbers; a non-array gives an empty vector, and a non-numeric element
// reads as 0.
std::vector<double> numbers_of(const QJsonValue& value) {
  std::vector<double> numbers;
  for (const QJsonValue& v : value.toArray()) numbers.push_back(v.toDouble());
  return numbers;
}

// One literature case: its options, the expected variant count, and figures compared within
// 0.005°.
struct Published {
  const char* name;
  std::vector<std::string> options;
  int variants;
  std::optional<double> misorientation_deg;  // where the literature gives one
  std::vector<double> variant_angles;        // empty: not checked
};

// Lets gtest print a failing parameter by its name.
void PrintTo(const Published& p, std::ostream* out) { *out << p.name; }

class PublishedFigures : public testing::TestWithParam<Published> {};

// The misorientation must always be reported as a number, but it is compared only where the case
// gives one. The axis, the three-row matrix and the two-entry plane and direction pairs are
// checked for shape only.
TEST_P(PublishedFigures, ComeOut) {
  const Published& p = GetParam();
  const QJsonObject json = relationship_of(p.options);
  EXPECT_EQ(json["variants"].toInt(), p.variants);
  EXPECT_TRUE(json["misorientation_deg"].isDouble());
  if (p.misorientation_deg) {
    EXPECT_NEAR(json["misorientation_deg"].toDouble(), *p.misorientation_deg, 0.005);
  }
  EXPECT_EQ(numbers_of(json["misorientation_axis"]).size(), 3u);
  EXPECT_EQ(json["matrix"].toArray().size(), 3);
  EXPECT_EQ(json["parallel_planes"].toArray().size(), 2);
  EXPECT_EQ(json["parallel_directions"].toArray().size(), 2);
  // Variant angles are compared element by element, in the order reported.
  if (p.variant_angles.empty()) return;
  const auto angles = numbers_of(json["variant_angles_deg"]);
  ASSERT_EQ(angles.size(), p.variant_angles.size());
  for (std::size_t i = 0; i < angles.size(); ++i)
    EXPECT_NEAR(angles[i], p.variant_angles[i], 0.005);
}

// The lambda makes each case's name its test name, so names must stay alphanumeric as gtest
// requires. Both Burgers cases expect the same 12 variants and angles, whether named or typed as
// pairs.
INSTANTIATE_TEST_SUITE_P(
    Literature, PublishedFigures,
    testing::Values(
        Published{"KurdjumovSachs",
                  with(kFccBcc, {"--relationship", "ks"}),
                  24,
                  42.85,
                  {10.53, 14.88, 20.61, 21.06, 47.11, 49.47, 50.51, 51.73, 57.21, 60}},
        Published{"NishiyamaWassermann", with(kFccBcc, {"--relationship", "nw"}), 12, 45.99, {}},
        Published{"Burgers",
                  with(kBccHcp, {"--relationship", "burgers"}),
                  12,
                  std::nullopt,
                  {10.53, 60, 60.83, 63.26, 90}},
        // Burgers typed as pairs, the hexagonal crystal's in four indices.
        Published{"BurgersAsFourIndexPairs",
                  with(kBccHcp, {"--parallel-planes", "1", "1", "0", "0", "0", "0", "1",
                                 "--parallel-directions", "-1", "1", "-1", "2", "-1", "-1", "0"}),
                  12,
                  std::nullopt,
                  {10.53, 60, 60.83, 63.26, 90}},
        Published{"FccTwin",
                  {"--lattice", "3.6", "3.6", "3.6", "90", "90", "90", "--twin", "1", "1", "1"},
                  4,
                  60,
                  {}}),
    [](const auto& test) { return std::string(test.param.name); });

// The axis is compared up to sign and order: its absolute values, sorted largest first, must be
// about (0.968, 0.178, 0.178).
TEST(Relationship, KurdjumovSachsAxisAndPairsAreReported) {
  const QJsonObject json = relationship_of(with(kFccBcc, {"--relationship", "ks"}));
  auto axis = numbers_of(json["misorientation_axis"]);
  for (double& c : axis) c = std::fabs(c);
  std::sort(axis.begin(), axis.end(), std::greater<>());
  EXPECT_NEAR(axis[0], 0.968, 0.0005);
  EXPECT_NEAR(axis[1], 0.178, 0.0005);
  EXPECT_NEAR(axis[2], 0.178, 0.0005);
  // The reported pairs are the KS ones: plane (1 1 1) of A parallel to (0 1 1) of B, and direction
  // [-1 0 1] parallel to [-1 -1 1].
  EXPECT_EQ(json["relationship"].toString(), "ks");
  const QJsonArray planes = json["parallel_planes"].toArray();
  EXPECT_EQ(numbers_of(planes[0]), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(numbers_of(planes[1]), (std::vector<double>{0, 1, 1}));
  const QJsonArray directions = json["parallel_directions"].toArray();
  EXPECT_EQ(numbers_of(directions[0]), (std::vector<double>{-1, 0, 1}));
  EXPECT_EQ(numbers_of(directions[1]), (std::vector<double>{-1, -1, 1}));
}

// The matrix from the named Burgers relationship and the one from its typed pairs, B's in four
// indices, must agree element by element to 1e-12.
TEST(Relationship, BurgersTypedAsPairsGivesTheNamedMatrix) {
  const QJsonObject named = relationship_of(with(kBccHcp, {"--relationship", "burgers"}));
  const QJsonObject typed = relationship_of(
      with(kBccHcp, {"--parallel-planes", "1", "1", "0", "0", "0", "0", "1",
                     "--parallel-directions", "-1", "1", "-1", "2", "-1", "-1", "0"}));
  for (int i = 0; i < 3; ++i) {
    const auto a = numbers_of(named["matrix"].toArray()[i]);
    const auto b = numbers_of(typed["matrix"].toArray()[i]);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(a[j], b[j], 1e-12);
  }
}

// One table line with every column as text, including an empty last one, and its projected x and
// y.
struct Row {
  std::vector<std::string> fields;
  double x = 0, y = 0;
};

// Returns the rows and writes the first line through header. The status check does not stop the
// test. The x and y columns go through std::stod, which throws on non-numeric text.
std::vector<Row> table_rows(const std::vector<std::string>& options, std::string* header) {
  const ProcessResult run = run_kyrenite(with({"table"}, options));
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream in(run.out);
  std::string line;
  std::getline(in, line);
  *header = line;
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    Row row;
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, ',')) row.fields.push_back(field);
    // getline yields no field after a trailing comma, so the empty variant is added back.
    // "1,1,1,0.5,0.2,upper,1," thus becomes eight fields ending in "1" and "".
    if (line.back() == ',') row.fields.push_back("");
    row.x = std::stod(row.fields[3]);
    row.y = std::stod(row.fields[4]);
    rows.push_back(row);
  }
  return rows;
}

// The row of `crystal` whose indices are `indices` ("h,k,l"), at variant `variant` for B.
const Row* find_row(const std::vector<Row>& rows, const std::string& indices,
                    const std::string& crystal, const std::string& variant) {
  // Matches the first three columns as joined text, so indices must be written exactly as printed,
  // and the last two columns as crystal and variant. The first match wins, and the pointer stays
  // valid only while rows lives.
  for (const Row& row : rows) {
    const std::string own = row.fields[0] + "," + row.fields[1] + "," + row.fields[2];
    const std::size_t n = row.fields.size();
    if (own == indices && row.fields[n - 2] == crystal && row.fields[n - 1] == variant) return &row;
  }
  return nullptr;
}

// A relationship and, as "h,k,l" text, its parallel plane pair and direction pair, A's before B's.
struct Overlay {
  const char* name;
  std::vector<std::string> options;
  std::string a_plane, b_plane, a_direction, b_direction;
};

void PrintTo(const Overlay& o, std::ostream* out) { *out << o.name; }

class OverlayCoincidence : public testing::TestWithParam<Overlay> {};

// Crystal 1 rows carry an empty variant and crystal 2 rows carry variant 1. Each pair is looked up
// as ("1", "") against ("2", "1") and must coincide within 1e-4 in x and y. The plane poles are
// checked first, then the directions under --axes.
TEST_P(OverlayCoincidence, ParallelPlanesAndDirectionsFallOnOneSpot) {
  const Overlay& o = GetParam();
  // Both hemispheres, so that every pair is drawn whichever side it lies on.
  const std::vector<std::string> view{
      "--direction", "2", "3", "5", "--turn", "17", "--range", "2", "--hemisphere", "both"};
  std::string header;
  const auto poles = table_rows(with(with(o.options, view), {}), &header);
  // The hemisphere, crystal and variant columns follow x and y when a second crystal is given.
  EXPECT_EQ(header, "h,k,l,x,y,hemisphere,crystal,variant");
  const Row* a = find_row(poles, o.a_plane, "1", "");
  const Row* b = find_row(poles, o.b_plane, "2", "1");
  // Stops here, so the coordinates below are read only from rows that exist.
  ASSERT_TRUE(a != nullptr && b != nullptr);
  EXPECT_NEAR(a->x, b->x, 1e-4);
  EXPECT_NEAR(a->y, b->y, 1e-4);
  const auto axes = table_rows(with(with(o.options, view), {"--axes"}), &header);
  EXPECT_EQ(header, "u,v,w,x,y,hemisphere,crystal,variant");
  a = find_row(axes, o.a_direction, "1", "");
  b = find_row(axes, o.b_direction, "2", "1");
  ASSERT_TRUE(a != nullptr && b != nullptr);
  EXPECT_NEAR(a->x, b->x, 1e-4);
  EXPECT_NEAR(a->y, b->y, 1e-4);
}

// Each case gives A's plane, B's plane, A's direction and B's direction, in the order of the
// relationship's pairs. The triclinic case types its pairs for a cell of unequal edges and angles
// over a cubic second cell.
INSTANTIATE_TEST_SUITE_P(
    Pairs, OverlayCoincidence,
    testing::Values(Overlay{"KurdjumovSachs", with(kFccBcc, {"--relationship", "ks"}), "1,1,1",
                            "0,1,1", "-1,0,1", "-1,-1,1"},
                    Overlay{"Burgers", with(kBccHcp, {"--relationship", "burgers"}), "1,1,0",
                            "0,0,1", "-1,1,-1", "1,0,0"},
                    Overlay{"TriclinicPairs",
                            {"--lattice",
                             "3",
                             "4",
                             "5",
                             "80",
                             "95",
                             "100",
                             "--second-lattice",
                             "2.87",
                             "2.87",
                             "2.87",
                             "90",
                             "90",
                             "90",
                             "--parallel-planes",
                             "0",
                             "0",
                             "1",
                             "1",
                             "1",
                             "0",
                             "--parallel-directions",
                             "1",
                             "0",
                             "0",
                             "1",
                             "-1",
                             "0"},
                            "0,0,1",
                            "1,1,0",
                            "1,0,0",
                            "1,-1,0"}),
    [](const auto& test) { return std::string(test.param.name); });

// Collects the variant column of every crystal 2 row. With --variants all, KS must give 24
// distinct numbers, one of them "24".
TEST(RelationshipTable, AllVariantsAreListedWithTheirNumbers) {
  std::string header;
  const auto rows = table_rows(with(kFccBcc, {"--relationship", "ks", "--variants", "all",
                                              "--hemisphere", "both", "--range", "1"}),
                               &header);
  EXPECT_EQ(header, "h,k,l,x,y,hemisphere,crystal,variant");
  std::set<std::string> variants;
  for (const Row& row : rows) {
    if (row.fields[row.fields.size() - 2] == "2") variants.insert(row.fields.back());
  }
  EXPECT_EQ(variants.size(), 24u);
  EXPECT_TRUE(variants.count("24"));
}

// Only items with role "second" are counted. Booleans add as 0 or 1, so lines counts lines in
// colour 9 and labels counts texts. The legend must name the relationship with its variant out of
// the count, "3/24".
TEST(RelationshipRender, SecondCrystalIsDrawnInItsOwnRoleWithALegend) {
  QTemporaryDir dir;
  const std::string file = path_in(dir, "two.json");
  const ProcessResult run = run_kyrenite(with(
      {"render", file}, with(kFccBcc, {"--relationship", "ks", "--variant", "3", "--range", "2"})));
  ASSERT_EQ(run.status, 0) << run.err;
  QFile picture(QString::fromStdString(file));
  ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
  const QJsonArray items = QJsonDocument::fromJson(picture.readAll()).object()["items"].toArray();
  int lines = 0, labels = 0;
  bool legend = false;
  for (const QJsonValue& v : items) {
    const QJsonObject item = v.toObject();
    if (item["role"].toString() != "second") continue;
    lines += item["type"].toString() == "line" && item["color"].toInt() == 9;
    labels += item["type"].toString() == "text";
    legend = legend || item["text"].toString().contains("KS, variant 3/24");
  }
  EXPECT_GT(lines, 4 * 10);  // squares round several poles
  EXPECT_GT(labels, 10);
  EXPECT_TRUE(legend);
}

// A refused command line and a phrase its single error line must contain.
struct Refusal {
  const char* name;
  std::vector<std::string> args;
  const char* says;
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.name; }

class RelationshipRefusals : public testing::TestWithParam<Refusal> {};

// Any "OUT" argument becomes a path inside the temporary directory, so a refused render that still
// wrote its file would leave the directory non-empty. Status 2, exactly one newline on the error
// stream, and the phrase are all required.
TEST_P(RelationshipRefusals, OneLineAndStatusTwoAndNoFile) {
  QTemporaryDir dir;
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args) {
    if (arg == "OUT") arg = path_in(dir, "out.svg");
  }
  const ProcessResult run = run_kyrenite(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  EXPECT_TRUE(files_in(dir).isEmpty());
}

// Each case breaks one rule. [1 0 0] is off (1 1 1), since 1·1 + 0 + 0 = 1, not 0, and B's [1 1 0]
// is off (0 1 1). Burgers needs a hexagonal second cell, and four indices need a hexagonal cell.
// B's plane 0 0 1 1 has third index 1 where -(0 + 0) = 0. Other cases give a zero twin plane, no
// relationship, or a second cell or relationship without the other. NW has 12 variants, so 13 is
// out, and 1.5 is not whole. The last gives a second cell with a 200° angle.
INSTANTIATE_TEST_SUITE_P(
    Cases, RelationshipRefusals,
    testing::Values(
        Refusal{"DirectionOffItsPlane",
                with({"relationship"},
                     with(kFccBcc, {"--parallel-planes", "1", "1", "1", "0", "1", "1",
                                    "--parallel-directions", "1", "0", "0", "-1", "-1", "1"})),
                "does not lie in its plane"},
        Refusal{"BDirectionOffItsPlane",
                with({"relationship"},
                     with(kFccBcc, {"--parallel-planes", "1", "1", "1", "0", "1", "1",
                                    "--parallel-directions", "-1", "0", "1", "1", "1", "0"})),
                "of crystal B does not lie"},
        Refusal{"BurgersOnACubicSecond",
                with({"relationship"}, with(kFccBcc, {"--relationship", "burgers"})),
                "hexagonal second crystal"},
        Refusal{"FourIndicesOnCubicCells",
                with({"relationship"},
                     with(kFccBcc, {"--parallel-planes", "1", "1", "-2", "1", "0", "1", "1",
                                    "--parallel-directions", "-1", "0", "1", "-1", "-1", "1"})),
                "four indices need a hexagonal cell"},
        Refusal{"InconsistentFourIndices",
                with({"relationship"}, with(kBccHcp, {"--parallel-planes", "1", "1", "0", "0", "0",
                                                      "1", "1", "--parallel-directions", "-1", "1",
                                                      "-1", "2", "-1", "-1", "0"})),
                "-(first + second)"},
        Refusal{"ZeroTwinPlane", {"relationship", "--twin", "0", "0", "0"}, "zero vector"},
        Refusal{"NoRelationship", {"relationship"}, "give --relationship"},
        Refusal{"SecondWithoutRelationship", with({"table"}, kFccBcc), "needs its relationship"},
        Refusal{"RelationshipWithoutSecond",
                {"table", "--relationship", "ks"},
                "needs a second crystal"},
        Refusal{"VariantBeyondTheCount",
                with({"render", "OUT"}, with(kFccBcc, {"--relationship", "nw", "--variant", "13"})),
                "variant 13 is not one of 1 ... 12"},
        Refusal{
            "VariantNotWhole",
            with({"render", "OUT"}, with(kFccBcc, {"--relationship", "nw", "--variant", "1.5"})),
            "--variant: '1.5'"},
        Refusal{"ImpossibleSecondCell",
                with({"relationship", "--relationship", "ks", "--second-lattice"},
                     {"1", "1", "1", "90", "90", "200"}),
                "--second-lattice"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace

namespace {

// A table run from the saved session must print exactly what the first run printed. ",2,4\n" is
// the tail of a crystal 2 row at variant 4.
TEST(RelationshipSession, KeepsTheSecondCrystalAndItsVariant) {
  QTemporaryDir dir;
  const std::string session = path_in(dir, "two.json");
  const std::vector<std::string> options =
      with(kBccHcp, {"--relationship", "burgers", "--variant", "4", "--range", "2"});
  const ProcessResult first =
      run_kyrenite(with(with({"table"}, options), {"--save-session", session}));
  ASSERT_EQ(first.status, 0) << first.err;
  const ProcessResult again = run_kyrenite({"table", "--session", session});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, first.out);
  EXPECT_NE(again.out.find(",2,4\n"), std::string::npos);
  // A variant given with the session overrides the session's.
  const ProcessResult other = run_kyrenite({"table", "--session", session, "--variant", "5"});
  ASSERT_EQ(other.status, 0) << other.err;
  // Once 5 is given, no variant 4 row remains and variant 5 rows appear.
  EXPECT_EQ(other.out.find(",2,4\n"), std::string::npos);
  EXPECT_NE(other.out.find(",2,5\n"), std::string::npos);
}

}  // namespace
