/*
 * Puts the user's CSV data and added points on the stereogram and keeps them in step with the
 * window's state. Files are read by plot_file or load_state_files into overlay_, in the same order
 * as the state's list of paths, while added points live only in the state and are joined to a copy
 * of the overlay as one more file at each recompute. on_recomputed keeps the inputs drawn and
 * where every mark went in placed_, which on_hover searches for the nearest mark. list_data
 * rebuilds the dock's list with files first and points after, the row order on_remove relies on,
 * and changes end in redraw.
 */
#include "app/data_controls.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolTip>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "app/canvas_widget.h"
#include "app/stereogram_form.h"
#include "app/tools_dock.h"
#include "app/window_action.h"
#include "app/window_language.h"
#include "files/file_output.h"
#include "projection/projections.h"
#include "scene/data_layer.h"

namespace kyrenite {
namespace {

// How near the pointer must come to a data mark, in screen pixels.
constexpr double kReachPixels = 8;

QString text(const std::string& s) { return QString::fromStdString(s); }

// The last part of a stored path, decoded with the local file-name encoding, for the list's items.
QString file_name(const std::string& path) {
  return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).fileName();
}

// The sample direction a map point shows on the hemisphere drawn; nothing off
// the map.
std::optional<Vec3> sample_at(const ProjectionInputs& in, const MapPoint& p) {
  // Points beyond the primitive circle are off the map and show no direction.
  if (std::hypot(p.x, p.y) > kPrimitiveRadius) return std::nullopt;
  const bool lower = in.hemisphere == Hemisphere::lower;
  // A lower point is drawn where the opposite of its upper twin's point lies.
  const auto v = unproject(in.projection, lower ? MapPoint{-p.x, -p.y} : p);
  if (!v) return std::nullopt;
  // For the lower hemisphere the upper twin is unprojected from the mirrored point and then turned
  // back to point downward.
  const Vec3 view = lower ? *v * -1.0 : *v;
  // Reorders the view axes into the sample frame: sample x is view z, y stays, sample z is minus
  // view x; a view direction (1,0,0) gives (0,0,-1).
  const Vec3 s(view.z, view.y, -view.x);
  return s / s.length();
}

// Three numbers, or four on a hexagonal cell, separated by spaces or commas;
// nothing otherwise.
std::optional<Vec3> typed_form(const QString& typed, const Cell& cell) {
  // Splits on any run of whitespace or commas, dropping empty parts, so "1, 1 0" and "1 1 0" both
  // give three parts.
  const QStringList parts = typed.split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
  std::vector<double> v;
  for (const QString& part : parts) {
    bool ok = false;
    const double x = part.toDouble(&ok);
    // One part that is not a finite number refuses the whole text.
    if (!ok || !std::isfinite(x)) return std::nullopt;
    v.push_back(x);
  }
  // A hexagonal four-index form drops its third index when h+k+i is zero within a tolerance scaled
  // by the larger of |h|, |k| and 1; "1 0 -1 0" sums to 0 and becomes (1,0,0). Four numbers on
  // another cell, or whose first three do not sum to zero, stay four and are refused below.
  if (v.size() == 4 && is_hexagonal(cell) &&
      std::fabs(v[0] + v[1] + v[2]) <= 1e-9 * std::max({std::fabs(v[0]), std::fabs(v[1]), 1.0})) {
    v.erase(v.begin() + 2);
  }
  // The zero vector names no plane and is refused like a wrong count.
  if (v.size() != 3 || (v[0] == 0 && v[1] == 0 && v[2] == 0)) return std::nullopt;
  return Vec3(v[0], v[1], v[2]);
}

// Six significant digits, so show_form writes back short numbers.
QString number(double x) { return QString::number(x, 'g', 6); }

// P1, P2, …: the first after the count that no point carries yet.
std::string unused_label(const std::vector<AddedPoint>& points) {
  // Counting starts after the number of points, and a taken label moves on: with P1 and P3 left
  // after removing P2, n starts at 3, P3 is taken, and P4 is returned.
  for (std::size_t n = points.size() + 1;; ++n) {
    const std::string label = "P" + std::to_string(n);
    if (std::none_of(points.begin(), points.end(),
                     [&](const AddedPoint& p) { return p.label == label; })) {
      return label;
    }
  }
}

}  // namespace

