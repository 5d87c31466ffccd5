/*
 * Checks the CSV written by the table command. parse_table splits the output into a header,
 * numeric rows and the raw lines. table_of runs the command and requires a zero exit status with
 * nothing on stderr. The tests then compare poles across options: the cubic default, exact
 * round-trip of every number, hexagonal spacing, plane against axis tables, direction kind in a
 * monoclinic cell, forms of negative numbers, and turns.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "kyrenite_process.h"

namespace {

struct Row {
  // Indices are read as doubles, so rows are found by exact floating-point comparison.
  double index[3];
  double x, y;
};

struct Table {
  std::string header;
  std::vector<Row> rows;
  std::vector<std::string> lines;

  // Matching uses ==, so -0.0 and 0.0 count as the same index. The first matching row is returned,
  // or nullptr if none matches.
  const Row* find(double a, double b, double c) const {
    for (const Row& row : rows) {
      if (row.index[0] == a && row.index[1] == b && row.index[2] == c) return &row;
    }
    return nullptr;
  }
};

Table parse_table(const std::string& csv) {
  Table table;
  std::istringstream in(csv);
  std::getline(in, table.header);
  for (std::string line; std::getline(in, line);) {
    table.lines.push_back(line);
    Row row{};
    char comma = 0;
    std::istringstream fields(line);
    // Reads five fields separated by single characters. The separators are read into comma but
    // never checked to be commas.
    fields >> row.index[0] >> comma >> row.index[1] >> comma >> row.index[2] >> comma >> row.x >>
        comma >> row.y;
    // The stream must still be good and fully consumed, so a missing or extra field fails. The row
    // is kept either way, with zeros in any field that was not read.
    EXPECT_TRUE(fields && fields.peek() == EOF) << line;
    table.rows.push_back(row);
  }
  return table;
}

Table table_of(const std::vector<std::string>& options) {
  std::vector<std::string> args{"table"};
  args.insert(args.end(), options.begin(), options.end());
  const ProcessResult run = run_kyrenite(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return parse_table(run.out);
}

double angle_between(const Row& a, const Row& b) {
  // Takes acos of the normalised dot product and converts it to degrees. The result is unsigned,
  // from 0 to 180, and does not say which way round the two poles lie.
  return std::acos((a.x * b.x + a.y * b.y) / (std::hypot(a.x, a.y) * std::hypot(b.x, b.y))) * 180 /
         M_PI;
}

TEST(Table, DefaultCubicHas57PolesWithTheDirectionAtTheCentre) {
  const Table table = table_of({});
  EXPECT_EQ(table.header, "h,k,l,x,y");
  EXPECT_EQ(table.rows.size(), 57u);
  EXPECT_NE(std::find(table.lines.begin(), table.lines.end(), "1,0,0,0,0"), table.lines.end());
  for (const Row& row : table.rows) EXPECT_LE(std::hypot(row.x, row.y), 100 + 1e-9);
}

TEST(Table, NumbersReadBackExactlyThroughTheFile) {
  QTemporaryDir dir;
  const std::string file = path_in(dir, "poles.csv");
  const ProcessResult run =
      run_kyrenite({"table", "--lattice", "1", "1.3", "0.7", "80", "95", "101", "-o", file});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  QFile csv(QString::fromStdString(file));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const std::string text = csv.readAll().toStdString();
  const ProcessResult to_stdout =
      run_kyrenite({"table", "--lattice", "1", "1.3", "0.7", "80", "95", "101"});
  EXPECT_EQ(text, to_stdout.out);
  // Every field is the shortest text that reads back to its value.
  std::string body = text.substr(text.find('\n') + 1);
  // The header was skipped above. Turning the remaining newlines into commas lets one getline loop
  // walk every field of every row.
  std::replace(body.begin(), body.end(), '\n', ',');
  std::istringstream fields(body);
  for (std::string field; std::getline(fields, field, ',');) {
    char shortest[32];
    const auto written =
        std::to_chars(shortest, shortest + 32, std::strtod(field.c_str(), nullptr));
    // std::to_chars without a precision writes the shortest text that reads back to the same
    // double. So "0.5" passes, while "0.50" or a longer digit string would fail.
    EXPECT_EQ(std::string(shortest, written.ptr), field);
  }
}

TEST(Table, HexagonalBasalPlaneShowsSixfoldGeometry) {
  const Table table =
      table_of({"--lattice", "1", "1", "1.6", "90", "90", "120", "--direction", "0", "0", "1"});
  const Row* c = table.find(0, 0, 1);
  const Row* a = table.find(1, 0, 0);
  const Row* b = table.find(0, 1, 0);
  ASSERT_TRUE(c && a && b);
  EXPECT_NEAR(std::hypot(c->x, c->y), 0, 1e-9);
  EXPECT_NEAR(std::hypot(a->x, a->y), 100, 1e-9);
  // (1 0 0) and (0 1 0) are 90 degrees from (0 0 1), which the projection places on the radius-100
  // rim.
  EXPECT_NEAR(std::hypot(b->x, b->y), 100, 1e-9);
  // Angles go through the program's own pi, which is 3e-8 short: 60 degrees come out 4e-6 wide.
  EXPECT_NEAR(angle_between(*a, *b), 60, 1e-5);
  // The two-fold axis along c: (h k l) and (-h -k l) lie opposite each other.
  for (const Row& row : table.rows) {
    const Row* opposite = table.find(-row.index[0] + 0.0, -row.index[1] + 0.0, row.index[2]);
    ASSERT_NE(opposite, nullptr) << row.index[0] << row.index[1] << row.index[2];
    EXPECT_NEAR(opposite->x, -row.x, 1e-9);
    EXPECT_NEAR(opposite->y, -row.y, 1e-9);
  }
}

TEST(Table, CubicAxisTableMatchesThePoleTable) {
  const Table poles = table_of({});
  const Table axes = table_of({"--axes"});
  EXPECT_EQ(axes.header, "u,v,w,x,y");
  // The axis table must list the same indices, in the same order, as the pole table.
  ASSERT_EQ(axes.rows.size(), poles.rows.size());
  for (std::size_t i = 0; i < poles.rows.size(); ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_EQ(axes.rows[i].index[j], poles.rows[i].index[j]);
    // Real and reciprocal cubic bases are parallel; only the rounding differs.
    EXPECT_NEAR(axes.rows[i].x, poles.rows[i].x, 1e-9) << axes.lines[i];
    EXPECT_NEAR(axes.rows[i].y, poles.rows[i].y, 1e-9) << axes.lines[i];
  }
}

// In a monoclinic cell the normal of (0 0 1) and the direction [0 0 1] differ by beta - 90.
TEST(Table, DirectionKindChoosesPlaneNormalOrLatticeDirection) {
  const std::vector<std::string> cell{"--lattice", "1",           "1", "1", "90", "100",
                                      "90",        "--direction", "0", "0", "1"};
  // This local with puts the cell before the extra options and runs table_of on the result.
  auto with = [&cell](std::vector<std::string> more) {
    more.insert(more.begin(), cell.begin(), cell.end());
    return table_of(more);
  };
  const Table axis_axes = with({"--direction-kind", "axis", "--axes"});
  const Row* axis_centred = axis_axes.find(0, 0, 1);
  ASSERT_NE(axis_centred, nullptr);
  EXPECT_NEAR(std::hypot(axis_centred->x, axis_centred->y), 0, 1e-9);

  const Table plane_axes = with({"--direction-kind", "plane", "--axes"});
  // With kind plane, [0 0 1] sits 10 degrees off the centre; 100 tan(5 degrees) is about 8.749.
  const Row* axis_off = plane_axes.find(0, 0, 1);
  ASSERT_NE(axis_off, nullptr);
  // 10 degrees off the centre: r = 100 tan(5 degrees).
  EXPECT_NEAR(std::hypot(axis_off->x, axis_off->y), 100 * std::tan(5 * M_PI / 180), 1e-4);

  const Table plane_poles = with({"--direction-kind", "plane"});
  const Row* pole_centred = plane_poles.find(0, 0, 1);
  ASSERT_NE(pole_centred, nullptr);
  EXPECT_NEAR(std::hypot(pole_centred->x, pole_centred->y), 0, 1e-9);
}

TEST(Table, NegativeNumbersInEveryForm) {
  // -.5, with no leading zero, must parse like -0.5 and give identical lines.
  EXPECT_EQ(table_of({"--direction", "1", "-0.5", "0"}).lines,
            table_of({"--direction", "1", "-.5", "0"}).lines);
  const Table turned = table_of({"--turn", "-90"});
  const Row* top = turned.find(0, -1, 0);  // at the top without the turn
  ASSERT_NE(top, nullptr);
  EXPECT_NEAR(std::hypot(top->x, top->y), 100, 1e-9);
  // (0 -1 0), which is at the top without the turn, must end up at the left or right edge, with
  // |x| equal to 100 within 1e-4.
  EXPECT_NEAR(std::fabs(top->x), 100, 1e-4);
}

TEST(Table, TurnRotatesEveryPoleByTheSameAngle) {
  const Table plain = table_of({});
  const Table turned = table_of({"--turn", "30"});
  ASSERT_EQ(plain.rows.size(), turned.rows.size());
  for (std::size_t i = 0; i < plain.rows.size(); ++i) {
    const Row& p = plain.rows[i];
    const Row& t = turned.rows[i];
    // A pole at the centre has no direction to turn, and angle_between would divide by zero for
    // it.
    if (std::hypot(p.x, p.y) < 1e-6) continue;
    EXPECT_NEAR(std::hypot(t.x, t.y), std::hypot(p.x, p.y), 1e-9);
    // angle_between is unsigned, so this checks the size of the turn but not its sense.
    EXPECT_NEAR(angle_between(p, t), 30, 1e-4) << plain.lines[i] << " / " << turned.lines[i];
  }
}

}  // namespace
