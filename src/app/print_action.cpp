#include "app/print_action.h"

#include <QDir>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "app/form1stereo.h"
#include "projection/print_page.h"
#include "render/page_painting.h"
#include "render/qt_text_metrics.h"

namespace kyrenite {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr int kPrinterDpi = 600;

}  // namespace

std::optional<QString> print_page_on(State& s, const Devices& devices, QPrinter& printer) {
  const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
  const QtTextMetrics metrics;
  DisplayList page(paper.width() * kTwipsPerPoint, paper.height() * kTwipsPerPoint, metrics);
  Devices to_page = devices;
  to_page.printer = &page;
  print_projection(s, to_page);
  s.out_mode = "ds";
  if (paint_page(page, printer)) {
    return QStringLiteral("印刷できませんでした。プリンターまたは出力先のファイルを確かめてください");
  }
  return std::nullopt;
}

PrintAction::PrintAction(Form1Stereo& window) : QObject(&window), window_(window) {
  connect(window.control<QPushButton>("印刷"), &QPushButton::clicked, this, [this] { on_click(); });
}

void PrintAction::on_click() {
  window_.state().out_mode = "ds";
  QPrinter printer(QPrinter::HighResolution);
  printer.setResolution(kPrinterDpi);
  // Without a printer the dialog can still print to a PDF file.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    window_.show_message("プリンターが見つかりません。PDF ファイルへの印刷を選べます");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::home().filePath("kyrenite.pdf"));
  }
  QPrintDialog dialog(&printer, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  if (const auto failure = print_page_on(window_.state(), window_.devices(), printer)) {
    window_.show_message(*failure);
  } else {
    window_.clear_message();
  }
}

}  // namespace kyrenite
