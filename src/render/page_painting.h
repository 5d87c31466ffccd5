#pragma once

#include <QPagedPaintDevice>
#include <optional>
#include <string>

#include "model/display_list.h"

namespace kyrenite {

inline constexpr double kPdfDpi = 600;

// Replays a page recorded in twips from the paper's top-left corner onto a printer or PDF writer
// at the device's own resolution (line widths are pixels of that device). Returns why it failed.
std::optional<std::string> paint_page(const DisplayList& page, QPagedPaintDevice& device);

}  // namespace kyrenite
