// Every picture format made from a recompute, with one text of arbitrary bytes (a crystal file's
// name reaches the picture so): each must come out whole and readable by a reader of its format.
#include <QByteArray>
#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "geometry/input_check.h"
#include "model/display_list.h"
#include "recompute_input.h"
#include "render/headless_application.h"
#include "render/picture_writers.h"
#include "scene/pipeline.h"

namespace {

using kyrenite::EncodedPicture;
using kyrenite::PictureFormat;

bool ends_with(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool well_formed_xml(const std::string& bytes) {
  QXmlStreamReader reader(QByteArray::fromStdString(bytes));
  while (!reader.atEnd()) reader.readNext();
  return !reader.hasError();
}

// Whether the bytes are a readable file of the format.
bool readable(const std::string& bytes, PictureFormat format) {
  switch (format) {
    case PictureFormat::svg:
      return well_formed_xml(bytes);
    case PictureFormat::png:
      return !QImage::fromData(QByteArray::fromStdString(bytes), "PNG").isNull();
    case PictureFormat::pdf:
      return bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF") != std::string::npos;
    case PictureFormat::json:
      return nlohmann::json::accept(bytes);
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kyrenite;
  static char program[] = "picture_writers_fuzz";
  static HeadlessApplication application(program);
  fuzz::FuzzInput in(data, size);
  fuzz::Recompute r = fuzz::read_recompute(in);
  // The writers do the same for any number of marks; small pictures keep the runs many.
  r.inputs.range = std::min(r.inputs.range, 6.0);
  r.inputs.diameter = std::min(r.inputs.diameter, 6.0);
  if (check_inputs(r.inputs)) return 0;
  DisplayList canvas(kCanvasWidth, kCanvasHeight);
  calc_and_draw(r.inputs, r.net, r.limit_r, canvas);

  const auto format = static_cast<PictureFormat>(in.integer(0, 3));
  // Low resolutions keep a raster small enough for many runs a second.
  const double dpi = in.number(2, 24);
  const double x = in.number(0, kCanvasWidth);
  const double y = in.number(0, kCanvasHeight);
  const std::string text = in.rest().substr(0, 200);
  canvas.CurrentX = x;
  canvas.CurrentY = y;
  canvas.Print({text});
  const EncodedPicture picture = encode_picture(canvas, format, dpi, text);
  if (picture.problem) {
    // Refusing is allowed (an unusable resolution), saying nothing is not.
    if (picture.problem->empty()) std::abort();
    return 0;
  }
  if (!readable(picture.bytes, format)) std::abort();
  if (format == PictureFormat::svg && !ends_with(picture.bytes, "</svg>\n")) std::abort();
  return 0;
}
