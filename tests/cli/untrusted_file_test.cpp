// Crystal files are untrusted: their texts are shortened on the page, and a file too large is
// refused before it is read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "kyrenite_process.h"

namespace {

// Writes a CIF whose common name and formula are each 20000 repeats of one letter, 'N' and 'F', so
// any shortening is easy to spot, followed by a plain cell of edge 5 with right angles. The open
// is only an EXPECT, so a failed open still returns the path.
std::string cif_with_long_texts(const QTemporaryDir& dir) {
  const std::string path = path_in(dir, "long.cif");
  QFile file(QString::fromStdString(path));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  const QByteArray name(20000, 'N'), formula(20000, 'F');
  file.write("data_long\n_chemical_name_common '" + name + "'\n_chemical_formula_sum '" + formula +
             "'\n_cell_length_a 5\n_cell_length_b 5\n_cell_length_c 5\n"
             "_cell_angle_alpha 90\n_cell_angle_beta 90\n_cell_angle_gamma 90\n");
  return path;
}

TEST(UntrustedCrystalFile, ItsNameAndFormulaAreShortenedOnThePage) {
  QTemporaryDir dir;
  const std::string page = path_in(dir, "page.json");
  const ProcessResult run =
      run_kyrenite({"render", "--page", page, "--cif", cif_with_long_texts(dir)});
  ASSERT_EQ(run.status, 0) << run.err;
  QFile file(QString::fromStdString(page));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  int shortened = 0;
  for (const QJsonValue& item : QJsonDocument::fromJson(file.readAll())["items"].toArray()) {
    const QString text = item.toObject()["text"].toString();
    EXPECT_LT(text.size(), 300) << text.left(100).toStdString();
    // A cut shows as 79 of the letter directly followed by an ellipsis. Every item must also stay
    // under 300 characters, far below the 20000 that were written.
    if (text.contains(QString(80 - 1, 'N') + "…") || text.contains(QString(80 - 1, 'F') + "…")) {
      ++shortened;
    }
  }
  EXPECT_GE(shortened, 1);
}

TEST(UntrustedCrystalFile, OneOverTheLimitIsRefused) {
  QTemporaryDir dir;
  const std::string huge = path_in(dir, "huge.cif");
  {
    QFile file(QString::fromStdString(huge));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sparse: the size is what is refused, before anything is read.
    ASSERT_TRUE(file.resize((qint64{64} << 20) + 1));
  }
  // The size is 64 << 20 = 67108864 bytes plus one, the smallest size past the limit. The whole
  // expected message, path included, goes to expect_refused.
  expect_refused(run_kyrenite({"table", "--cif", huge}), huge + ": is too large (over 64 MB)");
}

}  // namespace
