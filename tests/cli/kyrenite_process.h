#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

// Runs the built program and keeps what it said and how it ended.
struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs `args[0]` with the rest as its arguments.
inline ProcessResult run_program(const std::vector<std::string>& args) {
  QStringList arguments;
  for (std::size_t i = 1; i < args.size(); ++i) arguments << QString::fromStdString(args[i]);
  QProcess process;
  process.start(QString::fromStdString(args.front()), arguments);
  ProcessResult run;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
    run.err = "did not finish normally";
    return run;
  }
  run.status = process.exitCode();
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

inline ProcessResult run_kyrenite(const std::vector<std::string>& args) {
  std::vector<std::string> command{KYRENITE_BINARY};
  command.insert(command.end(), args.begin(), args.end());
  return run_program(command);
}

// `first` followed by `more`: a command's own words, then the options a test varies.
inline std::vector<std::string> with(std::vector<std::string> first,
                                     const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// The JSON object a command prints on success (a failed run or bad JSON fails the test).
inline QJsonObject json_answer(const std::vector<std::string>& args) {
  const ProcessResult run = run_kyrenite(args);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
  return json.object();
}

inline std::string path_in(const QTemporaryDir& dir, const char* name) {
  return dir.filePath(QString::fromLatin1(name)).toStdString();
}

inline QStringList files_in(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// `kyrenite render NAME options` in a fresh folder: the picture it wrote, or nothing.
inline QByteArray rendered_picture(const std::vector<std::string>& options, const char* name) {
  QTemporaryDir dir;
  const std::string file = path_in(dir, name);
  std::vector<std::string> args{"render", file};
  args.insert(args.end(), options.begin(), options.end());
  const ProcessResult run = run_kyrenite(args);
  EXPECT_EQ(run.status, 0) << run.err;
  QFile picture(QString::fromStdString(file));
  return picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
}

// A refusal: status 2, one line on stderr naming the value, nothing on stdout.
inline void expect_refused(const ProcessResult& run, const std::string& named) {
  EXPECT_EQ(run.status, 2) << run.err;
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "more than one line: " << run.err;
  EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}
