<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
    <context>
        <name>controls</name>
        <message>
            <source>対称表示機能</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>回転指定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ウルフネット制御</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>プリンター設定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>格子定数</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>格子軸間角</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>投影方位</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>入射</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>投影</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Map径(cm)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>探索範囲</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>探索直径</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>指数サイズ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>太線</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>間隔</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>太さ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>細線</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>方位指定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>自由回転</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>プリンター定数</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ステレオ投影図の中心</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Font Size</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>計算</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>印刷</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>印刷設定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>終了</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ウルフネット非表示</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ウルフネット設定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>面方位投影</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>軸方位投影</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>面方位</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>軸方位</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>等角 (ウルフ)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>等積 (シュミット)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>上半球</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>下半球</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>両半球</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::ExportAction</name>
        <message>
            <source>保存できるのは SVG、PNG、PDF のファイルです（.svg .png .pdf）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>図を保存できませんでした: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>図を保存（PNG は 300 dpi）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>図を保存…</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::StereogramForm</name>
        <message>
            <source>この欄の数として読めるのは先頭の部分だけです。使われる値: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>小数点にはピリオド「.」を使ってください（例: 3.21）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>四指数 (h k i l) の i は −(h+k) にしてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>四指数 [u v t w] の t は −(u+v) にしてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>「計算」を押すとステレオ投影図を描きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>終了</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::MainWindow</name>
        <message>
            <source>ファイル(&amp;F)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>表示(&amp;V)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>言語</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ヘルプ(&amp;H)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kyrenite について…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kyrenite について</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;p&gt;&lt;b&gt;Kyrenite %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;結晶格子のステレオ投影図を描きます。&lt;/p&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;p&gt;使っているライブラリーとそのライセンス:&lt;/p&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;p&gt;日本語の表示には IPA フォント (IPA Font License v1.0) を使います。&lt;/p&gt;</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::PrintAction</name>
        <message>
            <source>印刷できませんでした。プリンターまたは出力先のファイルを確かめてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>プリンターが見つかりません。PDF ファイルへの印刷を選べます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>印刷…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>印刷したページは入力欄の値で計算し直したものです。画面の図はまだ描き直していません</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::RotationControls</name>
        <message>
            <source>この向きには回せません：回転後の指数を 0.01 単位に丸めるとすべて 0 になります</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::WulffControls</name>
        <message>
            <source>ウルフネット表示</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ウルフネット非表示</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ウルフネット</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>measure</name>
        <message>
            <source>共通の晶帯軸 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>共通の面 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>なし（平行）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>中心方向から </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>面間隔 d = </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>長さ </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ctrl+クリックでもう一つ選ぶと角度を測ります</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> と </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> のなす角 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>法線 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> と方向 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>面 </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>（バリアント </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>）</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>opening</name>
        <message>
            <source>ステレオ投影図</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::ToolsDock</name>
        <message>
            <source>ツール</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>tools</name>
        <message>
            <source>強度</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>試料ホルダー</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>円錐と菊池線</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>データ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>対称性</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>第二の結晶</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::HolderControls</name>
        <message>
            <source>α の限界 ±</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>β の限界 ±</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>α 軸の方位 (°)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>α 逆向き</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>β 逆向き</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>中心へ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>[1 1 0] か (1 1 1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>移動</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>到達範囲を表示</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>α 軸は画面の中で X から方位の角にあり、β 軸はそれに垂直で α に運ばれます。試料の方向 s は R_a(α) R_b(β) s へ移ります（右手系の能動回転）。逆向きは、その角の符号を変えます。</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>α と β は数で、限界の内にしてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>限界は 0 から 90° の数にしてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>α 軸の方位は −360 から 360° の数にしてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>移動先は 3 つ（六方晶では 4 つ）の数で、面は ( )、方向は [ ] で囲んでください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>四指数では t は −(u+v)、i は −(h+k) にしてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>移動先がゼロのベクトルです</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ここへ傾斜</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: α = %2°, β = %3°</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 には届きません（近い方: α = %2°, β = %3°）</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::IntensityControls</name>
        <message>
            <source>印の大きさ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>なし</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>X 線の |F|</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>電子線の |F|</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>結晶ファイルの原子から構造因子 |F| を求め、極の印の面積を |F| に比例させます。「許される反射のみ」では |F| が F(0 0 0) の 1e-6 未満の反射も消えます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>|F| には原子の位置を記した結晶ファイルを開いてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>この結晶の原子には、選んだ放射の形状因子がありません</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::ConeControls</name>
        <message>
            <source>円錐（極の右クリックメニューから）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>削除</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>菊池線</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>加速電圧（kV）。格子定数はオングストロームで</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>円錐…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>円錐</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>極からの角度 ψ（度、0 と 180 の間）:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::DataControls</name>
        <message>
            <source>データを描く…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>描く…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>外す</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>点を保存…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>極点図 {hkl}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>方位 (phi1,Phi,phi2) の行を極点図として描く面 {h k l}。六方晶では四指数も可</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shift+クリックで試料の座標の点を加えます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>データを描く</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CSV データ (*.csv);;すべてのファイル (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>加えた点を保存</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>点を保存できませんでした: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>極点図の面 {h k l} は三つ（六方晶では四つ）の数で、0 0 0 ではありません</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: 方位は極点図として描きます。面 {h k l} を入れてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>加えた点 %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 %2 行目: %3</source>
        </message>
    </context>
    <context>
        <name>kyrenite::SymmetryControls</name>
        <message>
            <source>対称要素を表示</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>点群の回転軸を記号（2 はレンズ、3 は三角、4 は四角、6 は六角）で、鏡映面を太い大円で描きます。空間群がなければ格子の対称です</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>面族 {h k l}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 1 0（空欄で消す）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>点群 %1（格子の対称：空間群なし）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>点群 %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>面族 %1：多重度 %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>面族は 3 つ（六方晶では 4 つ）の整数で書いてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>この面族を表示</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 回回転軸 %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>（回反 %1）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>鏡映面 %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::TableExport</name>
        <message>
            <source>表を書き出す…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>表をコピー</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>表はまだありません。先に「計算」で描いてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>表を書き出す</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>表を書き出せませんでした: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::HelpAction</name>
        <message>
            <source>&lt;h3&gt;ステレオ投影図を描く&lt;/h3&gt;&lt;p&gt;格子定数 a b c α β γ と投影の向き（面 (h k l) の法線か方向 [u v w]）を入れて「計算」を押すと、探索範囲の面の極か晶帯軸をラベル付きで描きます。箱の値は Enter で確定します。ファイル ▸ 開く… (Ctrl+O) で CIF を開くと格子と空間群が入ります。表示 ▸ ツール (Ctrl+T) で試料ホルダー、強度、円錐、データ、対称、第二の結晶を使えます。&lt;/p&gt;&lt;h3&gt;マウス&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;マークの上に置く: 指数、中心からの角度、面間隔を表示&lt;/li&gt;&lt;li&gt;Ctrl+クリックで 2 つのマーク: その間の角度と共通の晶帯（Esc で消す）&lt;/li&gt;&lt;li&gt;右ボタンでドラッグ: 結晶を回す&lt;/li&gt;&lt;li&gt;マークを右クリック: そのマークのメニュー（ここへ傾ける、円錐…）&lt;/li&gt;&lt;li&gt;ホイール: 指した点を中心に拡大・縮小&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;キー&lt;/h3&gt;&lt;table cellspacing="6"&gt;&lt;tr&gt;&lt;td&gt;← → ↑ ↓&lt;/td&gt;&lt;td&gt;5° ずつ傾ける&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Z / Ctrl+Shift+Z&lt;/td&gt;&lt;td&gt;前の向き / 次の向き&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl++ / Ctrl+- / Ctrl+0&lt;/td&gt;&lt;td&gt;拡大 / 縮小 / 図の全体&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+S&lt;/td&gt;&lt;td&gt;図を保存&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Shift+C&lt;/td&gt;&lt;td&gt;表をコピー&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;印刷&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+E&lt;/td&gt;&lt;td&gt;向きを Euler 角と行列で&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+T&lt;/td&gt;&lt;td&gt;ツール&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;このヘルプ&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;コマンドラインでも使えます: &lt;code&gt;kyrenite --help&lt;/code&gt;、&lt;code&gt;man kyrenite&lt;/code&gt;。&lt;/p&gt;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ヘルプ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Kyrenite のヘルプ</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::ZoomControls</name>
        <message>
            <source>拡大</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>縮小</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>図の全体</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>tips</name>
        <message>
            <source>格子定数（長さの単位は自由、比だけが効きます）。Enter で確定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>軸間角（度）。Enter で確定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>投影方位の指数：面方位投影では面 (h k l)、軸方位投影では方向 [u v w]。Enter で確定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>四指数の投影方位。Enter で確定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>指数を 1 ずつ増減して描き直します</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>投影図の直径 (cm)、最大 20。Enter で確定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>探索範囲 N：h² + k² + l² ≤ N² の指数を描きます（最大 20）。Enter で確定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>対称表示機能が on のときのベクトルの長さの上限（基本ベクトルの長さの倍数、最大 20）。Enter で確定</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ベクトルの長さを探索直径で制限します</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ベクトルの長さを探索範囲の 10 倍で制限します</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>指数は面 (h k l)：その法線を中心に置きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>指数は格子の方向 [u v w]：それを中心に置きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>面の極を描きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>晶帯軸を描きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>入力欄の値で投影図を描きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>見出しと投影図を 1 ページ印刷します</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>印刷する図の中心、プリンター定数、ラベルの大きさ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>終了します（何も保存しません）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>選んだ点が中心の真上に来るように図を回します</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>約 5° 傾けます：図は上へ動きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>約 5° 傾けます：図は下へ動きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>約 5° 傾けます：図は左へ動きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>約 5° 傾けます：図は右へ動きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>方位指定：クリックすると最も近い晶帯軸を選びます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>自由回転：クリックした点そのものを選びます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>画面の指数ラベルの大きさ (pt)。次に描くときから使います</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ラベルを重ならない位置に置き、置けないものは省きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>負の指数を数字の上の線で書きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ステレオ投影（等角、ウルフネット）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>等積投影（ランベルト、シュミットネット）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>上半球を描きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>下半球を描きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>両半球を描きます：上半球の印は塗り、下半球は白抜き</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ウルフネットを表示・非表示</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ネットの線の間隔・色・太さ・線種</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>この設定でネットを描き直します</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>太線の間隔（度）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>細線の間隔（度）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>太線の色</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>細線の色</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>太線の太さ（印刷の線幅）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>細線の太さ（印刷の線幅）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>太線の線種（画面）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>細線の線種（画面）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>この設定のまま閉じます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>プリンター定数 (twip)：半径がこれより大きい円は線分をつないで描きます</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>印刷する図の中心 X：用紙の左端から (twip、567 twip ≈ 1 cm)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>印刷する図の中心 Y：用紙の上端から (twip、567 twip ≈ 1 cm)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>印刷する指数ラベルの大きさ (pt)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>結晶ファイル (CIF) を開きます (Ctrl+O)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::PictureCurrency</name>
        <message>
            <source>図が古い：「計算」で描き直し</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>入力欄の値はこの図を描いた値と異なります。図を保存すると画面の図のまま、印刷すると入力欄の値で計算し直したページになります</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::CrystalControls</name>
        <message>
            <source>入力した格子は %1 の格子と合わないため、結晶名と空間群を外しました</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::PrinterControls</name>
        <message>
            <source>取消</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>開いたときの設定に戻して閉じます</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::OrientationControls</name>
        <message>
            <source>最後に入力した、または「計算」で描いた向きに戻し、面内の回転をなくします</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::MeasureControls</name>
        <message>
            <source>結晶 B %1（バリアント %2）</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>kyrenite::SecondCrystalControls</name>
        <message>
            <source>第二の結晶 B を重ねて描く</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>B の格子</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>a b c α β γ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>B の空間群</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>空欄は格子の対称</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>開く…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>方位関係</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>平行な面と方向</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>双晶（B は A）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A が先: KS (1 1 1)∥(0 1 1), [-1 0 1]∥[-1 -1 1]; NW (1 1 1)∥(0 1 1), [-1 -1 2]∥[0 -1 1]; Pitsch (0 1 0)∥(1 0 1), [1 0 1]∥[-1 1 1]; Bain (0 0 1)∥(0 0 1), [1 0 0]∥[1 1 0]; Burgers（bcc の A、hcp の B）(1 1 0)∥(0 0 0 1), [-1 1 -1]∥[2 -1 -1 0]</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>平行な面</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A の h k l、B の h k l</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>平行な方向</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A の u v w、B の u v w</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>双晶面</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>h k l（B は A をこの面の法線の回りに 180° 回したもの）</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>バリアント</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>すべて</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>バリアントの数 %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>結晶 B のファイルを開く</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CIF (*.cif *.CIF);;すべてのファイル (*)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>双晶面は数で書いてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>B の格子は 6 つの数 a b c α β γ で書いてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>平行な面と方向は数で書いてください</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>第二の結晶: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
