/*
 * shown_table_csv turns the last computed tables and the current inputs into CSV. TableExport adds
 * two window actions, save to file and copy to clipboard. Both go through table_or_say_why, which
 * shows a message and yields nothing before the first picture. On success, either action clears
 * any earlier message.
 */
#include "app/table_export.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>

#include "app/stereogram_form.h"
#include "app/window_action.h"
#include "app/window_state.h"
#include "files/file_output.h"
#include "geometry/electron_wavelength.h"
#include "render/table_csv.h"

namespace kyrenite {

std::optional<std::string> shown_table_csv(const WindowState& state) {
  // last is empty until a picture has been computed.
  if (!state.last) return std::nullopt;
  const ProjectionInputs& inputs = state.inputs;
  const bool axes = inputs.shown == ShownKind::axes;
  // Only the upper hemisphere is drawn by default; with another choice each row says which.
  const bool hemisphere = inputs.hemisphere != Hemisphere::upper;
  // Bragg data is only for pole tables with the Kikuchi overlay on; otherwise the wavelength
  // passed is 0.
  const bool bragg = inputs.overlays.kikuchi.on && !axes;
  const double wavelength = bragg ? electron_wavelength(inputs.overlays.kikuchi.kilovolts) : 0;
  // The second crystal's tables are passed only when a second crystal is set in the inputs.
  return table_csv(state.last->tables, axes, hemisphere, inputs.structure_factors.get(), wavelength,
                   inputs.second ? &state.last->second : nullptr);
}

TableExport::TableExport(StereogramForm& window) : QObject(&window), window_(window) {
  auto* save = add_window_action(window, "export_table_action", QKeySequence(),
                                 [] { return tr("表を書き出す…"); });
  connect(save, &QAction::triggered, this, [this] { on_export(); });
  auto* copy =
      add_window_action(window, "copy_table_action", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                        [] { return tr("表をコピー"); });
  connect(copy, &QAction::triggered, this, [this] { on_copy(); });
}

std::optional<std::string> TableExport::table_or_say_why() {
  auto csv = shown_table_csv(window_.held_state());
  if (!csv)
    window_.show_message([] { return tr("表はまだありません。先に「計算」で描いてください"); });
  return csv;
}

void TableExport::on_export() {
  const auto csv = table_or_say_why();
  if (!csv) return;
  const QString path =
      QFileDialog::getSaveFileName(&window_, tr("表を書き出す"), "kyrenite.csv", "CSV (*.csv)");
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  // The path goes out in the system's file-name encoding, and the error text is read back as local
  // 8-bit.
  if (const auto error = write_file(QFile::encodeName(path).toStdString(), *csv)) {
    window_.show_message(tr("表を書き出せませんでした: %1").arg(QString::fromLocal8Bit(*error)));
  } else {
    window_.clear_message();
  }
}

void TableExport::on_copy() {
  const auto csv = table_or_say_why();
  if (!csv) return;
  QGuiApplication::clipboard()->setText(QString::fromStdString(*csv));
  window_.clear_message();
}

}  // namespace kyrenite
