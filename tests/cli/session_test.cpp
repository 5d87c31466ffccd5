/*
 * Runs the program as a separate process to check three things about sessions. --save-session must
 * write a file from which --session redraws the same output. Options given alongside a session
 * must take precedence over it. A damaged or missing session must be refused. read_all and
 * write_all move whole files as bytes through QFile, and kFigure is the shared set of figure
 * options.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "kyrenite_process.h"

namespace {

QByteArray read_all(const std::string& path) {
  QFile file(QString::fromStdString(path));
  // A file that cannot be opened reads as empty bytes. That is why the first test also checks that
  // its first output is not empty before comparing.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_all(const std::string& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path));
  // An ASSERT inside a helper returns only from write_all; the calling test carries on with the
  // failure recorded.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A hexagonal cell with a = 3.21 and c = 5.21, viewed along [2 -1 0] and turned 30 degrees, on a
// Wulff net with the axes shown.
const std::vector<std::string> kFigure{"--lattice", "3.21",        "3.21",   "5.21", "90", "90",
                                       "120",       "--direction", "2",      "-1",   "0",  "--turn",
                                       "30",        "--wulff",     "--show", "axes"};

TEST(SessionOption, ASavedSessionDrawsTheSamePictureAgain) {
  QTemporaryDir dir;
  const std::string session = path_in(dir, "figure.kyrenite");
  const std::string first = path_in(dir, "first.json"), second = path_in(dir, "second.json");
  ASSERT_EQ(run_kyrenite(with({"render", first, "--save-session", session}, kFigure)).status, 0);
  ASSERT_EQ(run_kyrenite({"render", second, "--session", session}).status, 0);
  EXPECT_FALSE(read_all(first).isEmpty());
  EXPECT_EQ(read_all(first), read_all(second));
  // The session text must begin with the "format" key on its first indented line, so the check is
  // on the exact bytes, not on parsed JSON.
  EXPECT_TRUE(read_all(session).startsWith("{\n  \"format\": \"kyrenite-session\""));
}

TEST(SessionOption, OptionsGivenWithItOverrideIt) {
  QTemporaryDir dir;
  const std::string session = path_in(dir, "s.kyrenite");
  ASSERT_EQ(
      run_kyrenite(with({"table", "--save-session", session, "--range", "4"}, kFigure)).status, 0);
  // The session holds range 4, so reloading it with --axes added must match the same options given
  // directly.
  const ProcessResult plain = run_kyrenite(with({"table", "--axes", "--range", "4"}, kFigure));
  const ProcessResult again = run_kyrenite({"table", "--axes", "--session", session});
  EXPECT_EQ(again.out, plain.out) << again.err;
  // The --range 5 given after the session replaces the stored 4. The final check proves that the
  // change reached the output.
  const ProcessResult wider =
      run_kyrenite({"table", "--axes", "--session", session, "--range", "5"});
  EXPECT_EQ(wider.out, run_kyrenite(with({"table", "--axes", "--range", "5"}, kFigure)).out);
  EXPECT_NE(wider.out, plain.out);
}

// A page saved in English is printed in English again; --lang still overrides the session.
TEST(SessionOption, ThePagesLanguageComesBackWithTheSession) {
  QTemporaryDir dir;
  const std::string session = path_in(dir, "en.kyrenite");
  const std::string english = path_in(dir, "en.json"), again = path_in(dir, "again.json");
  const std::string japanese = path_in(dir, "ja.json");
  ASSERT_EQ(
      run_kyrenite({"render", english, "--page", "--lang", "en", "--save-session", session}).status,
      0);
  EXPECT_TRUE(read_all(session).contains("\"language\": \"en\""));
  ASSERT_EQ(run_kyrenite({"render", again, "--page", "--session", session}).status, 0);
  EXPECT_EQ(read_all(again), read_all(english));
  ASSERT_EQ(
      run_kyrenite({"render", japanese, "--page", "--session", session, "--lang", "ja"}).status, 0);
  EXPECT_NE(read_all(japanese), read_all(english));
  // The ja render is expected to equal a page drawn with no --lang at all. The lambda does not
  // check the status of its own run.
  EXPECT_EQ(read_all(japanese), [&] {
    const std::string plain = path_in(dir, "plain.json");
    run_kyrenite({"render", plain, "--page"});
    return read_all(plain);
  }());
}

TEST(SessionOption, AngleMeasuresOnTheSessionsCell) {
  QTemporaryDir dir;
  const std::string session = path_in(dir, "s.kyrenite");
  ASSERT_EQ(run_kyrenite(with({"table", "--save-session", session}, kFigure)).status, 0);
  // The angle between (0 0 1) and (1 0 1) depends only on the cell, so the session's direction,
  // turn and net must not change it.
  const std::vector<std::string> pair{"--planes", "0", "0", "1", "1", "0", "1"};
  EXPECT_EQ(
      run_kyrenite(with({"angle", "--session", session}, pair)).out,
      run_kyrenite(with({"angle", "--lattice", "3.21", "3.21", "5.21", "90", "90", "120"}, pair))
          .out);
}

TEST(SessionOption, ABadSessionIsOneLineStatusTwoAndNoFile) {
  QTemporaryDir dir;
  const std::string good = path_in(dir, "good.kyrenite");
  ASSERT_EQ(run_kyrenite({"table", "--save-session", good}).status, 0);
  const QByteArray whole = read_all(good);
  // Each bad file is paired with text that its one-line error must contain. The truncated case
  // keeps only the first half of a good session.
  const struct {
    const char* name;
    QByteArray bytes;
    const char* named;
  } bad[] = {
      {"truncated", whole.left(whole.size() / 2), "truncated"},
      {"not a session", "{\"format\": \"other\", \"version\": 1}", "not a Kyrenite session"},
      {"newer", "{\"format\": \"kyrenite-session\", \"version\": 7}", "newer"},
      {"out of range", "{\"format\": \"kyrenite-session\", \"version\": 1, \"map_diameter\": -3}",
       "map_diameter"},
  };
  for (const auto& b : bad) {
    const std::string session = path_in(dir, (std::string(b.name) + ".kyrenite").c_str());
    write_all(session, b.bytes);
    const std::string out = path_in(dir, "out.png");
    const ProcessResult run = run_kyrenite({"render", out, "--session", session});
    EXPECT_EQ(run.status, 2) << b.name;
    // The first newline must be the last character, so the message is a single line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find(b.named), std::string::npos) << run.err;
    // Every case writes to the same out.png. Because each run must leave no file, a file left by
    // an earlier case would also fail here.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out))) << b.name;
  }
  const ProcessResult missing = run_kyrenite({"table", "--session", path_in(dir, "none")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot be read"), std::string::npos) << missing.err;
}

}  // namespace
