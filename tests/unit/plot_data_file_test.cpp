/*
 * Tests read_plot_data, which parses CSV text into PlotData or returns a CrystalProblem, along
 * with write_plot_data and load_plot_data. The header's column names fix the kind of every row.
 * Each row keeps its raw fields, label, group and 1-based line number, with its three-number
 * vector in value. Malformed input is refused with one-line English and Japanese messages that
 * begin with the file name and the line. read_ok turns any problem into a test failure, so the
 * tests that expect success can use the parsed result directly.
 */
#include "crystal/plot_data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace kyrenite {
namespace {

PlotData read_ok(const std::string& text) {
  // "d.csv" serves only as the name used in messages.
  auto result = read_plot_data(text, "d.csv");
  if (const auto* problem = std::get_if<CrystalProblem>(&result)) {
    ADD_FAILURE() << problem->message_en;
    // After reporting the failure it returns an empty PlotData, so the caller's remaining checks
    // still run.
    return {};
  }
  return std::get<PlotData>(result);
}

void expect_vector(const Vec3& v, double x, double y, double z) {
  // Exact equality holds because every expected value is parsed from short decimal text.
  EXPECT_EQ(v.x, x);
  EXPECT_EQ(v.y, y);
  EXPECT_EQ(v.z, z);
}

struct KindCase {
  const char* text;
  DataKind kind;
  bool four_index;
  Vec3 first;  // the first row's vector
};

class PlotDataKinds : public testing::TestWithParam<KindCase> {};

TEST_P(PlotDataKinds, HeaderNamesTheKindOfEveryRow) {
  const KindCase& c = GetParam();
  const PlotData data = read_ok(c.text);
  EXPECT_EQ(data.kind, c.kind);
  EXPECT_EQ(data.four_index, c.four_index);
  // Asserted before rows[0] is read, so an empty result stops the case instead of indexing past
  // the end.
  ASSERT_FALSE(data.rows.empty());
  expect_vector(data.rows[0].value, c.first.x, c.first.y, c.first.z);
}

// Four-index planes keep (h, k, l) and drop i, so (1 0 −1 2) gives (1, 0, 2). Four-index
// directions are turned into three-index ones. A header naming only h, k and i is refused rather
// than guessed.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PlotDataKinds,
    testing::Values(
        KindCase{"h,k,l\n1,1,1\n", DataKind::planes, false, {1, 1, 1}},
        // Columns in any order, names in any case: the vector takes them by name.
        KindCase{"L,label,K,H\n3,a,2,1\n", DataKind::planes, false, {1, 2, 3}},
        KindCase{"h,k,i,l\n1,0,-1,2\n", DataKind::planes, true, {1, 0, 2}},
        KindCase{"u,v,w\n0.5,-1.25,2e1\n", DataKind::directions, false, {0.5, -1.25, 20}},
        // [2 -1 -1 0] is [3 0 0] on a, b, c.
        KindCase{"u,v,t,w\n2,-1,-1,0\n", DataKind::directions, true, {3, 0, 0}},
        KindCase{"x,y,z,group\n0,0,1,g\n", DataKind::sample, false, {0, 0, 1}},
        KindCase{
            "phi1,Phi,phi2\n90,54.7356,45\n", DataKind::orientations, false, {90, 54.7356, 45}},
        // Orientations may be the identity: three zeros are no zero vector here.
        KindCase{"phi1,Phi,phi2\n0,0,0\n", DataKind::orientations, false, {0, 0, 0}}));

TEST(PlotDataFile, LabelsGroupsQuotesAndLineEndsAsWritten) {
  const PlotData data = read_ok(
      "\xEF\xBB\xBF# measured on grain 3\r\n"
      "h, k, l, label, group\r\n"
      "\r\n"
      "1,0,0, \"trace, left\" ,A\r\n"
      "  # a note between rows\n"
      "+1,1,0,\"say \"\"hi\"\"\",\n");
  ASSERT_EQ(data.rows.size(), 2u);
  // Header names are kept as written, minus the spaces after the commas.
  EXPECT_EQ(data.columns, (std::vector<std::string>{"h", "k", "l", "label", "group"}));
  // Spaces outside the quotes are dropped, and the comma inside them stays part of the label.
  EXPECT_EQ(data.rows[0].label, "trace, left");
  EXPECT_EQ(data.rows[0].group, "A");
  EXPECT_EQ(data.rows[0].line, 4);
  // A doubled quote inside a quoted field reads back as a single quote.
  EXPECT_EQ(data.rows[1].label, "say \"hi\"");
  // A trailing empty field gives an empty group rather than an error.
  EXPECT_EQ(data.rows[1].group, "");
  EXPECT_EQ(data.rows[1].line, 6);
  // Fields keep their original text, including a leading plus sign.
  EXPECT_EQ(data.rows[1].fields[0], "+1");
}

TEST(PlotDataFile, WrittenRowsReadBackTheSame) {
  const PlotData data = read_ok("x,y,z,label\n0.6,0,0.8,\"a, b\"\n0,1,0,#top\n0,-0.6,0.8, pad \n");
  // Writing and reading back must reproduce a label containing a comma, one starting with # (which
  // must not be taken as a comment) and one with surrounding spaces.
  PlotData again = read_ok(write_plot_data(data));
  ASSERT_EQ(again.rows.size(), data.rows.size());
  for (std::size_t i = 0; i < data.rows.size(); ++i) {
    EXPECT_EQ(again.rows[i].fields, data.rows[i].fields);
    EXPECT_EQ(again.rows[i].label, data.rows[i].label);
  }
  EXPECT_EQ(again.rows[1].label, "#top");
}

TEST(PlotDataFile, HeaderAloneHasNoRows) { EXPECT_TRUE(read_ok("u,v,w\n").rows.empty()); }

