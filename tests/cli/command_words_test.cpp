// What the command line says back when its words are wrong: the nearest known command or option,
// leftovers in the order typed, Japanese with --lang ja, and a table that ran out of room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kyrenite_process.h"

namespace {

// One mistyped command line and the single line of stderr it must produce, given without the
// "kyrenite: " prefix.
struct Said {
  const char* name;
  std::vector<std::string> args;
  const char* line;  // the whole of stderr
};

class MistypedTest : public testing::TestWithParam<Said> {};

// The whole of stderr is compared, so an extra warning or a second line fails the test. stdout
// must stay empty and the status must be 2.
TEST_P(MistypedTest, IsAnsweredInOneLineWithStatusTwo) {
  const ProcessResult run = run_kyrenite(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // The prefix and the trailing newline are added here, so each row's line holds only the message.
  EXPECT_EQ(run.err, std::string("kyrenite: ") + GetParam().line + "\n");
}

// A known word is suggested only when one is close: --lattic gets --lattice, while --zzzzzzzz gets
// a pointer to --help and draw gets the list of commands. The Japanese rows show --lang ja taking
// effect wherever it stands, even after a mistyped command as in "tabel --lang=ja". Leftover
// arguments are reported in the order they were typed.
const Said kMistyped[] = {
    {"Option",
     {"table", "--lattic", "1", "1", "1", "90", "90", "90"},
     "--lattic: unknown option; did you mean --lattice?"},
    {"OptionWithValue", {"table", "--rnage=3"}, "--rnage: unknown option; did you mean --range?"},
    {"OptionFarFromAny", {"table", "--zzzzzzzz"}, "--zzzzzzzz: unknown option (--help lists them)"},
    {"OptionBeforeCommand",
     {"--lattic", "1", "1", "1", "90", "90", "90"},
     "--lattic: options follow a command (did you mean --lattice?)"},
    {"Command", {"rendr", "x.png"}, "rendr: unknown command; did you mean render?"},
    {"SwappedLetters", {"tabel"}, "tabel: unknown command; did you mean table?"},
    {"CommandFarFromAny",
     {"draw"},
     "draw: unknown command; the commands are render table angle orientation tilt symmetry "
     "family relationship"},
    {"LeftoversInOrder", {"render", "x.png", "y.png", "z.png"}, "not expected: y.png z.png"},
    {"JapaneseOption",
     {"table", "--lang", "ja", "--lattce", "1", "1", "1", "90", "90", "90"},
     "--lattce: そのようなオプションはありません。--lattice のことですか?"},
    {"JapaneseCommand",
     {"tabel", "--lang=ja"},
     "tabel: そのようなコマンドはありません。table のことですか?"},
    {"JapaneseCount",
     {"table", "--lang", "ja", "--direction", "1", "2"},
     "--direction: 値が 3 個以上必要ですが、2 個しかありません"},
    {"JapaneseMissing", {"render", "--lang", "ja"}, "FILE を指定してください"},
    {"JapaneseExcluded",
     {"table", "--lang", "ja", "--relationship", "ks", "--twin", "1", "1", "1"},
     "--relationship と --twin は同時に指定できません"},
    {"JapaneseChoice",
     {"table", "--lang", "ja", "--intensity", "neutron"},
     "--intensity: neutron は {xray,electron} のいずれでもありません"},
    {"JapaneseNumber",
     {"table", "--lang", "ja", "--range", "abc"},
     "--range: 'abc' は数ではありません"},
};

// Names each instance after its row, so the suffix must be a valid, unique identifier.
INSTANTIATE_TEST_SUITE_P(Cli, MistypedTest, testing::ValuesIn(kMistyped),
                         [](const testing::TestParamInfo<Said>& param) {
                           return std::string(param.param.name);
                         });

TEST(FullTable, IsWrittenSaidOnceAndEndsWithStatusThree) {
  // A range of 1000 holds more than the table's 5000-entry cap. The table is cut short, written,
  // warned about once on stderr, and the run ends with status 3.
  const ProcessResult run = run_kyrenite({"table", "--range", "1000"});
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.err,
            "kyrenite: err : data too many: the search range holds more than 5000 poles or axes; "
            "only the first are kept\n");
  // A heading and the 5000 entries the table holds.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 5001);
}

// The SVG must still exist even though the run ends with status 3, so status 3 here means written
// but incomplete, not refused.
TEST(FullTable, APictureMissingPolesEndsWithStatusThree) {
  QTemporaryDir dir;
  const std::string picture = dir.filePath("full.svg").toStdString();
  const ProcessResult run = run_kyrenite({"render", picture, "--range", "20"});
  EXPECT_EQ(run.status, 3);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(picture)));
}

TEST(Help, StatesTheExitStatuses) {
  const ProcessResult run = run_kyrenite({"--help"});
  EXPECT_EQ(run.status, 0);
  // Only checks that the help text describes status 3; the other statuses are not checked.
  EXPECT_NE(run.out.find("3 written but incomplete"), std::string::npos);
}

}  // namespace
