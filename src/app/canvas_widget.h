#pragma once

#include <QPixmap>
#include <QWidget>
#include <cstdint>

#include "app/twips.h"
#include "model/display_list.h"
#include "render/underlay_cache.h"

namespace kyrenite {

// Paints a display list (in twips) at the screen's logical DPI times the device-pixel ratio on a
// white ground. The list is owned elsewhere and keeps its drawing until cleared.
void paint_display_list(QWidget& widget, const DisplayList& list, const TwipsScale& scale,
                        bool white_ground);

// The canvas PictureStereo: owns the canvas display list and reports presses in twips.
class CanvasWidget : public QWidget {
  Q_OBJECT
 public:
  CanvasWidget(double width_twips, double height_twips, const TwipsScale& scale,
               QWidget* parent = nullptr);

  DisplayList& list() { return list_; }
  // The picture's magnification over its size in twips; presses map back through the same scale.
  void set_zoom(double zoom);
  double zoom() const { return zoom_; }
  double pixels_per_twip() const { return scale_.pixels_per_twip() * zoom_ * view_zoom_; }
  // The user's magnification of the picture (the wheel, Ctrl+ and Ctrl-), by `factor` about a
  // point of the widget in pixels, which stays where it is; 1 shows the whole canvas again.
  void zoom_view(double factor, QPointF anchor);
  void reset_view_zoom();
  double view_zoom() const { return view_zoom_; }
  // The canvas point at the widget's top left, in twips.
  QPointF view_origin() const { return view_origin_; }
  // A line shown over the picture (not part of it, never exported); empty for none.
  void set_hint(const QString& hint);
  const QString& hint() const { return hint_; }
  const DisplayList& list() const { return list_; }

 signals:
  // The mouse-down event: which button with which keys held, and the press point in canvas twips.
  void mouse_down(Qt::MouseButton button, Qt::KeyboardModifiers keys, double x_twips,
                  double y_twips);
  // The pointer moved over the canvas, pressed or not; its point in canvas twips.
  void mouse_moved(double x_twips, double y_twips);
  // A drag (the right button, or the left with Shift) turns the crystal: how far the pointer
  // went since the last report, in canvas twips. A press with those buttons that does not move
  // arrives as an ordinary mouse_down on release.
  void drag_started();
  void dragged(double right_twips, double down_twips);
  void drag_finished();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  DisplayList list_;
  TwipsScale scale_;
  // The last replayed picture: exposing the canvas again (a frame closing over it, the window
  // uncovered) repaints from it instead of replaying thousands of items.
  QPixmap picture_;
  std::uint64_t picture_revision_ = 0;
  UnderlayCache underlay_;  // the net, kept while only the crystal turns
  QString hint_;
  double zoom_ = 1;
  double view_zoom_ = 1;
  QPointF view_origin_;

  enum class Gesture { none, pending, dragging };
  Gesture gesture_ = Gesture::none;
  Qt::MouseButton gesture_button_ = Qt::NoButton;
  Qt::KeyboardModifiers gesture_keys_;
  QPointF press_, last_;  // pixels

  QPointF twips(const QMouseEvent& event) const;
};

}  // namespace kyrenite
