/*
 * Checks --lang: the text of a rendered printed page and the one-line input refusals appear in
 * Japanese or English, and an unknown language is refused. page_texts renders a page as JSON into
 * a fresh folder and collects its text items in drawing order, so whole pages can be compared as
 * lists.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "kyrenite_process.h"

namespace {

// The texts of a printed page rendered as a display list, in drawing order.
QStringList page_texts(const std::vector<std::string>& options) {
  // A fresh folder each call, so a page from an earlier run is never read back.
  QTemporaryDir dir;
  const std::string file = path_in(dir, "page.json");
  std::vector<std::string> args{"render", file, "--page"};
  args.insert(args.end(), options.begin(), options.end());
  const ProcessResult run = run_kyrenite(args);
  EXPECT_EQ(run.status, 0) << run.err;
  QFile json(QString::fromStdString(file));
  EXPECT_TRUE(json.open(QIODevice::ReadOnly));
  QStringList texts;
  for (const QJsonValue& item : QJsonDocument::fromJson(json.readAll())["items"].toArray()) {
    if (item["type"] == "text") texts << item["text"].toString();
  }
  return texts;
}

TEST(LanguageOption, PrintedHeaderFollowsLang) {
  const QStringList japanese = page_texts({});
  // The page is Japanese when no --lang is given, and identical to --lang ja.
  EXPECT_TRUE(japanese.contains(QString::fromUtf8("　　　　格子定数 a:")));
  EXPECT_EQ(page_texts({"--lang", "ja"}), japanese);
  const QStringList english = page_texts({"--lang", "en", "--direction-kind", "axis"});
  EXPECT_TRUE(english.contains("        Lattice constants a:"));
  EXPECT_TRUE(english.contains("   lattice direction"));
  for (const QString& text : english) {
    // Every character must lie below U+3000, so no Japanese text or full-width punctuation reaches
    // the English page.
    for (const QChar c : text) EXPECT_LT(c.unicode(), 0x3000) << text.toStdString();
  }
}

TEST(LanguageOption, UnknownLanguageIsRefused) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--lang", "fr"}, std::vector<std::string>{"table", "--lang", "de"},
        std::vector<std::string>{"render", "x.svg", "--lang", "english"}}) {
    expect_refused(run_kyrenite(args), "--lang");
  }
}

// The input check speaks the language asked for; without --lang the commands stay English.
TEST(LanguageOption, RefusalsFollowLang) {
  const std::vector<std::string> bad{"table", "--lattice", "1", "1", "0", "90", "90", "90"};
  // A c of 0 is the bad value; without --lang this message is English even though the printed page
  // defaults to Japanese.
  expect_refused(run_kyrenite(bad), "lattice constant c");
  std::vector<std::string> japanese = bad;
  japanese.insert(japanese.end(), {"--lang", "ja"});
  expect_refused(run_kyrenite(japanese), "格子定数 c");
  std::vector<std::string> english = bad;
  english.insert(english.end(), {"--lang", "en"});
  expect_refused(run_kyrenite(english), "lattice constant c");
}

}  // namespace
