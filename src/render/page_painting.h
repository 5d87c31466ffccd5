#pragma once

#include <QPagedPaintDevice>
#include <QPrinter>
#include <QSizeF>
#include <optional>
#include <string>

#include "model/display_list.h"

namespace kyrenite {

inline constexpr double kPdfDpi = 600;

// The printable area of the printer's paper in twips; printing to a file keeps the standard
// margin, as a printer would.
QSizeF printable_area(QPrinter& printer);

// Replays a page recorded in twips from its printable area's top-left corner onto a printer or PDF
// writer at the device's own resolution (line widths are pixels of that device). Returns why it
// failed.
std::optional<std::string> paint_page(const DisplayList& page, QPagedPaintDevice& device);

}  // namespace kyrenite