DataControls::DataControls(StereogramForm& window) : QObject(&window), window_(window) {
  setObjectName("DataControls");
  plot_action_ = add_window_action(window, "plot_data_action", QKeySequence(),
                                   [] { return tr("データを描く…"); });
  connect(plot_action_, &QAction::triggered, this, [this] { on_plot_triggered(); });
  build_section();
  name_controls();
  connect(&window, &StereogramForm::retranslated, this, [this] { name_controls(); });
  // After each recompute the data is placed and drawn again on the new picture.
  connect(&window, &StereogramForm::recomputed, this, [this] { on_recomputed(); });
  // Applied settings bring new paths into the state, so the files are read again from them.
  connect(&window, &StereogramForm::settings_applied, this, [this] { load_state_files(); });
  CanvasWidget& canvas = window.canvas();
  connect(&canvas, &CanvasWidget::mouse_moved, this,
          [this](double x, double y) { on_hover(x, y); });
  connect(&canvas, &CanvasWidget::mouse_down, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers keys, double x, double y) {
            // Only the left button with Shift alone adds a point; Shift with any other modifier
            // does not.
            if (button == Qt::LeftButton && keys == Qt::ShiftModifier) add_point(x, y);
          });
  window.setAcceptDrops(true);
  // Drops reach eventFilter, which takes only a single local CSV file.
  window.installEventFilter(this);
}

void DataControls::build_section() {
  QGroupBox* box =
      window_.tools_dock().add_section("DataSection", QT_TRANSLATE_NOOP("tools", "データ"));
  auto* grid = new QGridLayout(box);
  list_ = new QListWidget(box);
  list_->setObjectName("data_list");
  remove_ = new QPushButton(box);
  remove_->setObjectName("data_remove");
  save_ = new QPushButton(box);
  save_->setObjectName("data_save_points");
  form_caption_ = new QLabel(box);
  form_ = new QLineEdit(box);
  form_->setObjectName("pole_figure_form");
  hint_ = new QLabel(box);
  hint_->setWordWrap(true);
  plot_ = new QPushButton(box);
  plot_->setObjectName("data_plot");
  // The button triggers the same action as the menu, so both open the one dialog.
  connect(plot_, &QPushButton::clicked, plot_action_, &QAction::trigger);
  grid->addWidget(list_, 0, 0, 1, 3);
  grid->addWidget(plot_, 1, 0);
  grid->addWidget(remove_, 1, 1);
  grid->addWidget(save_, 1, 2);
  grid->addWidget(form_caption_, 2, 0);
  grid->addWidget(form_, 2, 1, 1, 2);
  grid->addWidget(hint_, 3, 0, 1, 3);
  connect(remove_, &QPushButton::clicked, this, [this] { on_remove(); });
  connect(save_, &QPushButton::clicked, this, [this] { on_save_points(); });
  connect(form_, &QLineEdit::returnPressed, this, [this] { on_form_entered(); });
  connect(list_, &QListWidget::currentRowChanged, this,
          [this](int row) { remove_->setEnabled(row >= 0); });
  list_data();
}

void DataControls::name_controls() {
  plot_->setText(tr("描く…"));
  remove_->setText(tr("外す"));
  save_->setText(tr("点を保存…"));
  form_caption_->setText(tr("極点図 {hkl}"));
  form_->setToolTip(
      tr("方位 (phi1,Phi,phi2) の行を極点図として描く面 {h k "
         "l}。六方晶では四指数も可"));
  hint_->setText(tr("Shift+クリックで試料の座標の点を加えます"));
}

// Both checks run before anything changes, so a file that is refused leaves the state, overlay_
// and the list as they were.
bool DataControls::plot_file(const QString& path) {
  auto loaded = load_plot_data(QFile::encodeName(path).toStdString());
  if (const auto* problem = std::get_if<CrystalProblem>(&loaded)) {
    window_.show_problem(*problem);
    return false;
  }
  PlotData& data = std::get<PlotData>(loaded);
  // The file is checked against the current cell alone, with no pole figure, before it is kept.
  if (auto problem = overlay_problem({{data}, std::nullopt}, window_.state().inputs.cell)) {
    window_.show_problem(*problem);
    return false;
  }
  // Path and read data are appended together so the state's files and overlay_.files keep the same
  // indices, which on_remove and on_hover depend on.
  window_.state().data.files.push_back(data.source);
  overlay_.files.push_back(std::move(data));
  window_.clear_message();
  // The list of what is plotted is in the dock: it shows once there is something in it.
  window_.tools_dock().show();
  list_data();
  redraw();
  return true;
}

// A path that no longer loads shows its problem and is dropped from the state, so the paths kept
// match overlay_.files one for one.
void DataControls::load_state_files() {
  overlay_.files.clear();
  SessionData& data = window_.state().data;
  std::vector<std::string> kept;
  for (const std::string& path : data.files) {
    auto loaded = load_plot_data(path);
    if (auto* file = std::get_if<PlotData>(&loaded)) {
      overlay_.files.push_back(std::move(*file));
      kept.push_back(path);
    } else {
      window_.show_problem(std::get<CrystalProblem>(loaded));
    }
  }
  data.files = std::move(kept);
  // The pole figure's form comes from the state, so the box shows what the settings held.
  show_form();
  list_data();
}

