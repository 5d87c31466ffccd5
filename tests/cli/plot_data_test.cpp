/*
 * Checks --plot data files of vectors, plane indices or Euler orientations: table lists each row
 * with its map place and hemisphere, render draws them as items with role "data" over an otherwise
 * unchanged picture, and a session file keeps them by path. write_text puts each input file in a
 * temporary folder and csv_lines splits output into fields. The refusal cases require one line
 * naming the file and the line, and that neither command writes anything.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <sstream>

#include "kyrenite_process.h"

namespace {

// The byte count comes from text.size(), so embedded NUL bytes reach the file.
std::string write_text(const QTemporaryDir& dir, const char* name, const std::string& text) {
  const std::string path = path_in(dir, name);
  QFile file(QString::fromStdString(path));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), static_cast<qint64>(text.size()));
  return path;
}

// Splits on commas only, with no quoting; a trailing empty field is dropped by getline.
std::vector<std::vector<std::string>> csv_lines(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
    lines.push_back(fields);
  }
  return lines;
}

TEST(PlotData, TableWritesTheRowsWithTheirPlaces) {
  QTemporaryDir dir;
  const std::string file =
      write_text(dir, "v.csv", "label,x,y,z\nnorth,0,1,1\neast,2,0,1\nbelow,0,0,-1\n");
  const ProcessResult run = run_kyrenite({"table", "--plot", file, "--direction", "1", "1", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = csv_lines(run.out);
  ASSERT_EQ(lines.size(), 3u);  // the row below the upper hemisphere is not on the map
  // The file's own columns are echoed first, then the map x and y and the hemisphere.
  EXPECT_EQ(lines[0], (std::vector<std::string>{"label", "x", "y", "z", "x", "y", "hemisphere"}));
  const double r2 = std::sqrt(2.0), r5 = std::sqrt(5.0);
  EXPECT_EQ(lines[1][0], "north");
  EXPECT_NEAR(std::stod(lines[1][4]), 0, 1e-12);
  // The expected place is 100 · y / (1 + z) of the normalised vector: (0 1 1)/√2 gives 100 ·
  // 0.7071 / 1.7071 ≈ 41.42.
  EXPECT_NEAR(std::stod(lines[1][5]), 100 * (1 / r2) / (1 + 1 / r2), 1e-9);
  EXPECT_EQ(lines[1][6], "upper");
  // (2 0 1)/√5 gives 100 · 0.8944 / 1.4472 ≈ 61.80 along x.
  EXPECT_NEAR(std::stod(lines[2][4]), 100 * (2 / r5) / (1 + 1 / r5), 1e-9);
  EXPECT_NEAR(std::stod(lines[2][5]), 0, 1e-12);
}

TEST(PlotData, PoleFigureTableListsEachPoleWithItsMember) {
  QTemporaryDir dir;
  // One orientation with all angles zero.
  const std::string file = write_text(dir, "o.csv", "phi1,Phi,phi2,label\n0,0,0,cube\n");
  const ProcessResult run = run_kyrenite(
      {"table", "--plot", file, "--pole-figure", "1", "0", "0", "--hemisphere", "lower"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = csv_lines(run.out);
  EXPECT_EQ(lines[0].back(), "l");
  ASSERT_EQ(lines.size(), 6u);  // the centre (0 0 -1) and the four ends of X and Y
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const double x = std::stod(lines[i][4]), y = std::stod(lines[i][5]);
    // The last three fields hold the pole's indices; with the identity orientation each sits at
    // 100 times its h and k.
    const double h = std::stod(lines[i][7]), k = std::stod(lines[i][8]), l = std::stod(lines[i][9]);
    EXPECT_NEAR(x, 100 * h, 1e-9) << i;
    EXPECT_NEAR(y, 100 * k, 1e-9) << i;
    // On the lower hemisphere every listed pole has l at or below zero.
    EXPECT_LE(l, 0);
    EXPECT_EQ(lines[i][6], "lower");
  }
}

TEST(PlotData, RenderDrawsDataItemsOverTheDefaultPicture) {
  QTemporaryDir dir;
  const std::string planes = write_text(dir, "p.csv", "h,k,l,label,group\n1,1,0,slip,A\n");
  const std::string more = write_text(dir, "s.csv", "x,y,z,group\n0,0,1,B\n");
  // The same picture rendered without and with the two data files.
  const QByteArray plain = rendered_picture({}, "a.json");
  const QByteArray with = rendered_picture({"--plot", planes, "--plot", more}, "b.json");
  const QJsonArray before = QJsonDocument::fromJson(plain).object()["items"].toArray();
  const QJsonArray after = QJsonDocument::fromJson(with).object()["items"].toArray();
  QStringList texts;
  int data = 0;
  for (const QJsonValue& value : after) {
    const QJsonObject item = value.toObject();
    if (item["role"] != "data") continue;
    ++data;
    if (item["type"] == "text") texts << item["text"].toString();
  }
  // Labels come from the label and group columns in file order: first file's label and group, then
  // the second file's group.
  EXPECT_EQ(texts, (QStringList{"slip", "A", "B"}));
  EXPECT_GE(data, 5);
  // Everything else is the picture without data, item for item.
  QJsonArray rest;
  for (const QJsonValue& value : after) {
    if (value.toObject()["role"] != "data") rest.append(value);
  }
  // With the data items removed, the rest must equal the plain picture item for item, in order.
  EXPECT_EQ(rest, before);
}

struct Refusal {
  const char* name;
  std::string text;
  std::vector<std::string> options;
  const char* named;  // in the one line of the refusal, after the file's path
};

class PlotDataRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(PlotDataRefusals, OneLineNamingFileAndLineAndNothingWritten) {
  const Refusal& c = GetParam();
  QTemporaryDir dir;
  const std::string file = write_text(dir, "d.csv", c.text);
  const std::string picture = path_in(dir, "out.png");
  // Both render and table with -o must refuse the same file.
  for (const bool render : {true, false}) {
    std::vector<std::string> args =
        render ? std::vector<std::string>{"render", picture, "--plot", file}
               : std::vector<std::string>{"table", "-o", path_in(dir, "t.csv"), "--plot", file};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // The one error line holds the file's path, ": ", then the expected text.
    expect_refused(run_kyrenite(args), file + ": " + c.named);
  }
  // Only the input remains, so neither command left a picture or a table behind.
  EXPECT_EQ(files_in(dir), QStringList{"d.csv"});
}

std::string name_of(const testing::TestParamInfo<Refusal>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Files, PlotDataRefusals,
    testing::Values(
        Refusal{"UnknownHeader", "h,k,q\n1,1,1\n", {}, "line 1: unknown column 'q'"},
        Refusal{"NotANumber", "x,y,z\n1,1,1\n1,one,1\n", {}, "line 3: 'one' in column y"},
        Refusal{"ZeroVector", "u,v,w\n\n0,0,0\n", {}, "line 3: (0 0 0) is the zero vector"},
        Refusal{"NotText", std::string("x,y,z\n\x89PNG\0\n", 12), {}, "line 2: not a text file"},
        Refusal{"FourIndicesOnCubic", "h,k,i,l\n1,0,-1,0\n", {}, "four indices need a hexagonal"},
        Refusal{"OrientationsWithoutForm",
                "phi1,Phi,phi2\n0,0,0\n",
                {},
                "orientations are drawn as a pole figure"}),
    name_of);

TEST(PlotData, FormAndFileOptionsRefused) {
  QTemporaryDir dir;
  const std::string file = write_text(dir, "o.csv", "phi1,Phi,phi2\n0,0,0\n");
  // A zero pole-figure direction is refused, quoted in braces.
  expect_refused(run_kyrenite({"table", "--plot", file, "--pole-figure", "0", "0", "0"}),
                 "--pole-figure: {0 0 0}");
  expect_refused(run_kyrenite({"table", "--plot", file, "--pole-figure", "1", "0", "-1", "0"}),
                 "--pole-figure: four indices need a hexagonal cell");
  // A pole figure takes exactly one data file, even the same file given twice.
  expect_refused(
      run_kyrenite({"table", "--plot", file, "--plot", file, "--pole-figure", "1", "0", "0"}),
      "one data file");
  expect_refused(run_kyrenite({"table", "--plot", path_in(dir, "none.csv")}),
                 "none.csv: no such file");
  // A folder path is refused as not a regular file.
  expect_refused(run_kyrenite({"table", "--plot", dir.path().toStdString()}),
                 "is not a regular file");
}

TEST(PlotData, HexagonalFourIndexRowsAndForm) {
  QTemporaryDir dir;
  const std::string planes = write_text(dir, "h.csv", "h,k,i,l\n1,0,-1,0\n");
  const ProcessResult four = run_kyrenite(
      {"table", "--plot", planes, "--lattice", "3.21", "3.21", "5.21", "90", "90", "120"});
  ASSERT_EQ(four.status, 0) << four.err;
  const ProcessResult poles =
      run_kyrenite({"table", "--lattice", "3.21", "3.21", "5.21", "90", "90", "120"});
  // (1 0 -1 0) lands where the pole table puts (1 0 0).
  const auto row = csv_lines(four.out).at(1);
  // The x and y text of the data row must appear verbatim in the pole table's (1 0 0) row, so the
  // places match to the last printed digit.
  const std::string at = row[4] + "," + row[5];
  EXPECT_NE(poles.out.find("\n1,0,0," + at + "\n"), std::string::npos) << at;
  const std::string orientations = write_text(dir, "o.csv", "phi1,Phi,phi2\n0,0,0\n");
  const ProcessResult figure =
      run_kyrenite({"table", "--plot", orientations, "--pole-figure", "1", "0", "-1", "0",
                    "--lattice", "3.21", "3.21", "5.21", "90", "90", "120"});
  ASSERT_EQ(figure.status, 0) << figure.err;
  EXPECT_EQ(csv_lines(figure.out).size(), 7u);  // the six prism poles on the primitive
}

}  // namespace

namespace {

// A session keeps the data by path with the form; given back, it draws the same data.
TEST(PlotData, SessionsKeepTheFilesAndTheForm) {
  // The picture drawn directly and the one drawn from the saved session must be byte-identical.
  QTemporaryDir dir;
  const std::string file = write_text(dir, "o.csv", "phi1,Phi,phi2,label\n10,20,30,g\n");
  const std::string session = path_in(dir, "s.json");
  const QByteArray direct = rendered_picture(
      {"--plot", file, "--pole-figure", "1", "1", "0", "--save-session", session}, "a.json");
  const QByteArray again = rendered_picture({"--session", session}, "b.json");
  EXPECT_FALSE(direct.isEmpty());
  EXPECT_EQ(direct, again);
  QFile saved(QString::fromStdString(session));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QJsonObject data = QJsonDocument::fromJson(saved.readAll()).object()["data"].toObject();
  // The session keeps the data file by its path and the pole-figure indices as three numbers.
  EXPECT_EQ(data["files"].toArray(), QJsonArray{QString::fromStdString(file)});
  EXPECT_EQ(data["pole_figure"].toArray(), (QJsonArray{1, 1, 0}));
}

}  // namespace
