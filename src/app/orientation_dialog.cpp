/*
 * Shows a rotation matrix g two ways for editing: as three Bunge Euler angles on the first tab and
 * as its nine entries, row by row, on the second. On OK, accept asks typed for the orientation on
 * the tab now shown. When the boxes on that tab parse, and on the matrix tab also pass
 * rotation_problem, the dialog emits entered and closes. Otherwise the reason goes into the red
 * problem label and the dialog stays open. The copy button always puts the report given at
 * construction on the clipboard, whatever has been typed since.
 */
#include "app/orientation_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "geometry/euler_orientation.h"
#include "render/number_format.h"

namespace kyrenite {
namespace {

QString number_text(double value) { return QString::fromStdString(round_trip_number(value)); }

QLineEdit* number_box(QWidget* parent, const QString& name, double value) {
  auto* box = new QLineEdit(number_text(value), parent);
  box->setObjectName(name);
  return box;
}

// Every box must hold one number, written with a point.
template <std::size_t N>
std::optional<std::array<double, N>> numbers_in(const std::array<QLineEdit*, N>& boxes) {
  // Values start at zero. The first box that fails to parse refuses the whole tab, so a partly
  // usable set is never returned.
  std::array<double, N> values{};
  for (std::size_t i = 0; i < N; ++i) {
    bool ok = false;
    // The C locale reads a point as the decimal mark whatever the user's locale is. Spaces around
    // the number are trimmed first, so " 45 " reads as 45, while an empty box fails.
    values[i] = QLocale::c().toDouble(boxes[i]->text().trimmed(), &ok);
    if (!ok) return std::nullopt;
  }
  return values;
}

}  // namespace

OrientationDialog::OrientationDialog(QWidget* parent, const Mat33& g, const QString& report)
    : QDialog(parent) {
  setObjectName("orientation_dialog");
  setWindowTitle(tr("向き"));
  tabs_ = new QTabWidget(this);

  auto* euler_page = new QWidget(tabs_);
  auto* euler_grid = new QGridLayout(euler_page);
  // Each Euler box is filled from g itself, so both tabs start on the same orientation.
  const EulerAngles e = euler_from_matrix(g);
  const double angles[] = {e.phi1, e.Phi, e.phi2};
  const char* names[] = {"euler_phi1", "euler_Phi", "euler_phi2"};
  const char* symbols[] = {"φ1", "Φ", "φ2"};
  for (int i = 0; i < 3; ++i) {
    euler_[i] = number_box(euler_page, names[i], angles[i]);
    // Labels take the even grid columns and boxes the odd ones, so φ1 sits in column 0 with its
    // box in column 1, and φ2 in column 4 with its box in column 5.
    euler_grid->addWidget(new QLabel(QString::fromUtf8(symbols[i]), euler_page), 0, 2 * i);
    euler_grid->addWidget(euler_[i], 0, 2 * i + 1);
  }
  tabs_->addTab(euler_page, tr("オイラー角（Bunge、度）"));

  auto* matrix_page = new QWidget(tabs_);
  auto* matrix_grid = new QGridLayout(matrix_page);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const QString name = QString("matrix_%1%2").arg(i + 1).arg(j + 1);
      // Row-major: g[1][2] goes to matrix_[5], in the box named matrix_23.
      matrix_[3 * i + j] = number_box(matrix_page, name, g[i][j]);
      matrix_grid->addWidget(matrix_[3 * i + j], i, j);
    }
  }
  tabs_->addTab(matrix_page, tr("行列 g（行ごと）"));

  auto* frames = new QLabel(tr("受動の向き: 結晶の座標 = g · 試料の座標。試料: X 右、Y 上、Z 手前。"
                               "結晶: x ∥ a、z ∥ c*（六方晶も）"),
                            this);
  frames->setWordWrap(true);
  problem_ = new QLabel(this);
  problem_->setObjectName("orientation_problem");
  problem_->setStyleSheet("color: red");

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* copy = buttons->addButton(tr("文字でコピー"), QDialogButtonBox::ActionRole);
  copy->setObjectName("copy_orientation");
  // report is captured by value here, so the copied text never reflects edits in the boxes.
  connect(copy, &QPushButton::clicked, this,
          [report] { QApplication::clipboard()->setText(report); });
  // OK goes to the overridden accept, so the check runs before the dialog can close; Cancel closes
  // without emitting.
  connect(buttons, &QDialogButtonBox::accepted, this, &OrientationDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &OrientationDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(frames);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
}

std::optional<Mat33> OrientationDialog::typed(QString& problem) const {
  // Index 0 is the Euler page, the first tab added. Any three parsed angles are accepted and
  // turned into a matrix with no further check.
  if (tabs_->currentIndex() == 0) {
    const auto e = numbers_in(euler_);
    if (!e) problem = tr("角度はどれも数で書いてください");
    if (!e) return std::nullopt;
    return matrix_from_euler({(*e)[0], (*e)[1], (*e)[2]});
  }
  const auto m = numbers_in(matrix_);
  if (!m) problem = tr("g の成分はどれも数で書いてください");
  if (!m) return std::nullopt;
  const auto& v = *m;
  const Mat33 g(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
  // Typed matrix entries are kept only when rotation_problem reports none; anything else gets the
  // one message below.
  if (rotation_problem(g) == RotationProblem::none) return g;
  problem = tr("g は行が正規直交で行列式が +1 の回転にしてください（誤差 1e-6 まで）");
  return std::nullopt;
}

void OrientationDialog::accept() {
  QString problem;
  const auto g = typed(problem);
  if (!g) {
    problem_->setText(problem);
    return;
  }
  // entered is emitted before the dialog closes, and only with an orientation that passed typed.
  emit entered(*g);
  QDialog::accept();
}

}  // namespace kyrenite
