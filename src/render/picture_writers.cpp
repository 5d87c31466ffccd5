/*
 * Turns a display list into file bytes in memory, choosing the encoder by format: PNG through a
 * raster replay, SVG through svg_document, PDF through paint_page on a QPdfWriter, and JSON
 * through display_list_json. Each encoder returns an EncodedPicture holding either the bytes or a
 * reason, so write_picture reports a failure before write_file is called. encode_page differs from
 * encode_picture only for PDF, where it adds the standard page margin round the page.
 */
#include "render/picture_writers.h"

#include <QBuffer>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cctype>
#include <cmath>

#include "model/constants.h"
#include "model/shortened_text.h"
#include "render/page_painting.h"
#include "render/pixel_size.h"
#include "render/replay.h"
#include "render/svg_document.h"

namespace kyrenite {
namespace {

constexpr double kMillimetresPerInch = 25.4;

EncodedPicture made(const QBuffer& buffer) { return {buffer.data().toStdString(), std::nullopt}; }

EncodedPicture failed(const std::string& why) { return {{}, why}; }

EncodedPicture encode_png(const DisplayList& list, double dpi) {
  QImage image(pixel_size(list, dpi), QImage::Format_RGB32);
  if (image.isNull()) return failed("the picture is too large for memory");
  image.fill(Qt::white);
  // Dots per metre is dpi / 25.4 * 1000, rounded: at 96 dpi, 96 / 25.4 * 1000 is about 3779.5,
  // stored as 3780, so a viewer reads back the resolution.
  const int dots_per_metre = static_cast<int>(std::lround(dpi / kMillimetresPerInch * 1000));
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  {
    // The block ends the painter before the image is saved, so every replayed item is in the
    // pixels that get encoded.
    QPainter painter(&image);
    replay(list, painter, dpi / kTwipsPerInch);
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return failed("the PNG encoder failed");
  return made(buffer);
}

EncodedPicture encode_svg(const DisplayList& list, const std::string& about) {
  std::string document;
  if (WriteError error = svg_document(list, about, document)) return failed(*error);
  return {std::move(document), std::nullopt};
}

EncodedPicture encode_pdf(const DisplayList& list, const std::string& about, double margin = 0) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer lives in its own block so that it is gone before the buffer's bytes are read.
    QPdfWriter writer(&buffer);
    writer.setResolution(static_cast<int>(kPdfDpi));
    writer.setCreator(QStringLiteral("Kyrenite"));
    writer.setTitle(about.empty() ? QStringLiteral("Kyrenite")
                                  : QStringLiteral("Kyrenite: ") +
                                        QString::fromStdString(printable_bytes(about)));
    // The page is the list's size plus a margin on each side; a 1440 by 720 twip list with no
    // margin makes a 25.4 by 12.7 mm page.
    const QSizeF millimetres((list.width() + 2 * margin) / kTwipsPerInch * kMillimetresPerInch,
                             (list.height() + 2 * margin) / kTwipsPerInch * kMillimetresPerInch);
    writer.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
    const double inches = margin / kTwipsPerInch;
    writer.setPageMargins(QMarginsF(inches, inches, inches, inches), QPageLayout::Inch);
    if (auto problem = paint_page(list, writer)) return failed(*problem);
  }
  return made(buffer);
}

}  // namespace

std::optional<PictureFormat> picture_format(const std::string& path) {
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of('/');
  // A dot before the last slash belongs to a directory name, so "out.d/picture" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "svg") return PictureFormat::svg;
  if (extension == "png") return PictureFormat::png;
  if (extension == "pdf") return PictureFormat::pdf;
  if (extension == "json") return PictureFormat::json;
  return std::nullopt;
}

EncodedPicture encode_picture(const DisplayList& list, PictureFormat format, double dpi,
                              const std::string& about) {
  switch (format) {
    case PictureFormat::svg:
      return encode_svg(list, about);
    case PictureFormat::png:
      return encode_png(list, dpi);
    case PictureFormat::pdf:
      return encode_pdf(list, about);
    case PictureFormat::json:
      return {display_list_json(list), std::nullopt};
  }
  // Reached only by a format value that matches none of the four cases.
  return failed("unknown picture format");
}

EncodedPicture encode_page(const DisplayList& page, PictureFormat format, double dpi,
                           const std::string& about) {
  if (format == PictureFormat::pdf) return encode_pdf(page, about, kPageMargin);
  return encode_picture(page, format, dpi, about);
}

WriteError write_picture(const DisplayList& list, const std::string& path, PictureFormat format,
                         double dpi, const std::string& about) {
  const EncodedPicture picture = encode_picture(list, format, dpi, about);
  if (picture.problem) return "cannot write " + path + ": " + *picture.problem;
  return write_file(path, picture.bytes);
}

}  // namespace kyrenite
