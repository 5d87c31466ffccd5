<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
    <context>
        <name>controls</name>
        <message>
            <source>空間群</source>
            <translation>Space group</translation>
        </message>
        <message>
            <source>開く…</source>
            <translation>Open…</translation>
        </message>
        <message>
            <source>消滅則</source>
            <translation>Allowed only</translation>
        </message>
        <message>
            <source>ラベル整理</source>
            <translation>Declutter</translation>
        </message>
        <message>
            <source>負数に上線</source>
            <translation>Overbars</translation>
        </message>
        <message>
            <source>元の向き</source>
            <translation>Reset view</translation>
        </message>
        <message>
            <source>対称表示機能</source>
            <translation>Symmetric</translation>
        </message>
        <message>
            <source>回転指定</source>
            <translation>Rotation</translation>
        </message>
        <message>
            <source>ウルフネット制御</source>
            <translation>Wulff net settings</translation>
        </message>
        <message>
            <source>プリンター設定</source>
            <translation>Printer settings</translation>
        </message>
        <message>
            <source>格子定数</source>
            <translation>Lattice</translation>
        </message>
        <message>
            <source>格子軸間角</source>
            <translation>Angles</translation>
        </message>
        <message>
            <source>投影方位</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>入射</source>
            <translation>Kind</translation>
        </message>
        <message>
            <source>投影</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Map径(cm)</source>
            <translation>Map D (cm)</translation>
        </message>
        <message>
            <source>探索範囲</source>
            <translation>Range</translation>
        </message>
        <message>
            <source>探索直径</source>
            <translation>Diameter</translation>
        </message>
        <message>
            <source>指数サイズ</source>
            <translation>Label size</translation>
        </message>
        <message>
            <source>太線</source>
            <translation>Thick</translation>
        </message>
        <message>
            <source>間隔</source>
            <translation>Step</translation>
        </message>
        <message>
            <source>太さ</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>細線</source>
            <translation>Thin</translation>
        </message>
        <message>
            <source>方位指定</source>
            <translation>Axis</translation>
        </message>
        <message>
            <source>自由回転</source>
            <translation>Free</translation>
        </message>
        <message>
            <source>プリンター定数</source>
            <translation>Arc limit</translation>
        </message>
        <message>
            <source>ステレオ投影図の中心</source>
            <translation>Projection centre</translation>
        </message>
        <message>
            <source>Font Size</source>
            <translation>Font size</translation>
        </message>
        <message>
            <source>計算</source>
            <translation>Draw</translation>
        </message>
        <message>
            <source>印刷</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>印刷設定</source>
            <translation>Print setup</translation>
        </message>
        <message>
            <source>終了</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>ウルフネット非表示</source>
            <translation>Wulff net off</translation>
        </message>
        <message>
            <source>ウルフネット設定</source>
            <translation>Wulff net settings</translation>
        </message>
        <message>
            <source>面方位投影</source>
            <translation>Plane (hkl)</translation>
        </message>
        <message>
            <source>軸方位投影</source>
            <translation>Axis [uvw]</translation>
        </message>
        <message>
            <source>面方位</source>
            <translation>Poles</translation>
        </message>
        <message>
            <source>軸方位</source>
            <translation>Axes</translation>
        </message>
        <message>
            <source>等角 (ウルフ)</source>
            <translation>Equal-angle (Wulff)</translation>
        </message>
        <message>
            <source>等積 (シュミット)</source>
            <translation>Equal-area (Schmidt)</translation>
        </message>
        <message>
            <source>上半球</source>
            <translation>Upper</translation>
        </message>
        <message>
            <source>下半球</source>
            <translation>Lower</translation>
        </message>
        <message>
            <source>両半球</source>
            <translation>Both</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::ExportAction</name>
        <message>
            <source>保存できるのは SVG、PNG、PDF のファイルです（.svg .png .pdf）</source>
            <translation>Pictures are saved as SVG, PNG or PDF files (.svg .png .pdf)</translation>
        </message>
        <message>
            <source>図を保存できませんでした: %1</source>
            <translation>The picture could not be saved: %1</translation>
        </message>
        <message>
            <source>図を保存（PNG は 300 dpi）</source>
            <translation>Save picture (PNG at 300 dpi)</translation>
        </message>
        <message>
            <source>図を保存…</source>
            <translation>Save picture…</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::StereogramForm</name>
        <message>
            <source>この欄の数として読めるのは先頭の部分だけです。使われる値: %1</source>
            <translation>Only the start of this box reads as a number. Value used: %1</translation>
        </message>
        <message>
            <source>小数点にはピリオド「.」を使ってください（例: 3.21）</source>
            <translation>Use a full stop "." as the decimal point (e.g. 3.21)</translation>
        </message>
        <message>
            <source>四指数 (h k i l) の i は −(h+k) にしてください</source>
            <translation>In the four indices (h k i l), i must be −(h+k)</translation>
        </message>
        <message>
            <source>四指数 [u v t w] の t は −(u+v) にしてください</source>
            <translation>In the four indices [u v t w], t must be −(u+v)</translation>
        </message>
        <message>
            <source>「計算」を押すとステレオ投影図を描きます</source>
            <translation>Press "Draw" to draw the stereographic projection</translation>
        </message>
        <message>
            <source>終了</source>
            <translation>Quit</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::MainWindow</name>
        <message>
            <source>ファイル(&amp;F)</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>表示(&amp;V)</source>
            <translation>&amp;View</translation>
        </message>
        <message>
            <source>言語</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>ヘルプ(&amp;H)</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>Kyrenite について…</source>
            <translation>About Kyrenite…</translation>
        </message>
        <message>
            <source>Kyrenite について</source>
            <translation>About Kyrenite</translation>
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;Kyrenite %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;結晶格子のステレオ投影図を描きます。&lt;/p&gt;</source>
            <translation>&lt;p&gt;&lt;b&gt;Kyrenite %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Draws stereographic projections of crystal lattices.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;使っているライブラリーとそのライセンス:&lt;/p&gt;</source>
            <translation>&lt;p&gt;Libraries it uses and their licences:&lt;/p&gt;</translation>
        </message>
        <message>
            <source>&lt;p&gt;日本語の表示には IPA フォント (IPA Font License v1.0) を使います。&lt;/p&gt;</source>
            <translation>&lt;p&gt;Japanese text is shown in the IPA fonts (IPA Font License v1.0).&lt;/p&gt;</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::PrintAction</name>
        <message>
            <source>印刷できませんでした。プリンターまたは出力先のファイルを確かめてください</source>
            <translation>Printing failed. Check the printer or the output file</translation>
        </message>
        <message>
            <source>プリンターが見つかりません。PDF ファイルへの印刷を選べます</source>
            <translation>No printer found. You can print to a PDF file</translation>
        </message>
        <message>
            <source>印刷…</source>
            <translation>Print…</translation>
        </message>
        <message>
            <source>印刷したページは入力欄の値で計算し直したものです。画面の図はまだ描き直していません</source>
            <translation>The printed page was computed again from the values in the boxes; the picture on screen has not been redrawn yet</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::RotationControls</name>
        <message>
            <source>この向きには回せません：回転後の指数を 0.01 単位に丸めるとすべて 0 になります</source>
            <translation>Cannot turn this way: rounded to 0.01, the turned indices are all 0</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::WulffControls</name>
        <message>
            <source>ウルフネット表示</source>
            <translation>Wulff net on</translation>
        </message>
        <message>
            <source>ウルフネット非表示</source>
            <translation>Wulff net off</translation>
        </message>
        <message>
            <source>ウルフネット</source>
            <translation>Wulff net</translation>
        </message>
    </context>
    <context>
        <name>measure</name>
        <message>
            <source>共通の晶帯軸 </source>
            <translation>common zone axis </translation>
        </message>
        <message>
            <source>共通の面 </source>
            <translation>common plane </translation>
        </message>
        <message>
            <source>なし（平行）</source>
            <translation>none (parallel)</translation>
        </message>
        <message>
            <source>中心方向から </source>
            <translation>from the centre </translation>
        </message>
        <message>
            <source>面間隔 d = </source>
            <translation>spacing d = </translation>
        </message>
        <message>
            <source>長さ </source>
            <translation>length </translation>
        </message>
        <message>
            <source>Ctrl+クリックでもう一つ選ぶと角度を測ります</source>
            <translation>Ctrl+click another mark to measure the angle</translation>
        </message>
        <message>
            <source> と </source>
            <translation> and </translation>
        </message>
        <message>
            <source> のなす角 </source>
            <translation>: angle </translation>
        </message>
        <message>
            <source>法線 </source>
            <translation>normal </translation>
        </message>
        <message>
            <source> と方向 </source>
            <translation> and direction </translation>
        </message>
        <message>
            <source>面 </source>
            <translation>plane </translation>
        </message>
        <message>
            <source>（バリアント </source>
            <translation> (variant </translation>
        </message>
        <message>
            <source>）</source>
            <translation>)</translation>
        </message>
    </context>
    <context>
        <name>opening</name>
        <message>
            <source>ステレオ投影図</source>
            <translation>Stereographic projection</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::SessionControls</name>
        <message>
            <source>セッションを保存…</source>
            <translation>Save session…</translation>
        </message>
        <message>
            <source>セッションを開く…</source>
            <translation>Open session…</translation>
        </message>
        <message>
            <source>起動時に前回のセッションを復元</source>
            <translation>Restore last session at start-up</translation>
        </message>
        <message>
            <source>セッションを保存</source>
            <translation>Save session</translation>
        </message>
        <message>
            <source>セッションを開く</source>
            <translation>Open session</translation>
        </message>
        <message>
            <source>セッションを保存できませんでした: %1</source>
            <translation>Could not save the session: %1</translation>
        </message>
        <message>
            <source>Kyrenite セッション (*.json);;すべてのファイル (*)</source>
            <translation>Kyrenite session (*.json);;All files (*)</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::CrystalControls</name>
        <message>
            <source>開く…</source>
            <translation>Open crystal…</translation>
        </message>
        <message>
            <source>Hermann–Mauguin 記号（例: Fm-3m、P6_3/mmc）または番号 1〜230。空欄は P 1</source>
            <translation>Hermann–Mauguin symbol (e.g. Fm-3m, P6_3/mmc) or number 1–230; blank means P 1</translation>
        </message>
        <message>
            <source>面方位を、空間群が許す最低次の反射 n(h k l) で描きます</source>
            <translation>Draws each plane normal as its lowest reflection n(h k l) that the space group allows</translation>
        </message>
        <message>
            <source>結晶ファイルを開く</source>
            <translation>Open crystal file</translation>
        </message>
        <message>
            <source>CIF (*.cif *.CIF);;すべてのファイル (*)</source>
            <translation>CIF (*.cif *.CIF);;All files (*)</translation>
        </message>
        <message>
            <source>入力した格子は %1 の格子と合わないため、結晶名と空間群を外しました</source>
            <translation>The cell typed no longer matches %1: its name and space group were dropped</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::OrientationControls</name>
        <message>
            <source>h k l の向きに戻し、面内の回転をなくします</source>
            <translation>Back to the h k l direction, with no in-plane turn</translation>
        </message>
        <message>
            <source>最後に入力した、または「計算」で描いた向きに戻し、面内の回転をなくします</source>
            <translation>Back to the direction last typed or drawn with Draw, with no in-plane turn</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::EulerControls</name>
        <message>
            <source>向き（オイラー角）…</source>
            <translation>Orientation (Euler angles)…</translation>
        </message>
        <message>
            <source>Bunge のオイラー角 φ1 Φ φ2（度）。受動: 結晶の座標 = g · 試料の座標。試料: X 右、Y 上、Z 手前。結晶: x ∥ a、z ∥ c*（六方晶も）</source>
            <translation>Bunge Euler angles φ1 Φ φ2 (degrees). Passive: crystal coordinates = g · sample coordinates. Sample: X right, Y up, Z towards you. Crystal: x ∥ a, z ∥ c* (hexagonal cells too)</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::OrientationDialog</name>
        <message>
            <source>向き</source>
            <translation>Orientation</translation>
        </message>
        <message>
            <source>オイラー角（Bunge、度）</source>
            <translation>Euler angles (Bunge, degrees)</translation>
        </message>
        <message>
            <source>行列 g（行ごと）</source>
            <translation>Matrix g (by rows)</translation>
        </message>
        <message>
            <source>受動の向き: 結晶の座標 = g · 試料の座標。試料: X 右、Y 上、Z 手前。結晶: x ∥ a、z ∥ c*（六方晶も）</source>
            <translation>Passive orientation: crystal coordinates = g · sample coordinates. Sample: X right, Y up, Z towards you. Crystal: x ∥ a, z ∥ c* (hexagonal cells too)</translation>
        </message>
        <message>
            <source>文字でコピー</source>
            <translation>Copy as text</translation>
        </message>
        <message>
            <source>角度はどれも数で書いてください</source>
            <translation>Write each angle as a number</translation>
        </message>
        <message>
            <source>g の成分はどれも数で書いてください</source>
            <translation>Write each element of g as a number</translation>
        </message>
        <message>
            <source>g は行が正規直交で行列式が +1 の回転にしてください（誤差 1e-6 まで）</source>
            <translation>g must be a rotation: orthonormal rows and determinant +1 (within 1e-6)</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::ToolsDock</name>
        <message>
            <source>ツール</source>
            <translation>Tools</translation>
        </message>
    </context>
    <context>
        <name>tools</name>
        <message>
            <source>強度</source>
            <translation>Intensity</translation>
        </message>
        <message>
            <source>試料ホルダー</source>
            <translation>Specimen holder</translation>
        </message>
        <message>
            <source>円錐と菊池線</source>
            <translation>Cones and Kikuchi bands</translation>
        </message>
        <message>
            <source>データ</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>対称性</source>
            <translation>Symmetry</translation>
        </message>
        <message>
            <source>第二の結晶</source>
            <translation>Second crystal</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::HolderControls</name>
        <message>
            <source>α の限界 ±</source>
            <translation>α limit ±</translation>
        </message>
        <message>
            <source>β の限界 ±</source>
            <translation>β limit ±</translation>
        </message>
        <message>
            <source>α 軸の方位 (°)</source>
            <translation>α axis azimuth (°)</translation>
        </message>
        <message>
            <source>α 逆向き</source>
            <translation>α reversed</translation>
        </message>
        <message>
            <source>β 逆向き</source>
            <translation>β reversed</translation>
        </message>
        <message>
            <source>中心へ</source>
            <translation>To centre</translation>
        </message>
        <message>
            <source>[1 1 0] か (1 1 1)</source>
            <translation>[1 1 0] or (1 1 1)</translation>
        </message>
        <message>
            <source>移動</source>
            <translation>Go</translation>
        </message>
        <message>
            <source>到達範囲を表示</source>
            <translation>Show reach</translation>
        </message>
        <message>
            <source>α 軸は画面の中で X から方位の角にあり、β 軸はそれに垂直で α に運ばれます。試料の方向 s は R_a(α) R_b(β) s へ移ります（右手系の能動回転）。逆向きは、その角の符号を変えます。</source>
            <translation>The α axis lies in the picture at the azimuth from X; the β axis is perpendicular to it and carried by α. A sample direction s goes to R_a(α) R_b(β) s (active, right-handed). Reversed negates that angle.</translation>
        </message>
        <message>
            <source>α と β は数で、限界の内にしてください</source>
            <translation>α and β must be numbers within the limits</translation>
        </message>
        <message>
            <source>限界は 0 から 90° の数にしてください</source>
            <translation>The limits must be numbers from 0 to 90°</translation>
        </message>
        <message>
            <source>α 軸の方位は −360 から 360° の数にしてください</source>
            <translation>The α axis azimuth must be a number from −360 to 360°</translation>
        </message>
        <message>
            <source>移動先は 3 つ（六方晶では 4 つ）の数で、面は ( )、方向は [ ] で囲んでください</source>
            <translation>Give the target as three numbers (four on a hexagonal cell), a plane in ( ), a direction in [ ]</translation>
        </message>
        <message>
            <source>四指数では t は −(u+v)、i は −(h+k) にしてください</source>
            <translation>Of four indices, t must be −(u+v) and i −(h+k)</translation>
        </message>
        <message>
            <source>移動先がゼロのベクトルです</source>
            <translation>The target is the zero vector</translation>
        </message>
        <message>
            <source>ここへ傾斜</source>
            <translation>Tilt here</translation>
        </message>
        <message>
            <source>%1: α = %2°, β = %3°</source>
            <translation>%1: α = %2°, β = %3°</translation>
        </message>
        <message>
            <source>%1 には届きません（近い方: α = %2°, β = %3°）</source>
            <translation>%1 is out of the holder's reach (nearer: α = %2°, β = %3°)</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::IntensityControls</name>
        <message>
            <source>印の大きさ</source>
            <translation>Mark size</translation>
        </message>
        <message>
            <source>なし</source>
            <translation>None</translation>
        </message>
        <message>
            <source>X 線の |F|</source>
            <translation>X-ray |F|</translation>
        </message>
        <message>
            <source>電子線の |F|</source>
            <translation>Electron |F|</translation>
        </message>
        <message>
            <source>結晶ファイルの原子から構造因子 |F| を求め、極の印の面積を |F| に比例させます。「許される反射のみ」では |F| が F(0 0 0) の 1e-6 未満の反射も消えます</source>
            <translation>Structure factors |F| from the atoms of the crystal file; each pole's mark has an area proportional to its |F|. With "Allowed only", reflections whose |F| is below 1e-6 of F(0 0 0) are left out too</translation>
        </message>
        <message>
            <source>|F| には原子の位置を記した結晶ファイルを開いてください</source>
            <translation>For |F|, open a crystal file that lists atom positions</translation>
        </message>
        <message>
            <source>この結晶の原子には、選んだ放射の形状因子がありません</source>
            <translation>An atom of this crystal has no form factor for the radiation chosen</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::ConeControls</name>
        <message>
            <source>円錐（極の右クリックメニューから）</source>
            <translation>Cones (from a pole's right-click menu)</translation>
        </message>
        <message>
            <source>削除</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>菊池線</source>
            <translation>Kikuchi bands</translation>
        </message>
        <message>
            <source>加速電圧（kV）。格子定数はオングストロームで</source>
            <translation>Accelerating voltage (kV); lattice constants in ångström</translation>
        </message>
        <message>
            <source>円錐…</source>
            <translation>Cone…</translation>
        </message>
        <message>
            <source>円錐</source>
            <translation>Cone</translation>
        </message>
        <message>
            <source>極からの角度 ψ（度、0 と 180 の間）:</source>
            <translation>Angle ψ from the pole (degrees, between 0 and 180):</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::DataControls</name>
        <message>
            <source>データを描く…</source>
            <translation>Plot data…</translation>
        </message>
        <message>
            <source>描く…</source>
            <translation>Plot…</translation>
        </message>
        <message>
            <source>外す</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>点を保存…</source>
            <translation>Save points…</translation>
        </message>
        <message>
            <source>極点図 {hkl}</source>
            <translation>Pole figure {hkl}</translation>
        </message>
        <message>
            <source>方位 (phi1,Phi,phi2) の行を極点図として描く面 {h k l}。六方晶では四指数も可</source>
            <translation>The form {h k l} whose pole figure the orientation rows (phi1,Phi,phi2) are drawn as; four indices on a hexagonal cell</translation>
        </message>
        <message>
            <source>Shift+クリックで試料の座標の点を加えます</source>
            <translation>Shift+click adds a point of the sample frame</translation>
        </message>
        <message>
            <source>データを描く</source>
            <translation>Plot data</translation>
        </message>
        <message>
            <source>CSV データ (*.csv);;すべてのファイル (*)</source>
            <translation>CSV data (*.csv);;All files (*)</translation>
        </message>
        <message>
            <source>加えた点を保存</source>
            <translation>Save the added points</translation>
        </message>
        <message>
            <source>点を保存できませんでした: %1</source>
            <translation>Could not save the points: %1</translation>
        </message>
        <message>
            <source>極点図の面 {h k l} は三つ（六方晶では四つ）の数で、0 0 0 ではありません</source>
            <translation>The pole figure's form {h k l} is three numbers (four on a hexagonal cell), not 0 0 0</translation>
        </message>
        <message>
            <source>%1: 方位は極点図として描きます。面 {h k l} を入れてください</source>
            <translation>%1: orientations are drawn as a pole figure: enter its form {h k l}</translation>
        </message>
        <message>
            <source>加えた点 %1</source>
            <translation>Added point %1</translation>
        </message>
        <message>
            <source>%1 %2 行目: %3</source>
            <translation>%1 line %2: %3</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::SymmetryControls</name>
        <message>
            <source>対称要素を表示</source>
            <translation>Show symmetry elements</translation>
        </message>
        <message>
            <source>点群の回転軸を記号（2 はレンズ、3 は三角、4 は四角、6 は六角）で、鏡映面を太い大円で描きます。空間群がなければ格子の対称です</source>
            <translation>Draws the point group's rotation axes as their symbols (2 a lens, 3 a triangle, 4 a square, 6 a hexagon) and its mirrors as heavy great circles. Without a space group, the lattice's own symmetry</translation>
        </message>
        <message>
            <source>面族 {h k l}</source>
            <translation>Form {h k l}</translation>
        </message>
        <message>
            <source>1 1 0（空欄で消す）</source>
            <translation>1 1 0 (empty: none)</translation>
        </message>
        <message>
            <source>点群 %1（格子の対称：空間群なし）</source>
            <translation>Point group %1 (the lattice's: no space group)</translation>
        </message>
        <message>
            <source>点群 %1</source>
            <translation>Point group %1</translation>
        </message>
        <message>
            <source>面族 %1：多重度 %2</source>
            <translation>Form %1: multiplicity %2</translation>
        </message>
        <message>
            <source>面族は 3 つ（六方晶では 4 つ）の整数で書いてください</source>
            <translation>Type a form as 3 whole numbers (4 on a hexagonal cell)</translation>
        </message>
        <message>
            <source>この面族を表示</source>
            <translation>Show this form</translation>
        </message>
        <message>
            <source>%1 回回転軸 %2</source>
            <translation>%1-fold axis %2</translation>
        </message>
        <message>
            <source>（回反 %1）</source>
            <translation> with %1</translation>
        </message>
        <message>
            <source>鏡映面 %1</source>
            <translation>Mirror %1</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::TableExport</name>
        <message>
            <source>表を書き出す…</source>
            <translation>Export table…</translation>
        </message>
        <message>
            <source>表をコピー</source>
            <translation>Copy table</translation>
        </message>
        <message>
            <source>表はまだありません。先に「計算」で描いてください</source>
            <translation>No table yet: press "Draw" first</translation>
        </message>
        <message>
            <source>表を書き出す</source>
            <translation>Export table</translation>
        </message>
        <message>
            <source>表を書き出せませんでした: %1</source>
            <translation>The table could not be written: %1</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::HelpAction</name>
        <message>
            <source>&lt;h3&gt;ステレオ投影図を描く&lt;/h3&gt;&lt;p&gt;格子定数 a b c α β γ と投影の向き（面 (h k l) の法線か方向 [u v w]）を入れて「計算」を押すと、探索範囲の面の極か晶帯軸をラベル付きで描きます。箱の値は Enter で確定します。ファイル ▸ 開く… (Ctrl+O) で CIF を開くと格子と空間群が入ります。表示 ▸ ツール (Ctrl+T) で試料ホルダー、強度、円錐、データ、対称、第二の結晶を使えます。&lt;/p&gt;&lt;h3&gt;マウス&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;マークの上に置く: 指数、中心からの角度、面間隔を表示&lt;/li&gt;&lt;li&gt;Ctrl+クリックで 2 つのマーク: その間の角度と共通の晶帯（Esc で消す）&lt;/li&gt;&lt;li&gt;右ボタンでドラッグ: 結晶を回す&lt;/li&gt;&lt;li&gt;マークを右クリック: そのマークのメニュー（ここへ傾ける、円錐…）&lt;/li&gt;&lt;li&gt;ホイール: 指した点を中心に拡大・縮小&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;キー&lt;/h3&gt;&lt;table cellspacing="6"&gt;&lt;tr&gt;&lt;td&gt;← → ↑ ↓&lt;/td&gt;&lt;td&gt;5° ずつ傾ける&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Z / Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;前の向き / 次の向き&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl++ / Ctrl+- / Ctrl+0&lt;/td&gt;&lt;td&gt;拡大 / 縮小 / 図の全体&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+S&lt;/td&gt;&lt;td&gt;図を保存&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Shift+C&lt;/td&gt;&lt;td&gt;表をコピー&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;印刷&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+E&lt;/td&gt;&lt;td&gt;向きを Euler 角と行列で&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+T&lt;/td&gt;&lt;td&gt;ツール&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;このヘルプ&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;コマンドラインでも使えます: &lt;code&gt;kyrenite --help&lt;/code&gt;、&lt;code&gt;man kyrenite&lt;/code&gt;。&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Drawing a stereogram&lt;/h3&gt;&lt;p&gt;Type the lattice constants a b c α β γ and the projection direction (the normal of a plane (h k l) or a direction [u v w]) and press "Draw": every plane pole or zone axis within the search range is drawn, labelled. Enter confirms a box's value. File ▸ Open… (Ctrl+O) opens a CIF, which fills in the cell and the space group. View ▸ Tools (Ctrl+T) holds the specimen holder, intensities, cones, data, symmetry and a second crystal.&lt;/p&gt;&lt;h3&gt;Mouse&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Over a mark: its indices, its angle from the centre and its spacing&lt;/li&gt;&lt;li&gt;Ctrl+click two marks: the angle between them and their common zone (Esc clears)&lt;/li&gt;&lt;li&gt;Drag with the right button: turn the crystal&lt;/li&gt;&lt;li&gt;Right click on a mark: its menu (Tilt here, Cone…)&lt;/li&gt;&lt;li&gt;Wheel: zoom in and out about the point under the pointer&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;table cellspacing="6"&gt;&lt;tr&gt;&lt;td&gt;← → ↑ ↓&lt;/td&gt;&lt;td&gt;tilt by 5°&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Z / Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;previous / next orientation&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl++ / Ctrl+- / Ctrl+0&lt;/td&gt;&lt;td&gt;zoom in / zoom out / whole picture&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+S&lt;/td&gt;&lt;td&gt;save the picture&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Shift+C&lt;/td&gt;&lt;td&gt;copy the table&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;print&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+E&lt;/td&gt;&lt;td&gt;the orientation as Euler angles and a matrix&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+T&lt;/td&gt;&lt;td&gt;tools&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;Everything is also on the command line: &lt;code&gt;kyrenite --help&lt;/code&gt;, &lt;code&gt;man kyrenite&lt;/code&gt;.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>ヘルプ</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Kyrenite のヘルプ</source>
            <translation>Kyrenite help</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::ZoomControls</name>
        <message>
            <source>拡大</source>
            <translation>Zoom in</translation>
        </message>
        <message>
            <source>縮小</source>
            <translation>Zoom out</translation>
        </message>
        <message>
            <source>図の全体</source>
            <translation>Whole picture</translation>
        </message>
    </context>
    <context>
        <name>tips</name>
        <message>
            <source>格子定数（長さの単位は自由、比だけが効きます）。Enter で確定</source>
            <translation>Lattice constant (any length unit; only the ratios matter). Confirm with Enter</translation>
        </message>
        <message>
            <source>軸間角（度）。Enter で確定</source>
            <translation>Interaxial angle in degrees. Confirm with Enter</translation>
        </message>
        <message>
            <source>投影方位の指数：面方位投影では面 (h k l)、軸方位投影では方向 [u v w]。Enter で確定</source>
            <translation>Index of the projection direction: the plane (h k l) under Plane, the direction [u v w] under Axis. Confirm with Enter</translation>
        </message>
        <message>
            <source>四指数の投影方位。Enter で確定</source>
            <translation>The projection direction in four indices. Confirm with Enter</translation>
        </message>
        <message>
            <source>指数を 1 ずつ増減して描き直します</source>
            <translation>Steps the index by 1 and redraws</translation>
        </message>
        <message>
            <source>投影図の直径 (cm)、最大 20。Enter で確定</source>
            <translation>Diameter of the projection in cm, at most 20. Confirm with Enter</translation>
        </message>
        <message>
            <source>探索範囲 N：h² + k² + l² ≤ N² の指数を描きます（最大 20）。Enter で確定</source>
            <translation>Search range N: indices with h² + k² + l² ≤ N² are drawn (at most 20). Confirm with Enter</translation>
        </message>
        <message>
            <source>対称表示機能が on のときのベクトルの長さの上限（基本ベクトルの長さの倍数、最大 20）。Enter で確定</source>
            <translation>With Symmetric on: the longest vector drawn, as a multiple of the basis vectors' lengths (at most 20). Confirm with Enter</translation>
        </message>
        <message>
            <source>ベクトルの長さを探索直径で制限します</source>
            <translation>Bound the vectors' length by the search diameter</translation>
        </message>
        <message>
            <source>ベクトルの長さを探索範囲の 10 倍で制限します</source>
            <translation>Bound the vectors' length by ten times the search range</translation>
        </message>
        <message>
            <source>指数は面 (h k l)：その法線を中心に置きます</source>
            <translation>The indices name a plane (h k l): its normal is put at the centre</translation>
        </message>
        <message>
            <source>指数は格子の方向 [u v w]：それを中心に置きます</source>
            <translation>The indices name a lattice direction [u v w]: it is put at the centre</translation>
        </message>
        <message>
            <source>面の極を描きます</source>
            <translation>Draw the plane poles</translation>
        </message>
        <message>
            <source>晶帯軸を描きます</source>
            <translation>Draw the zone axes</translation>
        </message>
        <message>
            <source>入力欄の値で投影図を描きます</source>
            <translation>Draw the projection from the values in the boxes</translation>
        </message>
        <message>
            <source>見出しと投影図を 1 ページ印刷します</source>
            <translation>Print one page: the header and the projection</translation>
        </message>
        <message>
            <source>印刷する図の中心、プリンター定数、ラベルの大きさ</source>
            <translation>The printed projection's centre, the printer constant and the label size</translation>
        </message>
        <message>
            <source>終了します（何も保存しません）</source>
            <translation>Quit (nothing is saved)</translation>
        </message>
        <message>
            <source>選んだ点が中心の真上に来るように図を回します</source>
            <translation>Turn the picture so that the picked point stands straight above the centre</translation>
        </message>
        <message>
            <source>約 5° 傾けます：図は上へ動きます</source>
            <translation>Tilt by about 5°: the picture moves up</translation>
        </message>
        <message>
            <source>約 5° 傾けます：図は下へ動きます</source>
            <translation>Tilt by about 5°: the picture moves down</translation>
        </message>
        <message>
            <source>約 5° 傾けます：図は左へ動きます</source>
            <translation>Tilt by about 5°: the picture moves left</translation>
        </message>
        <message>
            <source>約 5° 傾けます：図は右へ動きます</source>
            <translation>Tilt by about 5°: the picture moves right</translation>
        </message>
        <message>
            <source>方位指定：クリックすると最も近い晶帯軸を選びます</source>
            <translation>Axis: a click on the picture picks the nearest zone axis</translation>
        </message>
        <message>
            <source>自由回転：クリックした点そのものを選びます</source>
            <translation>Free: a click on the picture picks the point itself</translation>
        </message>
        <message>
            <source>画面の指数ラベルの大きさ (pt)。次に描くときから使います</source>
            <translation>Size of the index labels on screen (pt), used from the next drawing</translation>
        </message>
        <message>
            <source>ラベルを重ならない位置に置き、置けないものは省きます</source>
            <translation>Place the labels where they do not overlap; leave out those that find no room</translation>
        </message>
        <message>
            <source>負の指数を数字の上の線で書きます</source>
            <translation>Write negative indices with a bar over the digit</translation>
        </message>
        <message>
            <source>ステレオ投影（等角、ウルフネット）</source>
            <translation>Stereographic projection (equal-angle, Wulff net)</translation>
        </message>
        <message>
            <source>等積投影（ランベルト、シュミットネット）</source>
            <translation>Equal-area projection (Lambert, Schmidt net)</translation>
        </message>
        <message>
            <source>上半球を描きます</source>
            <translation>Draw the upper hemisphere</translation>
        </message>
        <message>
            <source>下半球を描きます</source>
            <translation>Draw the lower hemisphere</translation>
        </message>
        <message>
            <source>両半球を描きます：上半球の印は塗り、下半球は白抜き</source>
            <translation>Draw both hemispheres: upper marks filled, lower ones open</translation>
        </message>
        <message>
            <source>ウルフネットを表示・非表示</source>
            <translation>Show or hide the Wulff net</translation>
        </message>
        <message>
            <source>ネットの線の間隔・色・太さ・線種</source>
            <translation>Spacing, colour, width and style of the net's lines</translation>
        </message>
        <message>
            <source>この設定でネットを描き直します</source>
            <translation>Redraw the net with these settings</translation>
        </message>
        <message>
            <source>太線の間隔（度）</source>
            <translation>Spacing of the thick lines (degrees)</translation>
        </message>
        <message>
            <source>細線の間隔（度）</source>
            <translation>Spacing of the thin lines (degrees)</translation>
        </message>
        <message>
            <source>太線の色</source>
            <translation>Colour of the thick lines</translation>
        </message>
        <message>
            <source>細線の色</source>
            <translation>Colour of the thin lines</translation>
        </message>
        <message>
            <source>太線の太さ（印刷の線幅）</source>
            <translation>Width of the thick lines (on paper)</translation>
        </message>
        <message>
            <source>細線の太さ（印刷の線幅）</source>
            <translation>Width of the thin lines (on paper)</translation>
        </message>
        <message>
            <source>太線の線種（画面）</source>
            <translation>Style of the thick lines (on screen)</translation>
        </message>
        <message>
            <source>細線の線種（画面）</source>
            <translation>Style of the thin lines (on screen)</translation>
        </message>
        <message>
            <source>この設定のまま閉じます</source>
            <translation>Close, keeping these settings</translation>
        </message>
        <message>
            <source>プリンター定数 (twip)：半径がこれより大きい円は線分をつないで描きます</source>
            <translation>Printer constant (twips): circles of a larger radius are drawn as chains of segments</translation>
        </message>
        <message>
            <source>印刷する図の中心 X：用紙の左端から (twip、567 twip ≈ 1 cm)</source>
            <translation>Printed centre X, from the paper's left edge (twips; 567 twips ≈ 1 cm)</translation>
        </message>
        <message>
            <source>印刷する図の中心 Y：用紙の上端から (twip、567 twip ≈ 1 cm)</source>
            <translation>Printed centre Y, from the paper's top edge (twips; 567 twips ≈ 1 cm)</translation>
        </message>
        <message>
            <source>印刷する指数ラベルの大きさ (pt)</source>
            <translation>Size of the printed index labels (pt)</translation>
        </message>
        <message>
            <source>結晶ファイル (CIF) を開きます (Ctrl+O)</source>
            <translation>Open a crystal file (CIF) (Ctrl+O)</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::PictureCurrency</name>
        <message>
            <source>図が古い：「計算」で描き直し</source>
            <translation>Out of date: press Draw</translation>
        </message>
        <message>
            <source>入力欄の値はこの図を描いた値と異なります。図を保存すると画面の図のまま、印刷すると入力欄の値で計算し直したページになります</source>
            <translation>The values in the boxes differ from those this picture was drawn from. Save picture writes the picture as shown; Print computes its page again from the boxes</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::PrinterControls</name>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>開いたときの設定に戻して閉じます</source>
            <translation>Close, restoring the settings as they were when the panel opened</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::MeasureControls</name>
        <message>
            <source>結晶 B %1（バリアント %2）</source>
            <translation>crystal B %1 (variant %2)</translation>
        </message>
    </context>
    <context>
        <name>kyrenite::SecondCrystalControls</name>
        <message>
            <source>第二の結晶 B を重ねて描く</source>
            <translation>Draw a second crystal B over A</translation>
        </message>
        <message>
            <source>B の格子</source>
            <translation>B's lattice</translation>
        </message>
        <message>
            <source>a b c α β γ</source>
            <translation>a b c α β γ</translation>
        </message>
        <message>
            <source>B の空間群</source>
            <translation>B's space group</translation>
        </message>
        <message>
            <source>空欄は格子の対称</source>
            <translation>empty: the lattice's own symmetry</translation>
        </message>
        <message>
            <source>開く…</source>
            <translation>Open…</translation>
        </message>
        <message>
            <source>方位関係</source>
            <translation>Relationship</translation>
        </message>
        <message>
            <source>平行な面と方向</source>
            <translation>Parallel planes and directions</translation>
        </message>
        <message>
            <source>双晶（B は A）</source>
            <translation>Twin (B is A)</translation>
        </message>
        <message>
            <source>A が先: KS (1 1 1)∥(0 1 1), [-1 0 1]∥[-1 -1 1]; NW (1 1 1)∥(0 1 1), [-1 -1 2]∥[0 -1 1]; Pitsch (0 1 0)∥(1 0 1), [1 0 1]∥[-1 1 1]; Bain (0 0 1)∥(0 0 1), [1 0 0]∥[1 1 0]; Burgers（bcc の A、hcp の B）(1 1 0)∥(0 0 0 1), [-1 1 -1]∥[2 -1 -1 0]</source>
            <translation>A first: KS (1 1 1)∥(0 1 1), [-1 0 1]∥[-1 -1 1]; NW (1 1 1)∥(0 1 1), [-1 -1 2]∥[0 -1 1]; Pitsch (0 1 0)∥(1 0 1), [1 0 1]∥[-1 1 1]; Bain (0 0 1)∥(0 0 1), [1 0 0]∥[1 1 0]; Burgers (bcc A, hcp B) (1 1 0)∥(0 0 0 1), [-1 1 -1]∥[2 -1 -1 0]</translation>
        </message>
        <message>
            <source>平行な面</source>
            <translation>Parallel planes</translation>
        </message>
        <message>
            <source>A の h k l、B の h k l</source>
            <translation>h k l of A, h k l of B</translation>
        </message>
        <message>
            <source>平行な方向</source>
            <translation>Parallel directions</translation>
        </message>
        <message>
            <source>A の u v w、B の u v w</source>
            <translation>u v w of A, u v w of B</translation>
        </message>
        <message>
            <source>双晶面</source>
            <translation>Twin plane</translation>
        </message>
        <message>
            <source>h k l（B は A をこの面の法線の回りに 180° 回したもの）</source>
            <translation>h k l (B is A turned 180° about the plane's normal)</translation>
        </message>
        <message>
            <source>バリアント</source>
            <translation>Variant</translation>
        </message>
        <message>
            <source>すべて</source>
            <translation>all</translation>
        </message>
        <message>
            <source>バリアントの数 %1</source>
            <translation>%1 variants</translation>
        </message>
        <message>
            <source>結晶 B のファイルを開く</source>
            <translation>Open the file of crystal B</translation>
        </message>
        <message>
            <source>CIF (*.cif *.CIF);;すべてのファイル (*)</source>
            <translation>CIF (*.cif *.CIF);;All files (*)</translation>
        </message>
        <message>
            <source>双晶面は数で書いてください</source>
            <translation>Write the twin plane in numbers</translation>
        </message>
        <message>
            <source>B の格子は 6 つの数 a b c α β γ で書いてください</source>
            <translation>Write B's lattice as six numbers a b c α β γ</translation>
        </message>
        <message>
            <source>平行な面と方向は数で書いてください</source>
            <translation>Write the parallel planes and directions in numbers</translation>
        </message>
        <message>
            <source>第二の結晶: %1</source>
            <translation>Second crystal: %1</translation>
        </message>
    </context>
</TS>
