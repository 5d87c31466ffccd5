/*
 * Resolves every control the handlers use, once, from the object names the layout gave them, into
 * one Controls value of typed pointers. Each lookup goes through find, which throws
 * std::logic_error naming the control when nothing of that name and type exists, so a broken
 * layout fails at start rather than at the first click. Related controls come back as fixed arrays
 * in the order of their names, which callers can index in parallel.
 */
#include "app/controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

#include "app/stepper.h"

namespace kyrenite {
namespace {

// findChild searches all descendants, not just direct children, and matches on type as well as
// name. A control with the right name but a different class counts as missing and throws.
template <class Control>
Control* find(QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QString::fromUtf8(name));
  if (control == nullptr) throw std::logic_error(std::string("no control named ") + name);
  return control;
}

// Fills the array in the order of `names`; the first missing name throws, so a partly filled array
// is never returned.
template <class Control, std::size_t N>
std::array<Control*, N> find_all(QWidget& window, const std::array<const char*, N>& names) {
  std::array<Control*, N> controls{};
  for (std::size_t i = 0; i < N; ++i) controls[i] = find<Control>(window, names[i]);
  return controls;
}

}  // namespace

Controls find_controls(QWidget& w) {
  Controls c{};
  c.a = find<QLineEdit>(w, "a");
  c.b = find<QLineEdit>(w, "b");
  c.c = find<QLineEdit>(w, "c");
  c.alpha = find<QLineEdit>(w, "alpha");
  c.beta = find<QLineEdit>(w, "beta");
  c.gamma = find<QLineEdit>(w, "gamma");
  c.h = find<QLineEdit>(w, "h");
  c.k = find<QLineEdit>(w, "k");
  c.l = find<QLineEdit>(w, "l");
  c.Map径 = find<QLineEdit>(w, "Map径");
  c.探索範囲 = find<QLineEdit>(w, "探索範囲");
  c.探索直径 = find<QLineEdit>(w, "探索直径");
  c.hhex = find<QLineEdit>(w, "hhex");
  c.khex = find<QLineEdit>(w, "khex");
  c.jhex = find<QLineEdit>(w, "jhex");
  c.lhex = find<QLineEdit>(w, "lhex");
  c.index_captions = find_all<QLabel, 3>(w, {"投影方位h", "投影方位k", "投影方位l"});
  c.hex_index_captions = find_all<QLabel, 3>(w, {"投影方位hhex", "投影方位khex", "投影方位lhex"});
  // Held as plain QWidget so that boxes and captions can be handled alike. Each box comes before
  // its caption and the jhex pair is last, unlike four_index_boxes, which puts jhex third.
  c.hex_row = find_all<QWidget, 8>(w, {"hhex", "投影方位hhex", "khex", "投影方位khex", "lhex",
                                       "投影方位lhex", "jhex", "投影方位jhex"});
  c.VScroll1 = find<Stepper>(w, "VScroll1");
  c.VScroll2 = find<Stepper>(w, "VScroll2");
  c.VScroll3 = find<Stepper>(w, "VScroll3");
  c.画面フォント変更 = find<Stepper>(w, "画面フォント変更");
  c.画面指数サイズ = find<QLineEdit>(w, "画面指数サイズ");
  c.面方位投影 = find<QRadioButton>(w, "面方位投影");
  c.軸方位投影 = find<QRadioButton>(w, "軸方位投影");
  c.面方位 = find<QRadioButton>(w, "面方位");
  c.軸方位 = find<QRadioButton>(w, "軸方位");
  c.対称表示機能 = find<QRadioButton>(w, "対称表示機能");
  c.非対称表示機能 = find<QRadioButton>(w, "非対称表示機能");
  c.方位指定Option = find<QRadioButton>(w, "方位指定Option");
  c.自由回転Option = find<QRadioButton>(w, "自由回転Option");
  c.等角投影 = find<QRadioButton>(w, "等角投影");
  c.等積投影 = find<QRadioButton>(w, "等積投影");
  c.上半球 = find<QRadioButton>(w, "上半球");
  c.下半球 = find<QRadioButton>(w, "下半球");
  c.両半球 = find<QRadioButton>(w, "両半球");
  c.ラベル整理 = find<QCheckBox>(w, "ラベル整理");
  c.上線表記 = find<QCheckBox>(w, "上線表記");
  c.計算 = find<QPushButton>(w, "計算");
  c.Command1 = find<QPushButton>(w, "Command1");
  c.Command2 = find<QPushButton>(w, "Command2");
  c.向きリセット = find<QPushButton>(w, "向きリセット");
  c.上回転 = find<QPushButton>(w, "上回転");
  c.下回転 = find<QPushButton>(w, "下回転");
  c.右回転 = find<QPushButton>(w, "右回転");
  c.左回転 = find<QPushButton>(w, "左回転");
  c.ウルフネット = find<QPushButton>(w, "ウルフネット");
  c.ウルフネット設定 = find<QPushButton>(w, "ウルフネット設定");
  c.ウルフOK = find<QPushButton>(w, "ウルフOK");
  c.ウルフネット制御 = find<QWidget>(w, "ウルフネット制御");
  // The steppers and the boxes below are parallel: style_steppers[i] goes with style_boxes[i], so
  // VScroll4 pairs with 太線間隔 and VScroll11 with 細線タイプ.
  c.style_steppers = find_all<Stepper, 8>(w, {"VScroll4", "VScroll5", "VScroll6", "VScroll7",
                                              "VScroll8", "VScroll9", "VScroll10", "VScroll11"});
  c.style_boxes = find_all<QLineEdit, 8>(w, {"太線間隔", "細線間隔", "太線色", "細線色", "太線太さ",
                                             "細線太さ", "太線タイプ", "細線タイプ"});
  c.印刷 = find<QPushButton>(w, "印刷");
  c.印刷設定 = find<QPushButton>(w, "印刷設定");
  c.プリンターOK = find<QPushButton>(w, "プリンターOK");
  // The two settings panels are looked up as plain QWidget, so a widget of any class with that
  // name is accepted.
  c.プリンター設定 = find<QWidget>(w, "プリンター設定");
  c.Limit_r_HScroll1 = find<Stepper>(w, "Limit_r_HScroll1");
  c.pr_cnt_xHScroll1 = find<Stepper>(w, "pr_cnt_xHScroll1");
  c.pr_cnt_yVScroll12 = find<Stepper>(w, "pr_cnt_yVScroll12");
  c.プリンタフォント変更 = find<Stepper>(w, "プリンタフォント変更");
  c.Limit_rText1 = find<QLineEdit>(w, "Limit_rText1");
  c.pr_cnt_xText1 = find<QLineEdit>(w, "pr_cnt_xText1");
  c.pr_cnt_yText1 = find<QLineEdit>(w, "pr_cnt_yText1");
  c.フォントサイズ = find<QLineEdit>(w, "フォントサイズ");
  c.開く = find<QPushButton>(w, "開く");
  c.空間群 = find<QLineEdit>(w, "空間群");
  c.消滅則 = find<QCheckBox>(w, "消滅則");
  c.結晶 = find<QLabel>(w, "結晶");
  return c;
}

}  // namespace kyrenite
