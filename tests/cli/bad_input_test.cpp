/*
 * Runs the kyrenite program on each row of a table of bad command lines, once as table and once as
 * render. Each run's result and the row's text go to expect_refused, and the temporary folder it
 * would have written into must stay empty. Each BadInput row holds only the arguments after the
 * command and its output file, so one table serves both commands. Separate tests cover a huge but
 * finite --turn, bad output paths, and an existing output file that must survive a refused run
 * unchanged.
 */
#include <gtest/gtest.h>

#include "kyrenite_process.h"

namespace {

// Joins a name onto the crystal-file folder fixed at build time by KYRENITE_CIF_DIR. The name is
// not checked, so a row can point at a file that does not exist, as MissingCif does.
std::string cif(const char* name) { return std::string(KYRENITE_CIF_DIR) + "/" + name; }

// The arguments after the command and output file, and the text the message must name.
struct BadInput {
  // Used both by PrintTo and as the suffix of each instantiated test, so it must be a valid gtest
  // parameter name and unique among the rows.
  const char* name;
  // Appended after the command's own arguments, so every row has to make sense for both table and
  // render.
  std::vector<std::string> args;
  std::string named;
};

// Without this gtest would print a failing parameter as a dump of the struct's bytes; with it a
// failure shows the row's name.
void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

class BadInputTest : public testing::TestWithParam<BadInput> {};

// Builds "table -o DIR/t.csv" followed by the row's arguments. The output goes into a fresh
// temporary folder, so files_in catches any file left behind, even one under another name.
TEST_P(BadInputTest, TableRefusesWithStatusTwoAndWritesNothing) {
  QTemporaryDir dir;
  std::vector<std::string> args{"table", "-o", path_in(dir, "t.csv")};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  expect_refused(run_kyrenite(args), GetParam().named);
  // On failure the listing is streamed into the message, so the stray file is named in the report.
  EXPECT_TRUE(files_in(dir).isEmpty()) << files_in(dir).join(' ').toStdString();
}

// render takes its output path as a positional argument rather than after -o; the other checks
// match the table test.
TEST_P(BadInputTest, RenderRefusesWithStatusTwoAndWritesNothing) {
  QTemporaryDir dir;
  std::vector<std::string> args{"render", path_in(dir, "r.png")};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  expect_refused(run_kyrenite(args), GetParam().named);
  EXPECT_TRUE(files_in(dir).isEmpty()) << files_in(dir).join(' ').toStdString();
}

// The rows cover parsing (unknown options, wrong counts, words, trailing units, inf and nan),
// ranges, impossible cells and orientations, broken crystal files and options that exclude each
// other. Angles of 100, 120 and 140 add to 360 and flatten the cell to zero volume, so the message
// names volume. With 60, 60 and 150, 1 − cos²α − cos²β − cos²γ + 2cosαcosβcosγ comes to about
// −0.68, so no cell closes.
const BadInput kBadInputs[] = {
    {"UnknownOption", {"--colour", "red"}, "--colour"},
    {"FlatCellAnglesOf120", {"--lattice", "1", "1", "1", "120", "120", "120"}, "volume"},
    {"FlatCellAnglesAddingTo360", {"--lattice", "1", "1", "1", "100", "120", "140"}, "volume"},
    {"TooFewLatticeNumbers", {"--lattice", "1", "1", "1", "90", "90"}, "--lattice"},
    {"TooManyDirectionNumbers", {"--direction", "1", "0", "0", "1"}, "--direction"},
    {"WordForANumber", {"--range", "three"}, "three"},
    {"TrailingGarbage", {"--map-diameter", "20cm"}, "20cm"},
    {"Infinity", {"--turn", "inf"}, "inf"},
    {"NotANumberAngle", {"--lattice", "1", "1", "1", "90", "nan", "90"}, "nan"},
    {"MissingValue", {"--diameter"}, "--diameter"},
    {"UnknownDirectionKind", {"--direction-kind", "zone"}, "zone"},
    {"UnknownShow", {"--show", "traces"}, "traces"},
    {"UnknownProjection", {"--projection", "gnomonic"}, "gnomonic"},
    {"ProjectionNameInCapitals", {"--projection", "Equal-Area"}, "Equal-Area"},
    {"UnknownHemisphere", {"--hemisphere", "front"}, "front"},
    {"MissingHemisphere", {"--hemisphere"}, "--hemisphere"},
    {"LabelSizeTooLarge", {"--label-size", "51"}, "51"},
    {"LabelSizeFraction", {"--label-size", "7.5"}, "7.5"},
    {"NegativeRange", {"--range", "-3"}, "-3"},
    {"ZeroDirection", {"--direction", "0", "0", "0"}, "direction"},
    {"AnglesThatCloseNoCell", {"--lattice", "1", "1", "1", "60", "60", "150"}, "150"},
    {"ZeroLatticeConstant", {"--lattice", "0", "1", "1", "90", "90", "90"}, "lattice constant a"},
    {"ZeroMapDiameter", {"--map-diameter", "0"}, "0"},
    {"HugeLatticeConstant",
     {"--lattice", "1e300", "1", "1", "90", "90", "90"},
     "lattice constants a, b, c = 1E+300, 1, 1"},
    {"MissingCif", {"--cif", cif("no_such.cif")}, cif("no_such.cif") + ": no such file"},
    {"FolderForACif", {"--cif", KYRENITE_CIF_DIR}, KYRENITE_CIF_DIR},
    {"NotACif", {"--cif", cif("broken_not_cif.cif")}, cif("broken_not_cif.cif")},
    {"EmptyCif", {"--cif", cif("broken_empty.cif")}, "no data block"},
    {"TruncatedCif", {"--cif", cif("broken_truncated.cif")}, cif("broken_truncated.cif")},
    {"CifWithoutCell", {"--cif", cif("broken_no_cell.cif")}, "no _cell_length_c"},
    {"CifWithUnknownSpaceGroup", {"--cif", cif("broken_space_group.cif")}, "'Q 7/x'"},
    {"UnknownBlock", {"--cif", cif("two_iron_phases.cif"), "--block", "martensite"}, "martensite"},
    {"BlockWithoutCif", {"--block", "austenite"}, "--block"},
    {"UnknownSpaceGroup", {"--space-group", "P 7"}, "--space-group: unknown space group 'P 7'"},
    {"SpaceGroupNumberZero", {"--space-group", "0"}, "'0'"},
    {"UnknownSpaceGroupOverAGoodFile", {"--cif", cif("nacl.cif"), "--space-group", "X 1"}, "'X 1'"},
    {"EulerWithDirection",
     {"--euler", "10", "20", "30", "--direction", "1", "1", "1"},
     "--direction"},
    {"EulerWithTurn", {"--turn", "5", "--euler", "10", "20", "30"}, "--turn"},
    {"MatrixWithDirection",
     {"--matrix", "1", "0", "0", "0", "1", "0", "0", "0", "1", "--direction", "0", "0", "1"},
     "--direction"},
    {"EulerWithMatrix",
     {"--euler", "0", "0", "0", "--matrix", "1", "0", "0", "0", "1", "0", "0", "0", "1"},
     "--matrix"},
    {"TooFewEulerAngles", {"--euler", "10", "20"}, "--euler"},
    {"WordForAnEulerAngle", {"--euler", "10", "twenty", "30"}, "twenty"},
    {"MatrixNotOrthonormal",
     {"--matrix", "1", "0", "0", "0", "1", "0.00001", "0", "0", "1"},
     "--matrix: the rows of g are not orthonormal"},
    {"MatrixScaled", {"--matrix", "2", "0", "0", "0", "2", "0", "0", "0", "2"}, "--matrix"},
    {"MatrixMirror",
     {"--matrix", "1", "0", "0", "0", "1", "0", "0", "0", "-1"},
     "--matrix: the determinant of g is not +1"},
};

// Names each instance after its row, so a failure reads as, for example,
// Cli/BadInputTest.TableRefusesWithStatusTwoAndWritesNothing/UnknownOption.
INSTANTIATE_TEST_SUITE_P(Cli, BadInputTest, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& case_info) {
                           return std::string(case_info.param.name);
                         });

