/*
 * Runs the table and render commands with projection, hemisphere and crystal options and checks
 * what they print. table_of reads a table into its header, its raw lines in order, and a map from
 * (indices, hemisphere) to parsed rows. The hemisphere and projection tests compare these between
 * runs. texts_of and has_text pull the text items out of a JSON picture, so the conventions and
 * crystal lines can be found by substring. utf16be builds the byte form in which the PDF title is
 * searched.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

#include "kyrenite_process.h"

namespace {

using Indices = std::tuple<int, int, int>;

// One parsed table line; x and y come from the fourth and fifth columns, and hemisphere stays
// empty when there is no sixth column.
struct Row {
  std::string line;  // the row as written
  double x = 0, y = 0;
  std::string hemisphere;
};

// A table by its indices, keeping the header and the rows in order.
struct Table {
  std::string header;
  // Every line after the header, in output order, so whole runs can be compared line by line.
  std::vector<std::string> lines;
  // A later row with the same indices and hemisphere replaces the earlier one, so rows can hold
  // fewer entries than lines.
  std::map<std::pair<Indices, std::string>, Row> rows;  // keyed by indices and hemisphere
};

// Takes the options by value so "table" can be put in front. The status check does not stop the
// test, so a failed run still parses whatever it printed. fields.at throws std::out_of_range on a
// line of fewer than five columns, and std::stod throws on a non-numeric one. Once at(4) has
// passed, fields[0..2] exist. Example: "1,1,0,12.5,-3,upper" gives key (1,1,0) with "upper", x
// 12.5 and y -3.
Table table_of(std::vector<std::string> options) {
  options.insert(options.begin(), "table");
  const ProcessResult run = run_kyrenite(options);
  EXPECT_EQ(run.status, 0) << run.err;
  Table table;
  std::istringstream in(run.out);
  std::getline(in, table.header);
  for (std::string line; std::getline(in, line);) {
    table.lines.push_back(line);
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
    // A five-column row gets an empty hemisphere, so plain and hemisphere tables share one key
    // shape.
    Row row{line, std::stod(fields.at(3)), std::stod(fields.at(4)),
            fields.size() > 5 ? fields[5] : ""};
    const Indices key{std::stoi(fields[0]), std::stoi(fields[1]), std::stoi(fields[2])};
    table.rows[{key, row.hemisphere}] = row;
  }
  return table;
}

// Compares by position, so the upper table must list the plain table's rows in the same order,
// each with only ",upper" appended.
TEST(HemisphereColumn, AppearsOnlyWhenTheHemisphereIsGiven) {
  const Table plain = table_of({});
  const Table upper = table_of({"--hemisphere", "upper"});
  EXPECT_EQ(plain.header, "h,k,l,x,y");
  EXPECT_EQ(upper.header, "h,k,l,x,y,hemisphere");
  // With --axes the first three columns are direction indices, and the column also appears for
  // "both".
  EXPECT_EQ(table_of({"--axes", "--hemisphere", "both"}).header, "u,v,w,x,y,hemisphere");
  ASSERT_EQ(upper.lines.size(), plain.lines.size());
  for (std::size_t i = 0; i < plain.lines.size(); ++i) {
    EXPECT_EQ(upper.lines[i], plain.lines[i] + ",upper");
  }
}

// A triclinic cell seen along a general direction: no pole of the lower side coincides by symmetry.
const std::vector<std::string> kTriclinic{"--lattice", "5.1",         "6.3", "7.7", "81", "97",
                                          "109",       "--direction", "1",   "2",   "3"};

// Puts the triclinic cell and direction first, then the caller's options.
std::vector<std::string> triclinic(std::vector<std::string> more) {
  more.insert(more.begin(), kTriclinic.begin(), kTriclinic.end());
  return more;
}

// Each lower-hemisphere pole (h k l) must have an upper-hemisphere twin (-h -k -l) with exactly
// negated coordinates. EXPECT_EQ on doubles allows no rounding difference, in either projection.
TEST(HemisphereColumn, LowerRowsAreTheNegatedUpperTwins) {
  for (const char* projection : {"stereographic", "equal-area"}) {
    const Table upper = table_of(triclinic({"--projection", projection, "--hemisphere", "upper"}));
    const Table lower = table_of(triclinic({"--projection", projection, "--hemisphere", "lower"}));
    // Stops on a count mismatch, so the twin lookups below run only on tables of equal size.
    ASSERT_EQ(lower.rows.size(), upper.rows.size());
    for (const auto& [key, row] : lower.rows) {
      EXPECT_EQ(row.hemisphere, "lower");
      const auto& [h, k, l] = key.first;
      const auto twin = upper.rows.find({{-h, -k, -l}, "upper"});
      ASSERT_NE(twin, upper.rows.end()) << row.line;
      EXPECT_EQ(row.x, -twin->second.x) << row.line;
      EXPECT_EQ(row.y, -twin->second.y) << row.line;
    }
  }
}

// The upper rows of a "both" table, with their tag cut off, must be the plain table in the same
// order. The remaining rows must be lower rows, and there must be at least one.
TEST(HemisphereColumn, BothAddsTheFarSideToTheUpperRows) {
  const Table plain = table_of(triclinic({}));
  const Table both = table_of(triclinic({"--hemisphere", "both"}));
  std::vector<std::string> upper_lines;
  int lower = 0;
  for (const std::string& line : both.lines) {
    // Six is the length of ",upper".
    if (line.ends_with(",upper")) upper_lines.push_back(line.substr(0, line.size() - 6));
    if (line.ends_with(",lower")) ++lower;
  }
  EXPECT_EQ(upper_lines, plain.lines);
  EXPECT_GT(lower, 0);
  // Every line carries one of the two tags; an untagged line would make the sum fall short.
  EXPECT_EQ(upper_lines.size() + lower, both.lines.size());
}

TEST(Projection, EqualAreaPutsAPoleAtTheLambertRadiusOfItsAngle) {
  // (0 1 1) lies 90° and (1 1 0) 45° from the centre (1 0 0) of the cubic cell.
  const Table table = table_of({"--projection", "equal-area", "--hemisphere", "upper"});
  const Row& rim = table.rows.at({{0, 1, 1}, "upper"});
  const Row& diagonal = table.rows.at({{1, 1, 0}, "upper"});
  // Lambert puts a pole at angle θ from the centre at radius R√2·sin(θ/2). The rim pole at 90°
  // gives R√2·sin 45° = R, so R is 100 here.
  EXPECT_NEAR(std::hypot(rim.x, rim.y), 100, 1e-9);
  // At 45°: 100·√2·sin 22.5° ≈ 54.12.
  EXPECT_NEAR(std::hypot(diagonal.x, diagonal.y), 100 * std::sqrt(2.0) * std::sin(M_PI / 8), 1e-5);
  const Table stereographic = table_of({"--projection", "stereographic", "--hemisphere", "upper"});
  const Row& equal_angle = stereographic.rows.at({{1, 1, 0}, "upper"});
  // Stereographic puts the same pole at 100·tan 22.5° ≈ 41.42, nearer the centre than equal-area.
  EXPECT_NEAR(std::hypot(equal_angle.x, equal_angle.y), 100 * std::tan(M_PI / 8), 1e-5);
}

// Collects the "text" field of every item whose type is "text", in item order. JSON that fails to
// parse yields an empty document and so an empty list.
std::vector<std::string> texts_of(const QByteArray& json) {
  std::vector<std::string> texts;
  for (const QJsonValue& item : QJsonDocument::fromJson(json).object()["items"].toArray()) {
    if (item.toObject()["type"] == "text") {
      texts.push_back(item.toObject()["text"].toString().toStdString());
    }
  }
  return texts;
}

// Substring match, so a wanted line passes when it is part of a longer text item.
bool has_text(const std::vector<std::string>& texts, const std::string& wanted) {
  for (const std::string& text : texts) {
    if (text.find(wanted) != std::string::npos) return true;
  }
  return false;
}

// The English conventions line expected for kEqualAreaBothArgs. The axis kind shows the centre in
// square brackets, while the default centre (1 0 0) appears in parentheses.
constexpr const char* kEqualAreaBoth =
    "Equal-area (Lambert azimuthal), both hemispheres (upper filled, lower open), centre [1 1 0]";
const std::vector<std::string> kEqualAreaBothArgs{
    "--projection",     "equal-area", "--hemisphere", "both", "--direction", "1", "1", "0",
    "--direction-kind", "axis"};

TEST(Conventions, TheCanvasPictureNamesProjectionHemisphereAndCentre) {
  // The canvas picture, without --page, carries the line both for these options and for a lower
  // stereographic view.
  EXPECT_TRUE(has_text(texts_of(rendered_picture(kEqualAreaBothArgs, "p.json")), kEqualAreaBoth));
  EXPECT_TRUE(has_text(texts_of(rendered_picture({"--hemisphere", "lower"}, "p.json")),
                       "Stereographic (equal-angle), lower hemisphere, centre (1 0 0)"));
}

// In the page's language: Japanese as the header is, unless --lang en.
TEST(Conventions, ThePageStatesThemOnlyWhenTheyDifferFromEqualAngleUpper) {
  // A copy, so --page and then --lang en can be appended without touching the shared arguments.
  std::vector<std::string> page = kEqualAreaBothArgs;
  page.push_back("--page");
  EXPECT_TRUE(has_text(texts_of(rendered_picture(page, "p.json")),
                       "等積投影 (ランベルト正積方位図法)、両半球 (上半球は塗り、下半球は白抜き)、"
                       "中心 [1 1 0]"));
  // In English the page line reads exactly as the canvas line does.
  page.insert(page.end(), {"--lang", "en"});
  EXPECT_TRUE(has_text(texts_of(rendered_picture(page, "p.json")), kEqualAreaBoth));
  // With no options the view is equal-angle on the upper hemisphere, so the page carries no
  // hemisphere wording in either language.
  const auto plain = texts_of(rendered_picture({"--page"}, "p.json"));
  EXPECT_FALSE(has_text(plain, "半球"));
  EXPECT_FALSE(has_text(plain, "hemisphere"));
}

// A crystal adds one line under the header, naming it and the space group in force.
TEST(CrystalNote, ThePageNamesTheCrystalAndItsSpaceGroup) {
  // The CIF path is built from the KYRENITE_CIF_DIR macro.
  const std::string nacl = std::string(KYRENITE_CIF_DIR) + "/nacl.cif";
  const auto page = texts_of(rendered_picture({"--page", "--cif", nacl}, "p.json"));
  EXPECT_TRUE(has_text(page, "結晶: rock salt (Cl Na)、空間群 F m -3 m (225)"));
  const auto english =
      texts_of(rendered_picture({"--page", "--lang", "en", "--cif", nacl}, "p.json"));
  EXPECT_TRUE(has_text(english, "Crystal: rock salt (Cl Na), space group F m -3 m (225)"));
  // A --space-group given with the CIF replaces the CIF's group in the note.
  const auto typed_over = texts_of(
      rendered_picture({"--page", "--lang", "en", "--cif", nacl, "--space-group", "1"}, "p.json"));
  EXPECT_TRUE(has_text(typed_over, "Crystal: rock salt (Cl Na), space group P 1 (1)"));
  // A space group without a CIF names no crystal, and the canvas without --page has no crystal
  // line even with a CIF.
  EXPECT_FALSE(
      has_text(texts_of(rendered_picture({"--page", "--space-group", "225"}, "p.json")), "結晶"));
  EXPECT_FALSE(
      has_text(texts_of(rendered_picture({"--cif", nacl}, "p.json")), "Crystal"));  // the canvas
}

// For ASCII text, puts a zero byte before each character, giving big-endian UTF-16 code units with
// no byte-order mark: "ab" becomes 00 61 00 62.
QByteArray utf16be(const char* text) {
  QByteArray bytes;
  for (const char* c = text; *c; ++c) bytes.append('\0').append(*c);
  return bytes;
}

TEST(Conventions, SvgAndPdfCarryThemInTheirMetadata) {
  const QByteArray svg = rendered_picture(kEqualAreaBothArgs, "p.svg");
  // The SVG carries the conventions line verbatim as its desc element; on failure the start of the
  // file is printed.
  EXPECT_TRUE(svg.contains(QByteArray("<desc>") + kEqualAreaBoth + "</desc>"))
      << svg.left(600).toStdString();
  const QByteArray pdf =
      rendered_picture({"--page", "--lang", "en", "--hemisphere", "lower"}, "p.pdf");
  // The title is a UTF-16 text string, big-endian after a byte-order mark, with its parentheses
  // escaped; the pieces between them are plain.
  EXPECT_TRUE(pdf.contains("/Title (\xfe\xff" + utf16be("Kyrenite: Stereographic ")));
  // The piece between the parenthesis closing "equal-angle" and the one opening the centre is
  // searched on its own.
  EXPECT_TRUE(pdf.contains(utf16be(", lower hemisphere, centre ")));
}

}  // namespace
