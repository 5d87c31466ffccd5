// Writing under a failing write, to devices, pipes and the standard output: every output is written
// whole or reported, and nothing that was there before is lost or replaced.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <filesystem>
#include <iterator>

#include "kyrenite_process.h"

namespace {

// The program under a file-size limit of 0 with SIGXFSZ ignored, so every write to an ordinary
// file fails with "File too large", as on a full disk.
ProcessResult run_with_failing_writes(const std::vector<std::string>& args) {
  std::vector<std::string> shell{"sh", "-c", "trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$@\"",
                                 KYRENITE_BINARY};
  shell.insert(shell.end(), args.begin(), args.end());
  return run_program(shell);
}

// The program with its standard output sent to `target`.
ProcessResult run_with_output_to(const std::string& target, const std::vector<std::string>& args) {
  std::vector<std::string> shell{"sh", "-c", "out=$1; shift; exec \"$0\" \"$@\" > \"$out\"",
                                 KYRENITE_BINARY, target};
  shell.insert(shell.end(), args.begin(), args.end());
  return run_program(shell);
}

QByteArray read_all(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void write_all(const std::string& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Each command's outputs, by file name in a fresh folder; each is there before the run.
struct FailingWrite {
  const char* name;
  std::vector<std::string> args;  // "@name" is the file of that name in the folder
  std::vector<std::string> outputs;
};

void PrintTo(const FailingWrite& write, std::ostream* out) { *out << write.name; }

class FailingWriteTest : public testing::TestWithParam<FailingWrite> {};

TEST_P(FailingWriteTest, IsReportedAndLeavesEveryOldFileAsItWas) {
  QTemporaryDir dir;
  std::vector<std::string> args;
  for (const std::string& arg : GetParam().args) {
    args.push_back(arg.starts_with('@') ? path_in(dir, arg.c_str() + 1) : arg);
  }
  for (const std::string& output : GetParam().outputs) {
    write_all(path_in(dir, output.c_str()), "old " + QByteArray::fromStdString(output));
  }
  const ProcessResult run = run_with_failing_writes(args);
  expect_refused(run, "File too large");
  for (const std::string& output : GetParam().outputs) {
    EXPECT_EQ(read_all(path_in(dir, output.c_str())), "old " + QByteArray::fromStdString(output));
  }
  EXPECT_EQ(files_in(dir).size(), qsizetype(GetParam().outputs.size()))
      << files_in(dir).join(' ').toStdString();
  // The failed file is named.
  EXPECT_NE(run.err.find(dir.path().toStdString()), std::string::npos) << run.err;
}

const FailingWrite kFailingWrites[] = {
    {"TableCsv", {"table", "-o", "@t.csv"}, {"t.csv"}},
    {"Svg", {"render", "@p.svg"}, {"p.svg"}},
    {"Png", {"render", "@p.png"}, {"p.png"}},
    {"Pdf", {"render", "@p.pdf"}, {"p.pdf"}},
    {"DisplayList", {"render", "@p.json"}, {"p.json"}},
    {"PrintedPage", {"render", "--page", "@page.pdf"}, {"page.pdf"}},
    {"SessionOfATable", {"table", "--save-session", "@s.json"}, {"s.json"}},
    {"PictureAndSession", {"render", "@p.svg", "--save-session", "@s.json"}, {"p.svg", "s.json"}},
    {"TableAndSession",
     {"table", "-o", "@t.csv", "--save-session", "@s.json"},
     {"t.csv", "s.json"}},
};

INSTANTIATE_TEST_SUITE_P(Cli, FailingWriteTest, testing::ValuesIn(kFailingWrites),
                         [](const testing::TestParamInfo<FailingWrite>& case_info) {
                           return std::string(case_info.param.name);
                         });

// The session is written only after the picture, so a picture that cannot be written leaves none.
TEST(SeveralOutputs, NoSessionIsWrittenWithoutItsPicture) {
  QTemporaryDir dir;
  const std::string session = path_in(dir, "s.json");
  expect_refused(run_kyrenite({"render", path_in(dir, "nodir/a.svg"), "--save-session", session}),
                 "nodir/a.svg");
  EXPECT_TRUE(files_in(dir).isEmpty()) << files_in(dir).join(' ').toStdString();
}

struct FullOutput {
  const char* name;
  std::vector<std::string> args;
};

// A full standard output is a failed write like any other.
TEST(StandardOutput, AFullOneIsReported) {
  const FullOutput cases[] = {{"table", {"table"}},
                              {"table with -o -", {"table", "-o", "-"}},
                              {"angle", {"angle", "--planes", "1", "0", "0", "1", "1", "0"}},
                              {"help", {"--help"}},
                              {"help of a command", {"render", "--help"}}};
  for (const FullOutput& full : cases) {
    const ProcessResult run = run_with_output_to("/dev/full", full.args);
    SCOPED_TRACE(full.name);
    expect_refused(run, "standard output: No space left on device");
  }
}

TEST(StandardOutput, DashAndDevStdoutNameIt) {
  const ProcessResult plain = run_kyrenite({"table", "--range", "2"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  for (const char* name : {"-", "/dev/stdout"}) {
    const ProcessResult run = run_kyrenite({"table", "--range", "2", "-o", name});
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_EQ(run.out, plain.out) << name;
  }
}

// A named pipe is written into, not replaced by an ordinary file.
TEST(NotAnOrdinaryFile, APipeIsWrittenIntoAndStaysAPipe) {
  QTemporaryDir dir;
  const std::string pipe = path_in(dir, "pipe.csv");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Open for reading first, so that the program's open for writing does not wait.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  QProcess process;
  process.start(QStringLiteral(KYRENITE_BINARY),
                {"table", "--range", "2", "-o", QString::fromStdString(pipe)});
  QByteArray received;
  const auto drain = [&] {
    char buffer[4096];
    for (ssize_t got; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
      received.append(buffer, got);
  };
  ASSERT_TRUE(process.waitForStarted());
  while (!process.waitForFinished(20) && process.state() != QProcess::NotRunning) drain();
  drain();
  ::close(reader);
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  EXPECT_EQ(received.toStdString(), run_kyrenite({"table", "--range", "2"}).out);
  struct stat status {};
  ASSERT_EQ(::stat(pipe.c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A file read must be an ordinary file: a named pipe is refused at once, not waited on.
TEST(NotAnOrdinaryFile, APipeIsNotReadAsASessionOrACrystal) {
  QTemporaryDir dir;
  const std::string pipe = path_in(dir, "pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const char* option : {"--session", "--cif"}) {
    const ProcessResult run = run_kyrenite({"table", option, pipe});
    SCOPED_TRACE(option);
    expect_refused(run, pipe + ": is not a regular file");
  }
}

// A name that is not UTF-8 is written under its own bytes.
TEST(FileNames, ANameThatIsNotUtf8IsKept) {
  QTemporaryDir dir;
  const ProcessResult run =
      run_program({"sh", "-c", "exec \"$0\" table -o \"$(printf '%s/t\\351.csv' \"$1\")\"",
                   KYRENITE_BINARY, dir.path().toStdString()});
  ASSERT_EQ(run.status, 0) << run.err;
  struct stat status {};
  EXPECT_EQ(::stat((dir.path().toStdString() + "/t\xe9.csv").c_str(), &status), 0);
  // Nothing under another name: Qt's listing would leave out a name it cannot decode.
  const std::filesystem::directory_iterator entries(dir.path().toStdString());
  EXPECT_EQ(std::distance(entries, {}), 1);
}

}  // namespace
