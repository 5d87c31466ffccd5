#include "render/picture_writers.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "model/constants.h"
#include "render/page_painting.h"
#include "render/pixel_size.h"
#include "render/replay.h"
#include "render/svg_document.h"

namespace kyrenite {
namespace {

constexpr double kMillimetresPerInch = 25.4;

std::string file_error(const QSaveFile& file) {
  return "cannot write " + file.fileName().toStdString() + ": " + file.errorString().toStdString();
}

// Opens a temporary file beside `path`, lets `fill` write it and renames it over `path` only when
// `fill` succeeded; QSaveFile removes the temporary file otherwise.
WriteError save_atomically(const std::string& path,
                           const std::function<WriteError(QSaveFile&)>& fill) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) return file_error(file);
  if (WriteError error = fill(file)) {
    file.cancelWriting();
    return error;
  }
  if (!file.commit()) return file_error(file);
  return std::nullopt;
}

}  // namespace

std::optional<PictureFormat> picture_format(const std::string& path) {
  const auto dot = path.find_last_of('.');
  const auto slash = path.find_last_of('/');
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

WriteError write_picture(const DisplayList& list, const std::string& path, PictureFormat format,
                         double dpi, const std::string& about) {
  switch (format) {
    case PictureFormat::svg:
      return write_svg(list, path, about);
    case PictureFormat::png:
      return write_png(list, path, dpi);
    case PictureFormat::pdf:
      return write_pdf(list, path, about);
    case PictureFormat::json:
      return write_json(list, path);
  }
  return std::string("unknown picture format");
}

WriteError write_png(const DisplayList& list, const std::string& path, double dpi) {
  QImage image(pixel_size(list, dpi), QImage::Format_RGB32);
  if (image.isNull()) return std::string("the picture is too large for memory");
  image.fill(Qt::white);
  const int dots_per_metre = static_cast<int>(std::lround(dpi / kMillimetresPerInch * 1000));
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  {
    QPainter painter(&image);
    replay(list, painter, dpi / kTwipsPerInch);
  }
  return save_atomically(path, [&image](QSaveFile& file) -> WriteError {
    if (!image.save(&file, "PNG")) return "cannot encode " + file.fileName().toStdString();
    return std::nullopt;
  });
}

WriteError write_svg(const DisplayList& list, const std::string& path, const std::string& about) {
  std::string document;
  if (WriteError error = svg_document(list, about, document)) return *error + " for " + path;
  return write_text_file(path, document);
}

WriteError write_pdf(const DisplayList& list, const std::string& path, const std::string& about) {
  return save_atomically(path, [&list, &about](QSaveFile& file) -> WriteError {
    QPdfWriter writer(&file);
    writer.setResolution(static_cast<int>(kPdfDpi));
    writer.setCreator(QStringLiteral("Kyrenite"));
    writer.setTitle(about.empty() ? QStringLiteral("Kyrenite")
                                  : QStringLiteral("Kyrenite: ") + QString::fromStdString(about));
    const QSizeF millimetres(list.width() / kTwipsPerInch * kMillimetresPerInch,
                             list.height() / kTwipsPerInch * kMillimetresPerInch);
    writer.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
    return paint_page(list, writer);
  });
}

WriteError write_json(const DisplayList& list, const std::string& path) {
  return write_text_file(path, display_list_json(list));
}

WriteError write_text_file(const std::string& path, const std::string& text) {
  return save_atomically(path, [&text](QSaveFile& file) -> WriteError {
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) return file_error(file);
    return std::nullopt;
  });
}

}  // namespace kyrenite
