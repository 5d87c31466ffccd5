/*
 * Paints the button in two passes. The style draws the frame with an empty caption, then
 * lay_out_caption lays the caption out to the inner width and it is drawn centred vertically.
 */
#include "app/wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include "app/caption_fit.h"

namespace kyrenite {

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void WrappingButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Without this the style would also paint the caption on one line under the wrapped text.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect area = rect().adjusted(2, 1, -2, -1);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  QTextLayout layout(text(), font());
  const QSizeF needs = lay_out_caption(layout, area.width(), true);
  layout.draw(&painter, QPointF(area.left(), area.top() + (area.height() - needs.height()) / 2));
}

}  // namespace kyrenite