void DataControls::on_plot_triggered() {
  const QString path = QFileDialog::getOpenFileName(&window_, tr("データを描く"), {},
                                                    tr("CSV データ (*.csv);;すべてのファイル (*)"));
  // A cancelled dialog returns an empty path and nothing is plotted.
  if (!path.isEmpty()) plot_file(path);
}

bool DataControls::add_point(double x_twips, double y_twips) {
  const WindowState& held = window_.held_state();
  // Without a computed picture drawn_ holds no drawn map, so no position can be read.
  if (!held.computed()) return false;
  // The canvas position becomes a map point by the map diameter of the picture last drawn.
  const MapPoint p{逆座標変換x(drawn_.map_diameter, x_twips),
                   逆座標変換y(drawn_.map_diameter, y_twips)};
  const auto s = sample_at(drawn_, p);
  if (!s) return false;
  std::vector<AddedPoint>& points = window_.state().data.points;
  points.push_back({*s, unused_label(points)});
  window_.tools_dock().show();
  list_data();
  redraw();
  return true;
}

// Rows list files first, then points: with 2 files and 3 points, row 3 removes the point at index
// 1.
void DataControls::on_remove() {
  const int row = list_->currentRow();
  SessionData& data = window_.state().data;
  if (row < 0) return;
  const auto files = static_cast<int>(data.files.size());
  if (row < files) {
    data.files.erase(data.files.begin() + row);
    // The file is erased from both lists at the same index to keep them in step.
    overlay_.files.erase(overlay_.files.begin() + row);
  } else if (row - files < static_cast<int>(data.points.size())) {
    data.points.erase(data.points.begin() + (row - files));
  }
  list_data();
  redraw();
}

void DataControls::on_save_points() {
  // With no added points there is nothing to write and no dialog is shown.
  if (window_.held_state().data.points.empty()) return;
  const QString path = QFileDialog::getSaveFileName(&window_, tr("加えた点を保存"), "points.csv",
                                                    tr("CSV データ (*.csv);;すべてのファイル (*)"));
  if (path.isEmpty()) return;
  if (const auto error = save_points(path)) window_.show_message(*error);
}

std::optional<QString> DataControls::save_points(const QString& path) const {
  // The points are written with an empty source name, as plot data in CSV form.
  const std::string csv = write_plot_data(added_points_data(window_.held_state().data.points, ""));
  if (const auto error = write_file(QFile::encodeName(path).toStdString(), csv)) {
    return tr("点を保存できませんでした: %1").arg(QString::fromLocal8Bit(*error));
  }
  return std::nullopt;
}

// An empty box clears the pole figure; a text typed_form refuses keeps the previous form, shows a
// message and does not redraw.
void DataControls::on_form_entered() {
  SessionData& data = window_.state().data;
  const QString typed = form_->text().trimmed();
  if (typed.isEmpty()) {
    data.pole_figure.reset();
  } else if (const auto form = typed_form(typed, window_.state().inputs.cell)) {
    data.pole_figure = form;
  } else {
    window_.show_message([] {
      return tr(
          "極点図の面 {h k l} は三つ（六方晶では四つ）の数で、0 0 0 "
          "ではありません");
    });
    return;
  }
  window_.clear_message();
  redraw();
}

void DataControls::show_form() {
  const auto& form = window_.held_state().data.pole_figure;
  // The form is written back as three numbers, so a hexagonal four-index entry shows in its
  // reduced form.
  form_->setText(form ? number(form->x) + " " + number(form->y) + " " + number(form->z)
                      : QString());
}

// Rebuilt from the state each time, files in order and then points, the row order on_remove
// expects.
void DataControls::list_data() {
  const SessionData& data = window_.held_state().data;
  list_->clear();
  for (const std::string& path : data.files) {
    auto* item = new QListWidgetItem(file_name(path), list_);
    item->setToolTip(QFile::decodeName(QByteArray::fromStdString(path)));
  }
  for (const AddedPoint& point : data.points) {
    // Each point shows its label and sample direction to three decimals.
    new QListWidgetItem(text(point.label) + QString("  (%1, %2, %3)")
                                                .arg(point.s.x, 0, 'f', 3)
                                                .arg(point.s.y, 0, 'f', 3)
                                                .arg(point.s.z, 0, 'f', 3),
                        list_);
  }
  // The buttons follow the rebuilt list: remove needs a chosen row, save needs at least one added
  // point.
  remove_->setEnabled(list_->currentRow() >= 0);
  save_->setEnabled(!data.points.empty());
}

