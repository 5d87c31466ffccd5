#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>
#include <vector>

#include "model/display_list.h"

namespace kyrenite {

// Small circles (the pole and axis marks) painted once into little images and copied into place.
// A picture holds thousands of marks of one size, and copying a few dozen pixels costs far less
// than filling an antialiased ellipse. The image is painted at the mark's position within its
// pixel, to a quarter of a pixel, so the copy looks as the circle drawn directly would.
class MarkSprites {
 public:
  // Whether the painter can take copied marks: pixels, with no scaling or turning.
  static bool suits(const QPainter& painter);

  // Draws the circle item at `radius` device pixels with `pen`; false, with nothing drawn, for a
  // circle too large to copy.
  bool draw(QPainter& painter, const DisplayItem& item, double radius, const QPen& pen,
            double pixels_per_twip);

 private:
  struct Sprite {
    int color, width, style, phase_x, phase_y;
    bool filled;
    double radius;  // pixels
    QImage image;
    int offset;  // from the circle's pixel to the image's corner
  };
  const Sprite& sprite(const DisplayItem& item, const QPen& pen, double radius, int phase_x,
                       int phase_y);

  std::vector<Sprite> sprites_;
  std::size_t last_ = 0;
};

}  // namespace kyrenite
