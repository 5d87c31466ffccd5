/*
 * Judges whether the picture on the canvas still matches what is entered. drawn_alike compares two
 * sets of inputs field by field, with exact equality. PictureCurrency shows a notice label over
 * the canvas whenever the entry reports the picture out of date, re-checking on every box edit,
 * option toggle, label-size step, recompute, settings change and retranslation. The projection,
 * hemisphere and label options skip the notice and redraw at once, but only after something has
 * been computed.
 */
#include "app/picture_currency.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/canvas_widget.h"
#include "app/parameter_entry.h"
#include "app/stepper.h"
#include "app/stereogram_form.h"

namespace kyrenite {
namespace {

// Where the notice stands on the canvas, in pixels from its corner: outside the primitive circle.
constexpr int kNoticeInset = 4;

// Exact comparison: an a of 1.0 and one of 1.0000001 count as different cells.
bool same_cell(const Cell& x, const Cell& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.alpha == y.alpha && x.beta == y.beta &&
         x.gamma == y.gamma;
}

}  // namespace

bool drawn_alike(const ProjectionInputs& drawn, const ProjectionInputs& now) {
  const Vec3 &d = drawn.direction, &n = now.direction;
  // The turn is compared by its cosine and sine, and every listed option must match.
  return same_cell(drawn.cell, now.cell) && d.x == n.x && d.y == n.y && d.z == n.z &&
         drawn.direction_kind == now.direction_kind && drawn.shown == now.shown &&
         drawn.symmetric == now.symmetric && drawn.range == now.range &&
         drawn.diameter == now.diameter && drawn.map_diameter == now.map_diameter &&
         drawn.label_size == now.label_size && drawn.turn.cos == now.turn.cos &&
         drawn.turn.sin == now.turn.sin && drawn.space_group == now.space_group &&
         drawn.allowed_only == now.allowed_only && drawn.projection == now.projection &&
         drawn.hemisphere == now.hemisphere && drawn.declutter == now.declutter &&
         drawn.overbar == now.overbar && drawn.symmetry == now.symmetry &&
         drawn.family == now.family;
}

PictureCurrency::PictureCurrency(StereogramForm& window) : QObject(&window), window_(window) {
  notice_ = new QLabel(&window.canvas());
  notice_->setObjectName(QStringLiteral("図の更新待ち"));
  notice_->setStyleSheet(
      "background: #ffe8a8; color: #603000; border: 1px solid #c09040; padding: 1px 4px;");
  notice_->move(kNoticeInset, kNoticeInset);
  notice_->hide();
  name_notice();

  const Controls& ui = window.ui();
  // The options added beside the original ones change the picture the moment they are chosen.
  for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
           ui.等角投影, ui.等積投影, ui.上半球, ui.下半球, ui.両半球, ui.ラベル整理, ui.上線表記}) {
    connect(option, &QAbstractButton::clicked, this, [this] {
      // Before the first computation there is nothing to redraw, so a click only changes the
      // option.
      if (window_.held_state().computed()) window_.recompute();
    });
  }
  // The original entries wait for their Enter and 計算; the notice says that they are waiting.
  for (QLineEdit* box : ui.value_boxes())
    connect(box, &QLineEdit::textChanged, this, [this] { refresh(); });
  for (QLineEdit* box : ui.four_index_boxes())
    connect(box, &QLineEdit::textChanged, this, [this] { refresh(); });
  for (QRadioButton* option :
       {ui.面方位投影, ui.軸方位投影, ui.面方位, ui.軸方位, ui.対称表示機能, ui.非対称表示機能}) {
    connect(option, &QRadioButton::toggled, this, [this] { refresh(); });
  }
  connect(ui.画面フォント変更, &Stepper::position_changed, this, [this] { refresh(); });
  connect(&window, &StereogramForm::recomputed, this, [this] { refresh(); });
  connect(&window, &StereogramForm::settings_applied, this, [this] { refresh(); });
  connect(&window, &StereogramForm::retranslated, this, [this] {
    // The text is set again in the new language before visibility is re-checked.
    name_notice();
    refresh();
  });
}

void PictureCurrency::name_notice() {
  notice_->setText(tr("図が古い：「計算」で描き直し"));
  notice_->setToolTip(
      tr("入力欄の値はこの図を描いた値と異なります。図を保存すると画面の図のまま、"
         "印刷すると入力欄の値で計算し直したページになります"));
  // Resized after each text change so the label fits the wording of the current language.
  notice_->adjustSize();
}

void PictureCurrency::refresh() { notice_->setVisible(window_.entry().picture_out_of_date()); }

}  // namespace kyrenite
