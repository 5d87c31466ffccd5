#pragma once

#include <QFont>
#include <QSize>
#include <QSizeF>
#include <QString>

class QTextLayout;
class QWidget;

namespace kyrenite {

// Captions are shrunk no further than this: below it they are no longer read at a glance.
inline constexpr double kCaptionFloorPoints = 6;

// The caption a control shows: a label's or button's text, a frame's title; empty for others.
QString caption_of(const QWidget& control);

// The room a control gives its caption, in pixels: the text area of a label, button, option
// button or frame title, less what a later sibling lying over it covers.
QSize caption_room(const QWidget& control);

// How many lines the caption may take: buttons wrap their caption, everything else keeps it on
// one line.
int caption_lines(const QWidget& control, const QFont& font);

// Lays a caption out in lines of `width`, each centred, broken (when `wrap`) between words where
// it can and anywhere in a word too long for a line; returns the widest line and the height.
QSizeF lay_out_caption(QTextLayout& layout, double width, bool wrap);

// Whether `text` in `font` fits `room` within `lines` lines, broken at word boundaries or, for a
// word too long, anywhere.
bool text_fits(const QString& text, const QFont& font, QSize room, int lines);

// Gives the control the largest font, from its own size down to the floor by half points, in
// which its caption fits. An option button too small for any caption beside its indicator is
// left alone: its caption was never meant to be seen.
void fit_caption(QWidget& control);

// The point size a control's caption was laid out in, before any fitting shrank it.
double laid_out_points(const QWidget& control);

// Fits the caption of every control under `window`.
void fit_captions(QWidget& window);

}  // namespace kyrenite