struct Malformed {
  const char* name;
  std::string text;
  int line;
  const char* why;  // a part of the English message
};

class MalformedPlotData : public testing::TestWithParam<Malformed> {};

TEST_P(MalformedPlotData, RefusedNamingFileAndLine) {
  const Malformed& c = GetParam();
  const auto result = read_plot_data(c.text, "dir/d.csv");
  ASSERT_TRUE(std::holds_alternative<CrystalProblem>(result));
  const CrystalProblem& problem = std::get<CrystalProblem>(result);
  const std::string where = "dir/d.csv: line " + std::to_string(c.line) + ": ";
  // rfind(where, 0) == 0 checks that the message starts with "file: line N: ".
  EXPECT_EQ(problem.message_en.rfind(where, 0), 0u) << problem.message_en;
  EXPECT_NE(problem.message_en.find(c.why), std::string::npos) << problem.message_en;
  // Messages must fit on one line.
  EXPECT_EQ(problem.message_en.find('\n'), std::string::npos);
  // The Japanese message places the line number before 行目 instead of after "line".
  const std::string where_ja = "dir/d.csv: " + std::to_string(c.line) + " 行目: ";
  EXPECT_EQ(problem.message_ja.rfind(where_ja, 0), 0u) << problem.message_ja;
}

// A header plus n rows, so row i (counting from 0) is on line i + 2.
std::string rows_of_ones(std::size_t n) {
  std::string text = "x,y,z\n";
  for (std::size_t i = 0; i < n; ++i) text += "1,1,1\n";
  return text;
}

std::string name_of(const testing::TestParamInfo<Malformed>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedPlotData,
    testing::Values(
        Malformed{"Empty", "", 1, "no header line"},
        Malformed{"OnlyComments", "# nothing\n\n", 1, "no header line"},
        Malformed{"UnknownColumn", "# x\nh,k,m\n1,2,3\n", 2, "unknown column 'm'"},
        Malformed{"RepeatedColumn", "h,k,l,label,Label\n", 1, "named twice"},
        Malformed{"MixedKinds", "h,k,z\n1,2,3\n", 1, "name no kind"},
        Malformed{"ThreeOfFour", "h,k,i\n1,2,3\n", 1, "name no kind"},
        Malformed{"NotANumber", "h,k,l\n1,0,0\n1,x,0\n", 3, "'x' in column k is not a number"},
        Malformed{"EmptyNumber", "u,v,w\n1,,0\n", 2, "'' in column v is not a number"},
        Malformed{"Infinite", "u,v,w\n1,inf,0\n", 2, "is not a number"},
        Malformed{"HugeNumber", "u,v,w\n1,1e999,0\n", 2, "is not a number"},
        Malformed{"TrailingText", "x,y,z\n1,2,3m\n", 2, "'3m' in column z"},
        Malformed{"ZeroPlane", "h,k,l\n1,1,1\n\n0,0,0\n", 4, "(0 0 0) is the zero vector"},
        Malformed{"ZeroSample", "x,y,z\n0,-0,0\n", 2, "zero vector"},
        Malformed{"ZeroFourIndex", "u,v,t,w\n0,0,0,0\n", 2, "zero vector"},
        Malformed{"BadFourIndexPlane", "h,k,i,l\n1,1,1,0\n", 2, "i must be -(h+k)"},
        Malformed{"BadFourIndexDirection", "u,v,t,w\n1,0,0,0\n", 2, "t must be -(u+v)"},
        Malformed{"TooFewFields", "x,y,z,label\n1,2,3\n", 2, "3 fields where the header names 4"},
        Malformed{"TooManyFields", "x,y,z\n1,2,3,4\n", 2, "4 fields"},
        Malformed{"NulByte", std::string("x,y,z\n1,2,3\n1,\0,3\n", 18), 3, "not a text file"},
        Malformed{"ControlCharacter", "x,y,z\n1,2,\x01\n", 2, "not a text file"},
        Malformed{"NotUtf8", "x,y,z,label\n1,2,3,caf\xE9\n", 2, "not a text file"},
        Malformed{"OverlongUtf8", "x,y,z,label\n\n1,2,3,\xC0\xAF\n", 3, "not a text file"},
        Malformed{"Surrogate", "x,y,z,label\n1,2,3,\xED\xA0\x80\n", 2, "not a text file"},
        Malformed{"CutCharacter", "x,y,z,label\n1,2,3,\xE3\x81", 2, "not a text file"},
        Malformed{"BinaryHeader", std::string("\x89PNG\r\n\x1A\n\0\0", 10), 1, "not a text file"},
        Malformed{"OpenQuote", "x,y,z,label\n1,2,3,\"open\n", 2, "not closed"},
        Malformed{"TextAfterQuote", "x,y,z,label\n1,2,3,\"a\"b\n", 2, "follows a closing quote"},
        Malformed{"TooManyRows", rows_of_ones(kMaxPlotRows + 1), int(kMaxPlotRows) + 2,
                  "more than"}),
    name_of);

TEST(PlotDataFile, MissingAndIrregularFilesAreRefusedByName) {
  // load_plot_data messages name the path alone, with no line number.
  const auto missing = load_plot_data("/nonexistent/d.csv");
  ASSERT_TRUE(std::holds_alternative<CrystalProblem>(missing));
  EXPECT_EQ(std::get<CrystalProblem>(missing).message_en, "/nonexistent/d.csv: no such file");
  // "/" exists but is a directory, which gets its own message.
  const auto folder = load_plot_data("/");
  ASSERT_TRUE(std::holds_alternative<CrystalProblem>(folder));
  EXPECT_EQ(std::get<CrystalProblem>(folder).message_en, "/: is not a regular file");
}

}  // namespace
}  // namespace kyrenite
