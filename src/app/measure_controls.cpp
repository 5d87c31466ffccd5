/*
 * Connects pointer events on the canvas to marks on the drawn stereogram. hits_under finds the
 * nearest mark of crystal A and of crystal B within a few pixels, nearest first. on_hover turns
 * those hits into a tooltip. Ctrl+click, through on_select, adds a hit to the window state's
 * selection and recomputes. After each recompute, on_recomputed copies the inputs into drawn_,
 * redraws the selection overlay and rebuilds the readout label, so hover text and readout use the
 * inputs of the picture last drawn. Esc empties the selection.
 */
#include "app/measure_controls.h"

#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QToolTip>
#include <cmath>

#include "app/canvas_widget.h"
#include "app/measure_text.h"
#include "app/stereogram_form.h"
#include "app/symmetry_hover.h"
#include "crystal/structure_factor.h"
#include "model/palette.h"
#include "projection/mark_hit.h"
#include "projection/plot_coordinates.h"
#include "projection/second_mark_hit.h"
#include "scene/selection_overlay.h"

namespace kyrenite {
namespace {

// How near the pointer must come to a mark, in screen pixels.
constexpr double kReachPixels = 6;

// Where the readout stands: the last strip of the window, under the message's two lines.
constexpr double kReadoutLeft = 480, kReadoutTop = 11610, kReadoutWidth = 9255,
                 kReadoutHeight = 480;

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

MeasureControls::MeasureControls(StereogramForm& window) : QObject(&window), window_(window) {
  readout_ = new QLabel(&window);
  readout_->setObjectName("MeasureReadout");
  // The label's rectangle comes from fixed layout coordinates passed through the window's scale.
  // It is coloured with the highlight colour written as six zero-padded hex digits, and it stays
  // hidden until show_readout finds a selection.
  readout_->setGeometry(
      window.scale().rect(kReadoutLeft, kReadoutTop, kReadoutWidth, kReadoutHeight));
  readout_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  readout_->setStyleSheet(
      QString("color: #%1;").arg(palette_rgb(kHighlightColor), 6, 16, QChar('0')));
  readout_->hide();

  CanvasWidget& canvas = window.canvas();
  connect(&canvas, &CanvasWidget::mouse_moved, this,
          [this](double x, double y) { on_hover(x, y); });
  connect(&canvas, &CanvasWidget::mouse_down, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers keys, double x, double y) {
            // Only presses with Ctrl held select; the button is ignored, and presses without Ctrl
            // do nothing here.
            if (keys.testFlag(Qt::ControlModifier)) on_select(x, y);
          });
  connect(&window, &StereogramForm::recomputed, this, [this] { on_recomputed(); });
  // On retranslation only the readout is rebuilt, since its phrases are translated at the moment
  // they are made.
  connect(&window, &StereogramForm::retranslated, this, [this] { show_readout(); });
  // Escape is attached to the window as a shortcut, not to the canvas, so it clears the selection
  // without the canvas needing focus.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
  connect(escape, &QShortcut::activated, this, [this] { on_clear(); });
}

std::optional<IndexedVector> MeasureControls::mark_under(double x_twips, double y_twips) const {
  const WindowState& s = window_.state();
  if (!s.computed()) return std::nullopt;
  // The reach is converted from pixels to twips with the canvas's current scale, so it stays six
  // pixels at any zoom; at 0.05 pixels per twip it is 120 twips.
  const double reach = kReachPixels / window_.canvas().pixels_per_twip();
  return mark_at(s.last->tables, drawn_.shown, drawn_.map_diameter, x_twips, y_twips, reach);
}

std::vector<MeasureControls::Hit> MeasureControls::hits_under(double x_twips,
                                                              double y_twips) const {
  std::vector<Hit> hits;
  const WindowState& s = window_.state();
  if (!s.computed()) return hits;
  const auto mark = mark_under(x_twips, y_twips);
  // A's distance is measured to the mark's position mapped into display twips; if mark_position
  // gives no position, no A hit is kept even though mark_under found a mark.
  if (const auto p = mark ? mark_position(s.last->tables, drawn_.shown, *mark) : std::nullopt) {
    const Placement display = display_placement(drawn_.map_diameter);
    hits.push_back(
        {*mark, 0,
         std::hypot(x_twips - 座標変換x(display, p->x), y_twips - 座標変換y(display, p->y))});
  }
  const double reach = kReachPixels / window_.canvas().pixels_per_twip();
  if (const auto hit = second_mark_at(s.last->second, drawn_.shown, drawn_.map_diameter, x_twips,
                                      y_twips, reach)) {
    const Hit second{hit->mark.mark, hit->mark.variant, hit->distance};
    // B's hit goes first only when strictly nearer than A's; at equal distance A stays first, so
    // the list holds at most two hits, nearest first.
    const bool nearer = !hits.empty() && second.distance < hits.front().distance;
    hits.insert(nearer ? hits.begin() : hits.end(), second);
  }
  return hits;
}

void MeasureControls::on_hover(double x_twips, double y_twips) {
  const auto hits = hits_under(x_twips, y_twips);
  // The description is written only when the nearest hit is crystal A's; when B's is nearer, the A
  // mark is left out of the tip.
  const auto mark =
      !hits.empty() && hits.front().variant == 0 ? std::optional(hits.front().mark) : std::nullopt;
  QString tip;
  if (mark) {
    const LatticeVector centre{drawn_.direction_kind, drawn_.direction};
    tip = text(mark_description(MetricCell(drawn_.cell), is_hexagonal(drawn_.cell), *mark, centre));
    // Spacing and |F| are added only for planes and only when the held state carries structure
    // factors; the plane's indices are cast to int to form the Miller triple.
    const auto& factors = window_.held_state().inputs.structure_factors;
    if (factors && mark->kind == DirectionKind::plane) {
      const Miller hkl{int(mark->index[0]), int(mark->index[1]), int(mark->index[2])};
      tip += QString("\nd = %1, |F| = %2")
                 .arg(factors->spacing(hkl), 0, 'g', 6)
                 .arg(factors->magnitude(hkl), 0, 'g', 6);
    }
  }
  // A mark of crystal B under the pointer, or on the same spot as crystal A's.
  const double spot = 1 / window_.canvas().pixels_per_twip();
  for (const Hit& hit : hits) {
    // A B hit is named when it lies no more than one pixel beyond the nearest hit; at 0.05 pixels
    // per twip that is 20 twips. A's hit, and any B hit while no second crystal is drawn, are
    // skipped.
    if (hit.variant == 0 || !drawn_.second || hit.distance - hits.front().distance > spot) continue;
    tip += (tip.isEmpty() ? "" : "\n") +
           tr("結晶 B %1（バリアント %2）")
               .arg(text(mark_name(hit.mark, is_hexagonal(drawn_.second->cell))))
               .arg(hit.variant);
  }
  const QString symmetry = symmetry_hover_text(drawn_, mark, x_twips, y_twips,
                                               kReachPixels / window_.canvas().pixels_per_twip());
  if (!symmetry.isEmpty()) tip += (tip.isEmpty() ? "" : "\n") + symmetry;
  CanvasWidget& canvas = window_.canvas();
  // An unchanged tip is not set again; an empty tip also hides a tooltip already on screen.
  if (tip == canvas.toolTip()) return;
  canvas.setToolTip(tip);
  if (tip.isEmpty()) QToolTip::hideText();
}

void MeasureControls::on_select(double x_twips, double y_twips) {
  const auto hits = hits_under(x_twips, y_twips);
  if (hits.empty()) return;
  MarkSelection& measured = window_.state().measured;
  // Marks lying on one spot (a pair the relationship makes parallel) are taken in turn: the
  // nearest not yet held.
  const double spot = 1 / window_.canvas().pixels_per_twip();
  // Starts from the nearest hit and walks the hits within one pixel of it, taking the first one
  // not yet selected. If every hit there is already held, the nearest is passed to add again.
  const Hit* chosen = &hits.front();
  for (const Hit& hit : hits) {
    if (hit.distance - hits.front().distance > spot) break;
    if (!measured.holds(hit.mark, hit.variant)) {
      chosen = &hit;
      break;
    }
  }
  measured.add(chosen->mark, chosen->variant);
  // The selection changes only in the window state; the recompute that follows is what brings it
  // onto the canvas.
  window_.recompute();
}

void MeasureControls::on_clear() {
  // With nothing selected there is nothing to redraw, so no recompute is made.
  if (window_.state().measured.empty()) return;
  window_.state().measured.clear();
  window_.recompute();
}

// The selection is kept by indices, so it is drawn and measured again for the new picture.
void MeasureControls::on_recomputed() {
  WindowState& s = window_.state();
  // drawn_ is a copy, so later edits of the state's inputs do not change what hover and readout
  // measure until the next recompute.
  drawn_ = s.inputs;
  draw_selection(s.measured, *s.last, drawn_.shown, drawn_.map_diameter, window_.canvas_list(),
                 drawn_.second.get());
  show_readout();
}

// The selection across the two crystals, measured on the vectors of the picture drawn last.
std::string MeasureControls::crossed_readout_now() const {
  const WindowState& s = window_.held_state();
  const MarkSelection& selection = s.measured;
  std::vector<Vec3> vectors;
  // Vectors are gathered only for a computed picture with a second crystal drawn. A's marks use
  // the frame directly; B's go through their variant and may give none. The list can then be
  // shorter than the selection, and crossed_readout shows names without an angle.
  if (s.computed() && drawn_.second) {
    for (std::size_t i = 0; i < selection.marks().size(); ++i) {
      const IndexedVector& mark = selection.marks()[i];
      const int variant = selection.variant(i);
      const auto v = variant == 0
                         ? std::optional(view_vector(s.last->frame, mark))
                         : second_view_vector(s.last->frame, *drawn_.second, {mark, variant});
      if (v) vectors.push_back(*v);
    }
  }
  const bool hexagonal_b = drawn_.second && is_hexagonal(drawn_.second->cell);
  return crossed_readout(selection, is_hexagonal(drawn_.cell), hexagonal_b, vectors);
}

void MeasureControls::show_readout() {
  const MarkSelection& selection = window_.state().measured;
  // The crossed readout is used as soon as the selection holds a mark of crystal B; otherwise the
  // marks are measured in crystal A's cell from drawn_.
  if (selection.has_second()) {
    readout_->setText(text(crossed_readout_now()));
  } else {
    readout_->setText(
        text(selection_readout(MetricCell(drawn_.cell), is_hexagonal(drawn_.cell), selection)));
  }
  readout_->setVisible(!selection.empty());
}

}  // namespace kyrenite