void DataControls::redraw() {
  // Before the first computed picture nothing is redrawn; the data appears at the first recompute
  // through on_recomputed.
  if (window_.held_state().computed()) window_.recompute();
}

void DataControls::on_recomputed() {
  WindowState& s = window_.state();
  // The inputs of this picture are kept so add_point and on_hover read positions against what is
  // on screen.
  drawn_ = s.inputs;
  // Cleared first so an empty or refused overlay leaves no marks from the last picture for
  // on_hover to find.
  placed_.clear();
  // A copy, so the added points never enter overlay_; they go last, the index on_hover uses to
  // tell them from files.
  DataOverlay overlay = overlay_;
  overlay.pole_figure = s.data.pole_figure;
  if (!s.data.points.empty()) overlay.files.push_back(added_points_data(s.data.points, ""));
  if (overlay.empty()) return;
  if (auto problem = overlay_problem(overlay, drawn_.cell)) {
    window_.show_problem(*problem);
    return;
  }
  for (const PlotData& file : overlay.files) {
    // Orientations are drawn only as a pole figure; without a form one message names the first
    // such file and stops.
    if (file.kind == DataKind::orientations && !overlay.pole_figure) {
      const QString name = file_name(file.source);
      window_.show_message([name] {
        return tr("%1: 方位は極点図として描きます。面 {h k l} を入れてください").arg(name);
      });
      break;
    }
  }
  // One list of placed marks per file, in the overlay's order.
  placed_ = place_overlay(overlay, drawn_, s.last->frame);
  const Target display{window_.canvas_list(), display_placement(drawn_.map_diameter),
                       Device::canvas};
  draw_data(display, overlay, placed_, drawn_);
}

void DataControls::on_hover(double x_twips, double y_twips) {
  QString found;
  // The reach is kept in pixels and turned into twips: at 0.05 pixels per twip, 8 pixels are 160
  // twips.
  const double reach = kReachPixels / window_.canvas().pixels_per_twip();
  // Starting at the reach means only marks within it count, and a later mark at the same distance
  // wins.
  double nearest = reach;
  const Placement display = display_placement(drawn_.map_diameter);
  const SessionData& data = window_.held_state().data;
  for (std::size_t f = 0; f < placed_.size(); ++f) {
    // Files past overlay_'s count are the added points joined by on_recomputed.
    const bool points = f >= overlay_.files.size();
    for (const PlottedPoint& p : placed_[f]) {
      const double d =
          std::hypot(座標変換x(display, p.p.x) - x_twips, 座標変換y(display, p.p.y) - y_twips);
      if (d > nearest) continue;
      nearest = d;
      if (points) {
        // A row beyond the state's points is skipped rather than read.
        if (p.row >= data.points.size()) continue;
        found = tr("加えた点 %1").arg(text(data.points[p.row].label));
        continue;
      }
      const PlotData& file = overlay_.files[f];
      const DataRow& row = file.rows[p.row];
      QStringList fields;
      for (const std::string& field : row.fields) fields << text(field);
      found = tr("%1 %2 行目: %3").arg(file_name(file.source)).arg(row.line).arg(fields.join(", "));
      // For orientations the mark also names the member of the form it shows.
      if (file.kind == DataKind::orientations) {
        found +=
            QString("  {%1 %2 %3}").arg(number(p.member.x), number(p.member.y), number(p.member.z));
      }
    }
  }
  // The tooltip is touched only when the text changes, not at every move.
  if (found == hover_) return;
  hover_ = found;
  if (found.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(QCursor::pos(), found, &window_.canvas());
  }
}

QString DataControls::dropped_csv(const QMimeData* data) {
  // Only a drag of exactly one URL is considered.
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl& url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  // The suffix is matched case-insensitively, so DATA.CSV is taken too.
  return path.endsWith(".csv", Qt::CaseInsensitive) ? path : QString();
}

bool DataControls::eventFilter(QObject*, QEvent* event) {
  const auto type = event->type();
  // Events other than drags and drops pass on untouched.
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  const QString path = dropped_csv(drop->mimeData());
  // A drag that is not a single local CSV file returns false, so the event goes on to the window's
  // other handlers.
  if (path.isEmpty()) return false;
  // Accepting on enter and move lets the drop arrive; the file is plotted only on the drop itself.
  drop->acceptProposedAction();
  if (type == QEvent::Drop) plot_file(path);
  return true;
}

}  // namespace kyrenite
