/*
 * Saves the picture on screen to an SVG, PNG or PDF file and reports failures as a window message.
 * ExportAction adds a window action on the standard Save key, asks for a file name in a dialog and
 * supplies an extension from the chosen filter when the name has none. It then hands the canvas
 * list and the drawn inputs to save_canvas_picture. That function picks the format from the file
 * name, copies the canvas into a taller list with a caption, and writes it with the conventions
 * line. It returns either the message to show or nothing, and the window message is set or cleared
 * to match.
 */
#include "app/export_action.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "app/stereogram_form.h"
#include "app/window_action.h"
#include "app/window_language.h"
#include "render/picture_writers.h"
#include "render/qt_text_metrics.h"
#include "scene/conventions.h"

namespace kyrenite {
namespace {

// Passed to write_picture for every format; the dialog title and the PNG filter both promise 300
// dpi, so they must change together with this.
constexpr double kPngDpi = 300;

// The extension the chosen filter asks for, when the name typed has none.
QString with_extension(const QString& path, const QString& filter) {
  // A typed suffix always wins over the filter, so "plot.pdf" saved under the PNG filter stays a
  // PDF, while "plot" under "PNG, 300 dpi (*.png)" becomes "plot.png"; an empty or unknown filter
  // gives ".svg".
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  if (filter.startsWith("PNG")) return path + ".png";
  if (filter.startsWith("PDF")) return path + ".pdf";
  return path + ".svg";
}

}  // namespace

std::optional<QString> save_canvas_picture(const DisplayList& canvas,
                                           const ProjectionInputs& inputs, const QString& path) {
  // The name in the local 8-bit encoding is what the format is judged from and what the file is
  // written under; writer errors are decoded back with fromLocal8Bit below.
  const std::string file = QFile::encodeName(path).toStdString();
  const auto format = picture_format(file);
  // A json format may be recognised from the name, but it is refused here before anything is
  // drawn.
  if (!format || *format == PictureFormat::json) {
    return ExportAction::tr("保存できるのは SVG、PNG、PDF のファイルです（.svg .png .pdf）");
  }
  const QtTextMetrics metrics;
  // The copy is taller than the canvas by kCaptionBand, which leaves room for the caption added by
  // caption_canvas without shrinking the picture.
  DisplayList picture(canvas.width(), canvas.height() + kCaptionBand, metrics);
  caption_canvas(canvas, inputs, picture, current_language());
  if (const auto error = write_picture(picture, file, *format, kPngDpi,
                                       conventions_line(inputs, current_language()))) {
    // write_picture reports failure by returning an error text; its absence means the file was
    // written.
    return ExportAction::tr("図を保存できませんでした: %1").arg(QString::fromLocal8Bit(*error));
  }
  return std::nullopt;
}

// The object is parented to the window, so Qt deletes it with the window; the action carries the
// standard Save shortcut.
ExportAction::ExportAction(StereogramForm& window) : QObject(&window), window_(window) {
  auto* action = add_window_action(window, "save_picture_action", QKeySequence::Save,
                                   [] { return tr("図を保存…"); });
  connect(action, &QAction::triggered, this, [this] { on_save(); });
}

void ExportAction::on_save() {
  // The dialog fills this with the filter the user left selected, and with_extension reads it.
  QString filter;
  const QString path =
      QFileDialog::getSaveFileName(&window_, tr("図を保存（PNG は 300 dpi）"), "kyrenite.svg",
                                   "SVG (*.svg);;PNG, 300 dpi (*.png);;PDF (*.pdf)", &filter);
  // An empty path means the dialog was cancelled, and any message already shown is left as it is.
  if (path.isEmpty()) return;
  // The picture on screen, described by the values it was drawn from, typed ones aside.
  if (const auto failure = save_canvas_picture(window_.canvas_list(), window_.held_state().drawn,
                                               with_extension(path, filter))) {
    window_.show_message(*failure);
  } else {
    // A successful save clears the message line, so an error left from an earlier attempt does not
    // stay on screen.
    window_.clear_message();
  }
}

}  // namespace kyrenite
