#pragma once

#include <string>

#include "model/display_list.h"
#include "render/picture_writers.h"

namespace kyrenite {

// The picture as an SVG document at screen resolution, `about` as its description. Each run of
// items of one role is a group whose class is the role ("net", "pole", "label", ...), so that a
// style sheet can tell the layers apart; within it, every element is what QSvgGenerator draws for
// those items.
WriteError svg_document(const DisplayList& list, const std::string& about, std::string& out);

}  // namespace kyrenite
