#pragma once

#include <optional>
#include <string>

#include "model/display_list.h"

namespace kyrenite {

enum class PictureFormat { svg, png, pdf, json };

// Why a picture could not be written; empty when it was.
using WriteError = std::optional<std::string>;

inline constexpr double kScreenDpi = 96;

// The format a file name asks for by its extension (any letter case).
std::optional<PictureFormat> picture_format(const std::string& path);

// Each writer writes a temporary file beside the target and renames it only when complete, so a
// failed write leaves nothing behind. Text needs a QGuiApplication. SVG and PDF carry `about`
// (the conventions line) in their metadata.
WriteError write_picture(const DisplayList& list, const std::string& path, PictureFormat format,
                         double dpi = kScreenDpi, const std::string& about = {});
WriteError write_png(const DisplayList& list, const std::string& path, double dpi);
WriteError write_svg(const DisplayList& list, const std::string& path,
                     const std::string& about = {});
WriteError write_pdf(const DisplayList& list, const std::string& path,
                     const std::string& about = {});
WriteError write_json(const DisplayList& list, const std::string& path);

// Any text, with the same all-or-nothing guarantee.
WriteError write_text_file(const std::string& path, const std::string& text);

// {"width":W,"height":H,"items":[...]} in twips, every number in full precision.
std::string display_list_json(const DisplayList& list);

}  // namespace kyrenite
