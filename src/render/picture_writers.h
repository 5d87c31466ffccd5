#pragma once

#include <optional>
#include <string>

#include "files/file_output.h"
#include "model/display_list.h"

namespace kyrenite {

enum class PictureFormat { svg, png, pdf, json };

inline constexpr double kScreenDpi = 96;

// The format a file name asks for by its extension (any letter case).
std::optional<PictureFormat> picture_format(const std::string& path);

// A picture made in memory, to be written through write_files with whatever goes with it.
struct EncodedPicture {
  std::string bytes;
  std::optional<std::string> problem;  // why it could not be made
};

// The picture in `format`, made in memory so that an encoder never writes (or complains) on its
// own. Text needs a QGuiApplication. SVG and PDF carry `about` (the conventions line) in their
// metadata.
EncodedPicture encode_picture(const DisplayList& list, PictureFormat format,
                              double dpi = kScreenDpi, const std::string& about = {});

// A printed page laid out on its printable area: a PDF puts it on paper with the standard margin
// round it, the other formats show the printable area alone.
EncodedPicture encode_page(const DisplayList& page, PictureFormat format, double dpi = kScreenDpi,
                           const std::string& about = {});

// Encodes the picture and writes it with write_file's guarantees.
WriteError write_picture(const DisplayList& list, const std::string& path, PictureFormat format,
                         double dpi = kScreenDpi, const std::string& about = {});

// {"width":W,"height":H,"items":[...]} in twips, every number in full precision.
std::string display_list_json(const DisplayList& list);

}  // namespace kyrenite
