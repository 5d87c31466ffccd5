/*
 * Provides the F1 help window beside the stereogram and keeps its text in the window's language.
 * help_text returns the whole help as a single translatable HTML string. HelpAction registers the
 * window action on the standard help key, builds the dialog only on the first request and reuses
 * it after that. When the window is retranslated, an existing dialog gets a new title and new
 * text; if no dialog exists yet, nothing needs updating.
 */
#include "app/help_window.h"

#include <QAction>
#include <QDialog>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/stereogram_form.h"
#include "app/window_action.h"

namespace kyrenite {

QString help_text() {
  // The help is a single tr string, so a translation replaces all of it at once; QTextBrowser
  // renders the markup.
  return HelpAction::tr(
      "<h3>ステレオ投影図を描く</h3>"
      "<p>格子定数 a b c α β γ と投影の向き（面 (h k l) の法線か方向 [u v w]）を入れて"
      "「計算」を押すと、探索範囲の面の極か晶帯軸をラベル付きで描きます。"
      "箱の値は Enter で確定します。ファイル ▸ 開く… (Ctrl+O) で CIF "
      "を開くと格子と空間群が入ります。"
      "表示 ▸ ツール (Ctrl+T) で試料ホルダー、強度、円錐、データ、対称、第二の結晶を使えます。</p>"
      "<h3>マウス</h3>"
      "<ul>"
      "<li>マークの上に置く: 指数、中心からの角度、面間隔を表示</li>"
      "<li>Ctrl+クリックで 2 つのマーク: その間の角度と共通の晶帯（Esc で消す）</li>"
      "<li>右ボタンでドラッグ: 結晶を回す</li>"
      "<li>マークを右クリック: そのマークのメニュー（ここへ傾ける、円錐…）</li>"
      "<li>ホイール: 指した点を中心に拡大・縮小</li>"
      "</ul>"
      "<h3>キー</h3>"
      "<table cellspacing=\"6\">"
      "<tr><td>← → ↑ ↓</td><td>5° ずつ傾ける</td></tr>"
      "<tr><td>Ctrl+Z / Ctrl+Shift+Z</td><td>前の向き / 次の向き</td></tr>"
      "<tr><td>Ctrl++ / Ctrl+- / Ctrl+0</td><td>拡大 / 縮小 / 図の全体</td></tr>"
      "<tr><td>Ctrl+S</td><td>図を保存</td></tr>"
      "<tr><td>Ctrl+Shift+C</td><td>表をコピー</td></tr>"
      "<tr><td>Ctrl+P</td><td>印刷</td></tr>"
      "<tr><td>Ctrl+E</td><td>向きを Euler 角と行列で</td></tr>"
      "<tr><td>Ctrl+T</td><td>ツール</td></tr>"
      "<tr><td>F1</td><td>このヘルプ</td></tr>"
      "</table>"
      "<p>コマンドラインでも使えます: <code>kyrenite --help</code>、<code>man "
      "kyrenite</code>。</p>");
}

HelpAction::HelpAction(StereogramForm& window) : QObject(&window), window_(window) {
  auto* action = add_window_action(window, "help_action", QKeySequence::HelpContents,
                                   [] { return tr("ヘルプ"); });
  connect(action, &QAction::triggered, this, [this] { show_help(); });
  // If the dialog has not been built yet, there is nothing to update: show_help will build it
  // later with the current translation.
  connect(&window, &StereogramForm::retranslated, this, [this] {
    if (dialog_ == nullptr) return;
    dialog_->setWindowTitle(tr("Kyrenite のヘルプ"));
    // The dialog's only QTextBrowser is the one created in show_help.
    dialog_->findChild<QTextBrowser*>()->setHtml(help_text());
  });
}

void HelpAction::show_help() {
  // The dialog is built once and parented to the window, so it is deleted with the window; later
  // requests reuse it, keeping its size and position.
  if (dialog_ == nullptr) {
    dialog_ = new QDialog(&window_);
    dialog_->setObjectName("HelpWindow");
    dialog_->setWindowTitle(tr("Kyrenite のヘルプ"));
    auto* browser = new QTextBrowser(dialog_);
    browser->setHtml(help_text());
    auto* layout = new QVBoxLayout(dialog_);
    layout->addWidget(browser);
    dialog_->resize(560, 620);
  }
  // Raising and activating bring back a dialog that is already open but lies behind other windows.
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

}  // namespace kyrenite