// Whole turns change nothing, so any finite turn in degrees draws the turn that is left over.
TEST(LargeInput, AnyFiniteTurnIsWholeTurnsAndTheRest) {
  // This is the reference run; 390 degrees is one whole turn plus 30, so its table must match this
  // one exactly.
  const ProcessResult thirty = run_kyrenite({"table", "--turn", "30"});
  ASSERT_EQ(thirty.status, 0) << thirty.err;
  EXPECT_EQ(run_kyrenite({"table", "--turn", "390"}).out, thirty.out);
  // 1.7e308 is close to the largest finite double. The run must still succeed and write nothing to
  // stderr.
  const ProcessResult huge = run_kyrenite({"table", "--turn", "1.7e308"});
  EXPECT_EQ(huge.status, 0) << huge.err;
  EXPECT_EQ(huge.err, "");
  // The first and last newline must be at different places, so at least two lines were printed: a
  // heading and one or more rows. With no newline both finds return npos and the check fails.
  EXPECT_NE(huge.out.find('\n'), huge.out.rfind('\n')) << "no rows: " << huge.out;
}

TEST(BadOutput, UnknownExtensionIsRefusedBeforeAnythingIsDrawn) {
  QTemporaryDir dir;
  // Both an unknown extension and a bare folder path are refused as render outputs.
  expect_refused(run_kyrenite({"render", path_in(dir, "picture.bmp")}), "picture.bmp");
  expect_refused(run_kyrenite({"render", dir.path().toStdString()}), dir.path().toStdString());
  EXPECT_TRUE(files_in(dir).isEmpty());
}

TEST(BadOutput, UnwritablePathIsRefused) {
  QTemporaryDir dir;
  // The parent folders do not exist, so no output can be opened. The check runs for the table's
  // csv and for each render format.
  const std::string missing = path_in(dir, "no/such/dir/x");
  expect_refused(run_kyrenite({"table", "-o", missing + ".csv"}), missing);
  for (const char* extension : {".png", ".svg", ".pdf", ".json"}) {
    expect_refused(run_kyrenite({"render", missing + extension}), missing);
  }
  EXPECT_TRUE(files_in(dir).isEmpty());
}

TEST(BadOutput, ExistingFileIsLeftUntouchedWhenInputIsBad) {
  QTemporaryDir dir;
  const std::string file = path_in(dir, "keep.csv");
  {
    QFile keep(QString::fromStdString(file));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("old\n");
  }
  // The word x is not a number, so the run is refused. The test then requires the earlier contents
  // to be intact, so the output must not be opened for writing before the input is checked.
  expect_refused(run_kyrenite({"table", "-o", file, "--range", "x"}), "x");
  QFile keep(QString::fromStdString(file));
  ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
  EXPECT_EQ(keep.readAll(), QByteArray("old\n"));
}

}  // namespace
