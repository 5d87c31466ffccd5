/*
 * Shrinks the font of a window's labels, buttons, option buttons, check boxes and frames until
 * each caption fits the room the control gives it. fit_captions walks every descendant through
 * fit_caption, which reads the caption with caption_of and measures its room with caption_room. It
 * then steps the point size down by kStep for as long as text_fits, through lay_out_caption,
 * rejects it. The size first laid out is stored as a widget property the first time fitting
 * changes a font, so each later fit starts again from that size and a caption can grow back when
 * its room widens.
 */
#include "app/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QVariant>
#include <algorithm>

namespace kyrenite {
namespace {

// Property holding the point size from before any fitting; it is written at most once, by
// fit_caption, and read by laid_out_points.
constexpr const char* kOwnSize = "kyrenite_caption_points";
constexpr double kStep = 0.5;
// What a frame's border and the inset of its title take from its width, each side.
constexpr int kTitleInset = 8;
// What the button's bevel takes, as the button paints its caption.
constexpr int kButtonInsetX = 2;
constexpr int kButtonInsetY = 1;

// Option buttons and check boxes: the room right of the indicator.
bool has_indicator(const QWidget& control) {
  return qobject_cast<const QRadioButton*>(&control) || qobject_cast<const QCheckBox*>(&control);
}

QRect option_text_area(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  // The style's contents rectangle already leaves out the indicator and its spacing, so its left
  // edge is where the caption starts.
  const auto contents = qobject_cast<const QCheckBox*>(&button) ? QStyle::SE_CheckBoxContents
                                                                 : QStyle::SE_RadioButtonContents;
  return button.style()->subElementRect(contents, &option, &button);
}

// Later siblings are drawn over a control; where one starts inside it on the caption's first
// line, the control's room ends.
int uncovered_right(const QWidget& control, int right) {
  const QWidget* parent = control.parentWidget();
  if (!parent) return right;
  // A point half a text line down the control, in the parent's coordinates, where the siblings'
  // geometries are compared; the min keeps it inside a control shorter than one line.
  const int line_y = control.y() + std::min(control.height(), control.fontMetrics().height()) / 2;
  const QObjectList& siblings = parent->children();
  const auto self = siblings.indexOf(const_cast<QWidget*>(&control));
  // Only siblings after the control in the parent's child order are checked, as those are the ones
  // painted above it.
  for (auto i = self + 1; i < siblings.size(); ++i) {
    const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
    if (!sibling || !sibling->geometry().intersects(control.geometry())) continue;
    if (line_y < sibling->y() || line_y > sibling->geometry().bottom()) continue;
    // left is where the sibling starts, in the control's own coordinates, the same as right. E.g.
    // a control at x 100 and a sibling at x 160 with right 120 gives left 60, so the room ends at
    // 60. A sibling starting at or before the control's left edge does not shorten it.
    const int left = sibling->x() - control.x();
    if (left > 0 && left < right) right = left;
  }
  return right;
}

}  // namespace

QString caption_of(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
  return {};
}

QSize caption_room(const QWidget& control) {
  if (has_indicator(control)) {
    const QRect area = option_text_area(*qobject_cast<const QAbstractButton*>(&control));
    // The width runs from the text area's left edge to the first covering sibling, or else to the
    // area's own right edge.
    return {uncovered_right(control, area.right() + 1) - area.left(), area.height()};
  }
  if (qobject_cast<const QPushButton*>(&control)) {
    return control.rect()
        .adjusted(kButtonInsetX, kButtonInsetY, -kButtonInsetX, -kButtonInsetY)
        .size();
  }
  if (qobject_cast<const QGroupBox*>(&control)) {
    // The title keeps the full height; only kTitleInset on each side is taken from the width.
    return {control.width() - 2 * kTitleInset, control.height()};
  }
  const QRect area = control.contentsRect();
  return {uncovered_right(control, area.right() + 1) - area.left(), area.height()};
}

int caption_lines(const QWidget& control, const QFont& font) {
  if (!qobject_cast<const QPushButton*>(&control)) return 1;
  // Whole lines of the font that fit the button's inner height; e.g. 23 pixels at a line spacing
  // of 11 gives 2.
  const int lines =
      static_cast<int>(caption_room(control).height() / QFontMetricsF(font).lineSpacing());
  return lines < 1 ? 1 : lines;
}

QSizeF lay_out_caption(QTextLayout& layout, double width, bool wrap) {
  QTextOption option;
  option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  double y = 0;
  double widest = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    widest = std::max(widest, line.naturalTextWidth());
    // A line wider than width gets a negative x; text_fits rejects it through the returned widest
    // width.
    line.setPosition({(width - line.naturalTextWidth()) / 2, y});
    y += line.height();
  }
  layout.endLayout();
  return {widest, y};
}

bool text_fits(const QString& text, const QFont& font, QSize room, int lines) {
  QTextLayout layout(text, font);
  const QSizeF needs = lay_out_caption(layout, room.width(), lines > 1);
  // Height is not compared: the line limit stands for it. Without wrapping the text stays on one
  // line, so only its width can fail.
  return layout.lineCount() <= lines && needs.width() <= room.width();
}

void fit_caption(QWidget& control) {
  const QString text = caption_of(control);
  if (text.isEmpty()) return;
  QFont font = control.font();
  const QVariant own = control.property(kOwnSize);
  // Starting from the laid-out size and not the current font lets a caption shrunk earlier grow
  // back.
  const double size = laid_out_points(control);
  const QSize room = caption_room(control);
  QFont floor = font;
  floor.setPointSizeF(kCaptionFloorPoints);
  // When even the first character at the floor size is wider than the room, the caption is left as
  // it is.
  if (has_indicator(control) &&
      room.width() < QFontMetricsF(floor).horizontalAdvance(text.left(1))) {
    return;
  }
  double points = size;
  font.setPointSizeF(points);
  // E.g. a 9 point caption that never fits goes to 8.5, then 8, and so on down to 6 in six steps,
  // and stays at the floor.
  while (points > kCaptionFloorPoints &&
         !text_fits(text, font, room, caption_lines(control, font))) {
    points = std::max(kCaptionFloorPoints, points - kStep);
    font.setPointSizeF(points);
  }
  if (font.pointSizeF() == control.font().pointSizeF()) return;
  // Only the first change stores the size, so a second shrink keeps the laid-out size and not the
  // one already shrunk.
  if (!own.isValid()) control.setProperty(kOwnSize, size);
  control.setFont(font);
}

double laid_out_points(const QWidget& control) {
  const QVariant own = control.property(kOwnSize);
  return own.isValid() ? own.toDouble() : control.font().pointSizeF();
}

void fit_captions(QWidget& window) {
  // Controls without a caption return at once inside fit_caption.
  for (QWidget* control : window.findChildren<QWidget*>()) fit_caption(*control);
}

}  // namespace kyrenite
