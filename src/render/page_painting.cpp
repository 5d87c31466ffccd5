#include "render/page_painting.h"

#include <QMarginsF>
#include <QPainter>
#include <QPrinter>

#include "model/constants.h"
#include "render/replay.h"

namespace kyrenite {
namespace {
}

std::optional<std::string> paint_page(const DisplayList& page, QPagedPaintDevice& device) {
  // The page is laid out from the paper's corner, not from the printable area's.
  if (auto* printer = dynamic_cast<QPrinter*>(&device)) {
    printer->setFullPage(true);
  } else {
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
  }
  QPainter painter;
  if (!painter.begin(&device)) return std::string("the printer did not accept the page");
  replay(page, painter, device.logicalDpiX() / kTwipsPerInch);
  if (!painter.end()) return std::string("the page could not be finished");
  return std::nullopt;
}

}  // namespace kyrenite
