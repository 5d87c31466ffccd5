#pragma once

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kyrenite {

class Stepper;

// Typed access to the controls the handlers use, looked up by name once after the layout has
// built them; the names are the layout's.
struct Controls {
  // Value boxes, confirmed with Enter.
  QLineEdit *a, *b, *c, *alpha, *beta, *gamma, *h, *k, *l, *Map径, *探索範囲, *探索直径;
  std::array<QLineEdit *, 12> value_boxes() const {
    return {a, b, c, alpha, beta, gamma, h, k, l, Map径, 探索範囲, 探索直径};
  }
  // The four-index row and its captions.
  QLineEdit *hhex, *khex, *jhex, *lhex;
  std::array<QLineEdit *, 4> four_index_boxes() const { return {hhex, khex, jhex, lhex}; }
  std::array<QLabel *, 3> index_captions, hex_index_captions;  // 投影方位h/k/l, 投影方位hhex/…
  std::array<QWidget *, 8> hex_row;

  Stepper *VScroll1, *VScroll2, *VScroll3, *画面フォント変更;
  QLineEdit *画面指数サイズ;
  QRadioButton *面方位投影, *軸方位投影, *面方位, *軸方位, *対称表示機能, *非対称表示機能;
  QRadioButton *方位指定Option, *自由回転Option;
  QRadioButton *等角投影, *等積投影, *上半球, *下半球, *両半球;
  QCheckBox *ラベル整理, *上線表記;  // label placement, bars over negative indices
  QPushButton *計算, *Command1, *Command2, *上回転, *下回転, *右回転, *左回転;
  QPushButton* 向きリセット;  // back to the direction in the boxes, with no in-plane turn

  // The Wulff net: switch, settings, and the style steppers VScroll4 … VScroll11 with their boxes.
  QPushButton *ウルフネット, *ウルフネット設定, *ウルフOK;
  QWidget *ウルフネット制御;
  std::array<Stepper *, 8> style_steppers;
  std::array<QLineEdit *, 8>
      style_boxes;  // 太線間隔 細線間隔 太線色 細線色 太線太さ 細線太さ 太線タイプ 細線タイプ

  // Printing.
  QPushButton *印刷, *印刷設定, *プリンターOK;
  QWidget *プリンター設定;
  Stepper *Limit_r_HScroll1, *pr_cnt_xHScroll1, *pr_cnt_yVScroll12, *プリンタフォント変更;
  QLineEdit *Limit_rText1, *pr_cnt_xText1, *pr_cnt_yText1, *フォントサイズ;

  // The crystal row: open a file, the space group in force, allowed reflections only, what is
  // loaded.
  QPushButton *開く;
  QLineEdit *空間群;
  QCheckBox *消滅則;
  QLabel *結晶;
};

// Finds every control under `window`; a missing one is a fault of the layout and throws.
Controls find_controls(QWidget &window);

}  // namespace kyrenite
