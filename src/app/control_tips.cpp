/*
 * Gives the window's controls their tooltips, and two of them accessible names, in the current
 * language, and sets them again on each language change. Two tables pair a control's object name
 * with source text marked for translation under the "tips" or "controls" context. Nothing is
 * translated until name_controls looks each name up and runs the text through the installed
 * translators. ControlTips is a child of the window, so it lives as long as the window, and it
 * re-runs name_controls on every retranslated signal. Value and four-index boxes take their tip
 * through set_own_tip; every other control gets it through setToolTip.
 */
#include "app/control_tips.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>

#include "app/entry_checks.h"
#include "app/stereogram_form.h"

namespace kyrenite {
namespace {

// One row of a table: the object name the layout gave the control, and the source text.
// QT_TRANSLATE_NOOP only marks the literal for extraction and leaves it as written, so the row
// holds the untranslated text and the lookup happens later.
struct Tip {
  const char* control;
  const char* text;
};

// clang-format off
constexpr Tip kTips[] = {
    {"a", QT_TRANSLATE_NOOP("tips", "格子定数（長さの単位は自由、比だけが効きます）。Enter で確定")},
    {"b", QT_TRANSLATE_NOOP("tips", "格子定数（長さの単位は自由、比だけが効きます）。Enter で確定")},
    {"c", QT_TRANSLATE_NOOP("tips", "格子定数（長さの単位は自由、比だけが効きます）。Enter で確定")},
    {"alpha", QT_TRANSLATE_NOOP("tips", "軸間角（度）。Enter で確定")},
    {"beta", QT_TRANSLATE_NOOP("tips", "軸間角（度）。Enter で確定")},
    {"gamma", QT_TRANSLATE_NOOP("tips", "軸間角（度）。Enter で確定")},
    {"h", QT_TRANSLATE_NOOP("tips", "投影方位の指数：面方位投影では面 (h k l)、軸方位投影では方向 [u v w]。Enter で確定")},
    {"k", QT_TRANSLATE_NOOP("tips", "投影方位の指数：面方位投影では面 (h k l)、軸方位投影では方向 [u v w]。Enter で確定")},
    {"l", QT_TRANSLATE_NOOP("tips", "投影方位の指数：面方位投影では面 (h k l)、軸方位投影では方向 [u v w]。Enter で確定")},
    {"hhex", QT_TRANSLATE_NOOP("tips", "四指数の投影方位。Enter で確定")},
    {"khex", QT_TRANSLATE_NOOP("tips", "四指数の投影方位。Enter で確定")},
    {"lhex", QT_TRANSLATE_NOOP("tips", "四指数の投影方位。Enter で確定")},
    {"VScroll1", QT_TRANSLATE_NOOP("tips", "指数を 1 ずつ増減して描き直します")},
    {"VScroll2", QT_TRANSLATE_NOOP("tips", "指数を 1 ずつ増減して描き直します")},
    {"VScroll3", QT_TRANSLATE_NOOP("tips", "指数を 1 ずつ増減して描き直します")},
    {"Map径", QT_TRANSLATE_NOOP("tips", "投影図の直径 (cm)、最大 20。Enter で確定")},
    {"探索範囲", QT_TRANSLATE_NOOP("tips", "探索範囲 N：h² + k² + l² ≤ N² の指数を描きます（最大 20）。Enter で確定")},
    {"探索直径", QT_TRANSLATE_NOOP("tips", "対称表示機能が on のときのベクトルの長さの上限（基本ベクトルの長さの倍数、最大 20）。Enter で確定")},
    {"対称表示機能", QT_TRANSLATE_NOOP("tips", "ベクトルの長さを探索直径で制限します")},
    {"非対称表示機能", QT_TRANSLATE_NOOP("tips", "ベクトルの長さを探索範囲の 10 倍で制限します")},
    {"面方位投影", QT_TRANSLATE_NOOP("tips", "指数は面 (h k l)：その法線を中心に置きます")},
    {"軸方位投影", QT_TRANSLATE_NOOP("tips", "指数は格子の方向 [u v w]：それを中心に置きます")},
    {"面方位", QT_TRANSLATE_NOOP("tips", "面の極を描きます")},
    {"軸方位", QT_TRANSLATE_NOOP("tips", "晶帯軸を描きます")},
    {"計算", QT_TRANSLATE_NOOP("tips", "入力欄の値で投影図を描きます")},
    {"印刷", QT_TRANSLATE_NOOP("tips", "見出しと投影図を 1 ページ印刷します")},
    {"印刷設定", QT_TRANSLATE_NOOP("tips", "印刷する図の中心、プリンター定数、ラベルの大きさ")},
    {"Command1", QT_TRANSLATE_NOOP("tips", "終了します（何も保存しません）")},
    {"Command2", QT_TRANSLATE_NOOP("tips", "選んだ点が中心の真上に来るように図を回します")},
    {"上回転", QT_TRANSLATE_NOOP("tips", "約 5° 傾けます：図は上へ動きます")},
    {"下回転", QT_TRANSLATE_NOOP("tips", "約 5° 傾けます：図は下へ動きます")},
    {"左回転", QT_TRANSLATE_NOOP("tips", "約 5° 傾けます：図は左へ動きます")},
    {"右回転", QT_TRANSLATE_NOOP("tips", "約 5° 傾けます：図は右へ動きます")},
    {"方位指定Option", QT_TRANSLATE_NOOP("tips", "方位指定：クリックすると最も近い晶帯軸を選びます")},
    {"自由回転Option", QT_TRANSLATE_NOOP("tips", "自由回転：クリックした点そのものを選びます")},
    {"画面フォント変更", QT_TRANSLATE_NOOP("tips", "画面の指数ラベルの大きさ (pt)。次に描くときから使います")},
    {"画面指数サイズ", QT_TRANSLATE_NOOP("tips", "画面の指数ラベルの大きさ (pt)。次に描くときから使います")},
    {"ラベル整理", QT_TRANSLATE_NOOP("tips", "ラベルを重ならない位置に置き、置けないものは省きます")},
    {"上線表記", QT_TRANSLATE_NOOP("tips", "負の指数を数字の上の線で書きます")},
    {"等角投影", QT_TRANSLATE_NOOP("tips", "ステレオ投影（等角、ウルフネット）")},
    {"等積投影", QT_TRANSLATE_NOOP("tips", "等積投影（ランベルト、シュミットネット）")},
    {"上半球", QT_TRANSLATE_NOOP("tips", "上半球を描きます")},
    {"下半球", QT_TRANSLATE_NOOP("tips", "下半球を描きます")},
    {"両半球", QT_TRANSLATE_NOOP("tips", "両半球を描きます：上半球の印は塗り、下半球は白抜き")},
    {"ウルフネット", QT_TRANSLATE_NOOP("tips", "ウルフネットを表示・非表示")},
    {"ウルフネット設定", QT_TRANSLATE_NOOP("tips", "ネットの線の間隔・色・太さ・線種")},
    {"ウルフOK", QT_TRANSLATE_NOOP("tips", "この設定でネットを描き直します")},
    {"VScroll4", QT_TRANSLATE_NOOP("tips", "太線の間隔（度）")},
    {"太線間隔", QT_TRANSLATE_NOOP("tips", "太線の間隔（度）")},
    {"VScroll5", QT_TRANSLATE_NOOP("tips", "細線の間隔（度）")},
    {"細線間隔", QT_TRANSLATE_NOOP("tips", "細線の間隔（度）")},
    {"VScroll6", QT_TRANSLATE_NOOP("tips", "太線の色")},
    {"太線色", QT_TRANSLATE_NOOP("tips", "太線の色")},
    {"VScroll7", QT_TRANSLATE_NOOP("tips", "細線の色")},
    {"細線色", QT_TRANSLATE_NOOP("tips", "細線の色")},
    {"VScroll8", QT_TRANSLATE_NOOP("tips", "太線の太さ（印刷の線幅）")},
    {"太線太さ", QT_TRANSLATE_NOOP("tips", "太線の太さ（印刷の線幅）")},
    {"VScroll9", QT_TRANSLATE_NOOP("tips", "細線の太さ（印刷の線幅）")},
    {"細線太さ", QT_TRANSLATE_NOOP("tips", "細線の太さ（印刷の線幅）")},
    {"VScroll10", QT_TRANSLATE_NOOP("tips", "太線の線種（画面）")},
    {"太線タイプ", QT_TRANSLATE_NOOP("tips", "太線の線種（画面）")},
    {"VScroll11", QT_TRANSLATE_NOOP("tips", "細線の線種（画面）")},
    {"細線タイプ", QT_TRANSLATE_NOOP("tips", "細線の線種（画面）")},
    {"プリンターOK", QT_TRANSLATE_NOOP("tips", "この設定のまま閉じます")},
    {"Limit_r_HScroll1", QT_TRANSLATE_NOOP("tips", "プリンター定数 (twip)：半径がこれより大きい円は線分をつないで描きます")},
    {"Limit_rText1", QT_TRANSLATE_NOOP("tips", "プリンター定数 (twip)：半径がこれより大きい円は線分をつないで描きます")},
    {"pr_cnt_xHScroll1", QT_TRANSLATE_NOOP("tips", "印刷する図の中心 X：用紙の左端から (twip、567 twip ≈ 1 cm)")},
    {"pr_cnt_xText1", QT_TRANSLATE_NOOP("tips", "印刷する図の中心 X：用紙の左端から (twip、567 twip ≈ 1 cm)")},
    {"pr_cnt_yVScroll12", QT_TRANSLATE_NOOP("tips", "印刷する図の中心 Y：用紙の上端から (twip、567 twip ≈ 1 cm)")},
    {"pr_cnt_yText1", QT_TRANSLATE_NOOP("tips", "印刷する図の中心 Y：用紙の上端から (twip、567 twip ≈ 1 cm)")},
    {"プリンタフォント変更", QT_TRANSLATE_NOOP("tips", "印刷する指数ラベルの大きさ (pt)")},
    {"フォントサイズ", QT_TRANSLATE_NOOP("tips", "印刷する指数ラベルの大きさ (pt)")},
    {"開く", QT_TRANSLATE_NOOP("tips", "結晶ファイル (CIF) を開きます (Ctrl+O)")},
};
// clang-format on

// The picking options are too narrow to show a caption; the labels beside them name them.
constexpr Tip kNames[] = {
    {"方位指定Option", QT_TRANSLATE_NOOP("controls", "方位指定")},
    {"自由回転Option", QT_TRANSLATE_NOOP("controls", "自由回転")},
};

// Looks the text up in whatever translators are installed when it is called, so a later call after
// a language change returns the new language. If no translation is found, the source text comes
// back unchanged.
QString translated(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

}  // namespace

// The window is the parent, so the tips object is deleted with it and the lambda's connection ends
// then too. Naming once here gives the tips at start; the connection only repeats it on each later
// retranslated signal.
ControlTips::ControlTips(StereogramForm& window) : QObject(&window), window_(window) {
  name_controls();
  connect(&window, &StereogramForm::retranslated, this, [this] { name_controls(); });
}

// Compares the box's address with the twelve value boxes and the four four-index boxes the window
// found. A QLineEdit outside those sets, such as 画面指数サイズ or 太線間隔, gets a plain tooltip instead.
bool ControlTips::is_entry(const QLineEdit& box) const {
  const Controls& ui = window_.ui();
  const auto values = ui.value_boxes();
  const auto fours = ui.four_index_boxes();
  return std::find(values.begin(), values.end(), &box) != values.end() ||
         std::find(fours.begin(), fours.end(), &box) != fours.end();
}

// Sets each tip afresh from the source text, so calling it again replaces the previous language's
// tips rather than adding to them. Several names share one text, as a, b and c do; each is looked
// up and set on its own.
void ControlTips::name_controls() {
  for (const Tip& tip : kTips) {
    QWidget* control = window_.findChild<QWidget*>(QString::fromUtf8(tip.control));
    // A value box keeps its tip under any warning about its text.
    if (auto* box = qobject_cast<QLineEdit*>(control); box && is_entry(*box)) {
      set_own_tip(*box, translated("tips", tip.text));
    } else {
      control->setToolTip(translated("tips", tip.text));
    }
  }
  // The two picking options get an accessible name in place of a caption. It comes from the
  // "controls" context, so it follows the language just as the tips do.
  for (const Tip& name : kNames) {
    window_.findChild<QWidget*>(QString::fromUtf8(name.control))
        ->setAccessibleName(translated("controls", name.text));
  }
}

}  // namespace kyrenite
