/*
 * The 印刷 button and a window action with the standard Print shortcut both run one handler. It sets
 * up a high-resolution printer, falls back to a PDF file in the home folder when no printer is
 * installed, and runs the print dialog. Once the dialog is accepted, print_page_on composes the
 * page from the window state. It reuses the marks of the last computation, unless page_recomputed
 * finds that the inputs differ from those drawn; then it checks and recomputes them first. The
 * handler then reports a failure, warns that the page was recomputed, or clears the message.
 */
#include "app/print_action.h"

#include <QAction>
#include <QDir>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "app/picture_currency.h"
#include "app/stereogram_form.h"
#include "app/window_action.h"
#include "app/window_language.h"
#include "crystal/crystal_note.h"
#include "geometry/input_check.h"
#include "model/constants.h"
#include "render/page_painting.h"
#include "render/qt_text_metrics.h"
#include "scene/pipeline.h"
#include "scene/print_page.h"

namespace kyrenite {
namespace {

constexpr int kPrinterDpi = 600;

}  // namespace

// False whenever nothing has been computed, so a window with no computation prints with the last
// tables, or empty tables when there is no last result.
bool page_recomputed(const WindowState& s) {
  return s.computed() && !drawn_alike(s.drawn, s.inputs);
}

std::optional<QString> print_page_on(const WindowState& s, QPrinter& printer) {
  // The header states the values in force; when the picture was drawn from others, the marks
  // are computed again from these, so that the page never disagrees with itself.
  Tables tables = s.last ? s.last->tables : Tables{};
  if (page_recomputed(s)) {
    // Inputs that fail the check end the job before anything is painted, and their message becomes
    // the failure.
    if (const auto problem = check_inputs(s.inputs)) return message_of(*problem);
    tables = recompute(s.inputs).tables;
  }
  const QSizeF area = printable_area(printer);
  const QtTextMetrics metrics;
  // The page is laid out in the printer's printable area, which reflects the resolution set before
  // the dialog.
  DisplayList page(area.width(), area.height(), metrics);
  // The second crystal's drawing goes to the page only when a last result exists; otherwise null
  // is passed.
  print_projection(s.inputs, tables, s.net, s.printer, page,
                   crystal_notes(s.crystal, s.inputs.space_group, current_language()),
                   current_language(), s.last ? &s.last->second : nullptr);
  // A true result from paint_page is treated as a failed job.
  if (paint_page(page, printer)) {
    return PrintAction::tr(
        "印刷できませんでした。プリンターまたは出力先のファイルを確かめてください");
  }
  return std::nullopt;
}

PrintAction::PrintAction(StereogramForm& window) : QObject(&window), window_(window) {
  connect(window.ui().印刷, &QPushButton::clicked, this, [this] { on_click(); });
  auto* action =
      add_window_action(window, "print_action", QKeySequence::Print, [] { return tr("印刷…"); });
  connect(action, &QAction::triggered, this, [this] { on_click(); });
}

void PrintAction::on_click() {
  // HighResolution is asked for first; the fixed resolution then overrides whatever it chose.
  QPrinter printer(QPrinter::HighResolution);
  printer.setResolution(kPrinterDpi);
  // Without a printer the dialog can still print to a PDF file.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    window_.show_message(
        [] { return tr("プリンターが見つかりません。PDF ファイルへの印刷を選べます"); });
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::home().filePath("kyrenite.pdf"));
  }
  QPrintDialog dialog(&printer, &window_);
  // Cancelling the dialog prints nothing and leaves the window's message as it was.
  if (dialog.exec() != QDialog::Accepted) return;
  const WindowState& s = window_.state();
  // print_page_on takes the state as const, so page_recomputed gives the same answer here as it
  // did while printing.
  if (const auto failure = print_page_on(s, printer)) {
    window_.show_message(*failure);
  } else if (page_recomputed(s)) {
    window_.show_message([] {
      return tr(
          "印刷したページは入力欄の値で計算し直したものです。画面の図はまだ描き直していません");
    });
  } else {
    window_.clear_message();
  }
}

}  // namespace kyrenite
