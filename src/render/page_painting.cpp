#include "render/page_painting.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "model/constants.h"
#include "render/replay.h"

namespace kyrenite {

QSizeF printable_area(QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    // In inches: the layout would round the margin to whole points.
    const double inches = kPageMargin / kTwipsPerInch;
    printer.setPageMargins(QMarginsF(inches, inches, inches, inches), QPageLayout::Inch);
  }
  printer.setFullPage(false);
  return printer.pageLayout().paintRectPixels(static_cast<int>(kTwipsPerInch)).size();
}

std::optional<std::string> paint_page(const DisplayList& page, QPagedPaintDevice& device) {
  // The page is laid out from the printable area's corner, where the painter starts while the
  // device keeps its margins.
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->setFullPage(false);
  QPainter painter;
  if (!painter.begin(&device)) return std::string("the printer did not accept the page");
  replay(page, painter, device.logicalDpiX() / kTwipsPerInch);
  if (!painter.end()) return std::string("the page could not be finished");
  return std::nullopt;
}

}  // namespace kyrenite
