/*
 * Connects the Wulff net switch, its settings frame and OK, the eight style steppers and a
 * checkable window action to the window's state. Each change writes WindowState::net. When a
 * projection has been computed, the whole picture is redrawn through recompute; otherwise the net
 * is drawn alone. The button and the action both call on_switch_click, so each keeps the other's
 * checked state and caption in step by hand. Retranslation and applied settings rewrite the
 * captions and style boxes.
 */
#include "app/wulff_controls.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "app/canvas_widget.h"
#include "app/caption_fit.h"
#include "app/stereogram_form.h"
#include "app/stepper.h"
#include "app/window_action.h"
#include "app/window_language.h"
#include "wulffnet/style_stepper.h"

namespace kyrenite {
WulffControls::WulffControls(StereogramForm& window) : QObject(&window), window_(window) {
  const Controls& ui = window.ui();
  connect(ui.ウルフネット, &QPushButton::clicked, this, [this] { on_switch_click(); });
  connect(ui.ウルフネット設定, &QPushButton::clicked, this,
          [this] { window_.ui().ウルフネット制御->show(); });
  connect(ui.ウルフOK, &QPushButton::clicked, this, [this] { on_ok_click(); });
  for (int i = 0; i < 8; ++i) {
    connect(ui.style_steppers[i], &Stepper::position_changed, this,
            [this, i](int position) { on_style_step(i + 4, position); });
  }
  connect(&window, &StereogramForm::retranslated, this, [this] { on_retranslated(); });
  connect(&window, &StereogramForm::settings_applied, this, [this] { show_net_state(); });

  // The same switch as a checkable action; like the button it is there once a picture is.
  action_ = add_window_action(window, "wulff_net_action", QKeySequence(),
                              [] { return tr("ウルフネット"); });
  action_->setCheckable(true);
  // Stays disabled until the window reports its first recompute; nothing here disables it again
  // afterwards.
  action_->setEnabled(false);
  connect(action_, &QAction::triggered, this, [this] { on_switch_click(); });
  connect(&window, &StereogramForm::recomputed, action_, [this] { action_->setEnabled(true); });
}

QString WulffControls::switch_caption(bool net_on) {
  return net_on ? tr("ウルフネット表示") : tr("ウルフネット非表示");
}

// The colour and line-type boxes name their setting in the window's language; boxes not yet
// filled at start-up stay empty unless `all`.
void WulffControls::write_style_boxes(bool all) {
  const NetStyle& style = window_.state().net.style;
  for (int stepper = 4; stepper <= 11; ++stepper) {
    QLineEdit* box = window_.ui().style_boxes[stepper - 4];
    if (!all && box->text().isEmpty()) continue;
    box->setText(QString::fromStdString(net_style_text(style, stepper, current_language())));
  }
}

void WulffControls::on_retranslated() {
  window_.ui().ウルフネット->setText(switch_caption(window_.state().net.on));
  write_style_boxes(false);
}

// A net put in place by a session: the switch, its action, the settings button and every style box.
void WulffControls::show_net_state() {
  const WulffNet& net = window_.state().net;
  action_->setChecked(net.on);
  window_.ui().ウルフネット->setText(switch_caption(net.on));
  // fit_caption runs after each caption change, since the new text may need a different fit on the
  // button.
  fit_caption(*window_.ui().ウルフネット);
  window_.ui().ウルフネット設定->setVisible(net.on);
  write_style_boxes(true);
}

void WulffControls::on_switch_click() {
  WindowState& s = window_.state();
  QPushButton* button = window_.ui().ウルフネット;
  QPushButton* settings = window_.ui().ウルフネット設定;
  if (!s.net.on) {
    s.net.on = true;
    action_->setChecked(true);
    button->setText(switch_caption(true));
    fit_caption(*button);
    settings->show();
    if (s.computed()) {
      window_.recompute();
    } else {
      window_.draw_net_alone();
    }
    return;
  }
  s.net.on = false;
  action_->setChecked(false);
  button->setText(switch_caption(false));
  fit_caption(*button);
  settings->hide();
  // Switching off clears the canvas list and repaints, so the net disappears at once. With a
  // computed projection, the picture is then redrawn without the net.
  window_.canvas_list().Cls();
  window_.canvas().update();
  if (s.computed()) window_.recompute();
}

void WulffControls::on_ok_click() {
  window_.ui().ウルフネット制御->hide();
  if (window_.state().computed()) {
    window_.recompute();
  } else {
    window_.draw_net_alone();
  }
}

void WulffControls::on_style_step(int stepper, int position) {
  WindowState& s = window_.state();
  // step_net_style receives the stepper's remembered position in style_memory (index stepper - 4)
  // along with the new one. It changes the style in place and returns the text shown in the
  // matching box.
  const std::string text = step_net_style(s.net.style, stepper, position,
                                          s.style_memory[stepper - 4], current_language());
  window_.ui().style_boxes[stepper - 4]->setText(QString::fromStdString(text));
}

}  // namespace kyrenite
