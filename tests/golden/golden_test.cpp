/*
 * Runs each case listed in the corpus file through record_case and compares the result with a
 * gzipped expected record. When KYRENITE_GOLDEN_WRITE is set, it writes the records instead. A
 * separate test checks the tolerance rules of compare_records directly.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdlib>
#include <string>

#include "golden_case.h"

namespace kyrenite::golden {
namespace {

// KYRENITE_GOLDEN_DIR must be defined by the build as a string literal.
const std::string kDirectory = KYRENITE_GOLDEN_DIR;

// The records are kept gzipped: uncompressed they would take several megabytes.
std::string read_gzip(const std::string& path) {
  std::string text;
  gzFile in = gzopen(path.c_str(), "rb");
  // An unopenable file yields empty text, which the test reports as a missing record.
  if (!in) return text;
  char buffer[1 << 16];
  int got = 0;
  while ((got = gzread(in, buffer, sizeof buffer)) > 0) text.append(buffer, got);
  gzclose(in);
  return text;
}

void write_gzip(const std::string& path, const std::string& text) {
  // "wb9" writes with the highest compression level.
  gzFile out = gzopen(path.c_str(), "wb9");
  ASSERT_NE(out, nullptr) << path;
  // gzwrite returns the count of uncompressed bytes taken, so any shortfall means the write
  // failed.
  ASSERT_EQ(gzwrite(out, text.data(), static_cast<unsigned>(text.size())),
            static_cast<int>(text.size()));
  gzclose(out);
}

}  // namespace

// Names each case in failure output by its name.
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

namespace {

class GoldenCorpus : public testing::TestWithParam<GoldenCase> {};

// With KYRENITE_GOLDEN_WRITE set, the records are written anew instead of compared: only for a
// change that alters the picture on purpose.
TEST_P(GoldenCorpus, DrawsAndStoresWhatWasRecorded) {
  const GoldenCase& c = GetParam();
  const std::string path = kDirectory + "/expected/" + c.name + ".txt.gz";
  const std::string actual = record_case(c);
  // Any value of the variable, even an empty one, switches to writing.
  if (std::getenv("KYRENITE_GOLDEN_WRITE")) {
    write_gzip(path, actual);
    GTEST_SKIP() << "written " << path;
  }
  const std::string expected = read_gzip(path);
  ASSERT_FALSE(expected.empty()) << "no record at " << path;
  EXPECT_EQ(compare_records(expected, actual), "");
}

// The cases are read when the suite is registered, and each test is named after its case, so names
// must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, GoldenCorpus,
                         testing::ValuesIn(read_cases(kDirectory + "/cases.txt")),
                         [](const testing::TestParamInfo<GoldenCase>& param) {
                           return param.param.name;
                         });

TEST(GoldenCompare, NumbersWithinTheToleranceAgreeTextsMustBeExact) {
  // 4500 against 4500.000000001 is about 2e-13 relative and agrees; 4500.0001 is about 2e-8
  // relative and does not.
  EXPECT_EQ(compare_records("C 4500 4050 10 0 1 0\n", "C 4500.000000001 4050 10 0 1 0\n"), "");
  EXPECT_NE(compare_records("C 4500 4050 10 0 1 0\n", "C 4500.0001 4050 10 0 1 0\n"), "");
  // Two spaces against one after the tab differ, because label text is compared exactly.
  EXPECT_NE(compare_records("T 1 2 7 0 1 0 f\t 1  0 \n", "T 1 2 7 0 1 0 f\t 1 0 \n"), "");
  // An extra line fails even though every common line matches.
  EXPECT_NE(compare_records("L 1 2 3 4 0 1 0\n", "L 1 2 3 4 0 1 0\nL 1 2 3 4 0 1 0\n"), "");
}

}  // namespace
}  // namespace kyrenite::golden
