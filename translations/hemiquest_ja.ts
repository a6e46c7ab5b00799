<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>ネタバレ：下の「正しい」ボタンか、ここを押して理論的解法を表示／非表示</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>円周上の点の個数 </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>最初の100回の試行（クリックで図を表示）</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>この試行を図示</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Hemiquest について</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>円周上の点の数</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>最初の100回の試行</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>試行の図</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>実験的解法</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>理論的解法</translation>
    </message>
</context>
<context>
    <name>hq::AboutBox</name>
    <message>
        <source>Hemiquest %1</source>
        <translation>Hemiquest %1</translation>
    </message>
    <message>
        <source>It teaches one puzzle of probability: the chance that N random points on a circle all lie within one semicircle, estimated by four simulations and found by reasoning.</source>
        <translation>確率の問題を1つ扱います。円周上に無作為にとったN個の点がすべて1つの半円上にある確率を、4つのシミュレーションで推定し、推論によって求めます。</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>ライセンス：MIT。</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Hemiquest について</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>コマンドライン：端末で「%1」を実行するか、「%2」をお読みください。</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>Hemiquest のブラウザー版はこのフォルダーにあります：</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1、方法ごとに%2回の試行、シード %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>%1に収束</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>試行回数の増加にともなう推定値の収束</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>円周の%1の長さの弧における推定値の収束</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>これまでの試行回数（対数目盛）</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>確率の推定値</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>答え ± 2σ/√n：正しい方法の推定値の約95%がこの帯に入る（ウィルソンのスコア区間）</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1：N = %2 のみ、このグラフには含まれない</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>誤った方法が代わりに収束する値</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>推定値1つあたり%1回の試行（方法1：%2）、表のシード %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>推定値1つあたり%1回の試行、表のシード %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>±2標準誤差：マーカーの内側</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>エラーバー：±2標準誤差</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>エラーバー：±2標準誤差（描かれていない所はマーカーの内側）</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>N個の点がすべて1つの半円上にある：推定値と答え</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>N個の点がすべて円周の%1の長さの1つの弧の上にある：推定値と答え</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>円周上の点の数 N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>確率（対数目盛）</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>確率</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>答え N/2^(N−1)（Nが整数の所のみ）</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>厳密な答え（Nが整数の所のみ）</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>答えどうしを結ぶ目安の線</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>方法1（誤り）</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>方法2（誤り）</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>方法3（正しい）</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>方法4（正しい）</translation>
    </message>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>このサイズではグラフを描けませんでした</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>%1次元の球面における推定値の収束</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>N個の点がすべて%1次元の球面の1つの半球面上にある：推定値と答え</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>球面上の点の数 N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: ディスプレイを開けませんでした。ウィンドウにはディスプレイが必要です（run、table、converge には不要）</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: Qt を起動できませんでした</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: グラフを描けません：Qt の offscreen プラットフォームが起動しませんでした</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: --plot には .svg、.png、.pdf のいずれかで終わるファイルを指定してください（「%2」は不可）</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: --plot で「%2」に書き込めません：%3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: グラフを「%2」に書き込めませんでした：%3</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: メモリが足りません</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>不明なコマンド「%1」です。%2 のことですか？（hemiquest --help を参照）</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>不明なコマンド「%1」です。コマンドは run、table、converge です（hemiquest --help を参照）</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>コマンド %1 は最初に置いてください：hemiquest %1 [オプション]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>予期しない引数「%1」です。使えるのは %2 です</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>不明なオプション %1 です。%2 のことですか？使えるのは %3 です</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>不明なオプション %1 です。使えるのは %2 です</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>%1 はコマンドのオプションで、ウィンドウのオプションではありません。hemiquest --help を参照してください</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>%1 は %2 のオプションではありません。使えるのは %3 です</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>%1 はウィンドウ用の Qt のオプションです。%2 はウィンドウを開きません</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 には値が必要です：%2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値をとりません</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>%1 は%2でなければなりません（「%3」は不可）</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 が2回以上指定されています</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 は必須です：%2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>--samples は --format text または json と一緒に使います（csv とは使えません）</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>%1 はグラフの体裁を決めるもので、--plot FILE と一緒に使います</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points：方法%1の点の数は常に%2です（%3ではありません）</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>--size と --dpi の組み合わせでは、1辺が%1ピクセルを超える PNG グラフになります</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1：方法%2は半円専用で、--arc %3 には使えません。方法3か4を使ってください</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1：範囲 %2 の大小が逆です。%3 と書いてください</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest：推定値の収束</translation>
    </message>
    <message>
        <source>[Qt&apos;s options]</source>
        <translation>[Qt のオプション]</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>使い方：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド：</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>hemiquest COMMAND --help でコマンドのオプションを表示します。Ctrl+C で実行を中止します（終了ステータス 130）。コマンドラインに誤りがあると終了ステータスは 2 です。</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1、2、3、4 のいずれか</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>実行する方法（ウィンドウの4つのボタン）</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>1、2、3、4 をコンマで区切ったリスト（例：1,2,3,4）</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>実行する方法（この順に実行、既定値 1,2,3,4）</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>1から10までの整数</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>円周上の点の数（既定値 3。方法1は3のみ）</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>点の数、または1から10までの点の数の範囲（例：3、1-10、2-4,8）</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>表に含める点の数（既定値 1-10。方法1は点の数3の1行のみ）</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>円周上の点の数（既定値 3。方法1は3で実行）</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>円周に対する割合で、0より大きく1以下（例：1/3、0.25、2/3）</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>すべての点が入るべき弧の、円周に対する割合（既定値 1/2、すなわち半円。それ以外の値は方法3と4のみ）</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>1から10^12までの整数（例：1000000、1e6、1_000_000）</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>1回の実行あたりの試行回数（既定値はウィンドウと同じく 1000000、方法1は 100000）</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>100から10^12までの整数（例：10000000、1e7、10_000_000）</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>方法ごとの試行回数（既定値 10000000）</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>0から18446744073709551615までの整数</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>実行を再現可能にする（既定値：時計から得たシード）</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>1から1024までの整数</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>使用するスレッド数（既定値：すべてのハードウェアスレッド）</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>先に、ウィンドウが一覧表示する試行の行を出力</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text、csv、json のいずれか</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text（既定値）、csv、json のいずれか</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>グラフを書き込めるファイル、または標準出力を表す -</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>グラフも FILE に描く。形式は拡張子により SVG、PNG、PDF のいずれか。- は標準出力</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>インチ単位の幅と高さ（1から50まで、例：13.33x7.5）、または 16:9、4:3、a4、a4-portrait、letter、letter-portrait のいずれか</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>グラフのサイズ（インチ単位、例：13.33x7.5）、または 16:9、4:3、a4、a4-portrait、letter、letter-portrait（既定値はグラフ固有のサイズ）</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>24から1200までの整数</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>PNG グラフの1インチあたりのピクセル数（既定値 192）</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>グラフの確率の軸を対数目盛にする</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>このヘルプを表示</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>プログラムのバージョンを表示</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>円周上に無作為にN個の点が落ちるとき、すべての点が1つの半円上にある確率はいくらか。コマンドなしで起動すると、hemiquest はウィンドウを開く：ボタンで開始するモンテカルロ法による4つの方法（誤ったもの2つ、正しいもの2つ）と、厳密な答え N/2^(N-1)。--seed を指定するとウィンドウでの実行が再現可能になり、同じ操作で同じ試行とメッセージが表示される。ウィンドウは Qt 独自のオプション（-style fusion、-reverse、-platform xcb、-session ID など）も受け付ける。</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>ウィンドウの方法の1つを、指定した回数だけ試行し、全コアで実行</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>ウィンドウの4つの方法の1つを、ウィンドウを開かずに全コアで実行する。出力はウィンドウの結果メッセージと同じ。--samples を付けると、先にウィンドウが一覧表示する行を出力する。同じ引数と同じ --seed からは、--threads にかかわらず同じ出力が得られる。</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>点の数ごとに各方法を実行し、答え N/2^(N-1) と並べて示す</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>各方法を各点の数で実行し（方法1は点の数3で1回のみ）、それぞれについて推定値、標準誤差、その方法が収束する値、答え N/2^(N-1) を示す。各行にはそれぞれシードがあり、run でそのシードを使うとその行を再現できる。同じ引数と同じ --seed からは、--threads にかかわらず同じ出力が得られる。</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>試行回数の増加にともなう、各方法のその時点までの推定値を追う</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>各方法をT回の試行まで1回ずつ実行し、対数目盛上で等間隔に並ぶチェックポイント（100回から1桁あたり10点：100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...）とT回目において、その時点までの推定値を table と同じ列で報告する。グラフには答えの周りに±2標準誤差を描く。各方法は、table でその方法と点の数に対応する行のシードで実行されるので、最後の行のシードで run を実行するとその行を再現できる。同じ引数と同じ --seed からは、--threads にかかわらず同じ出力が得られる。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>シンボリックリンクのループです</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>そのフォルダーには新しいファイルを作れません：%1</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>そのフォルダーを開けません：%1</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>存在しないフォルダーです</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>そのフォルダーが存在しません</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>共有フォルダー内にある、他のユーザーのシンボリックリンクです。代わりにリンク先のファイルを指定してください</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>パス上のフォルダーが、共有フォルダー内にある他のユーザーのシンボリックリンクです。代わりにリンク先のフォルダーを指定してください</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>共有フォルダー内にある他のユーザーの FIFO です。別の名前を指定してください</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>共有フォルダー内にある他のユーザーのファイルです。別の名前を指定してください</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>ディスク（ブロックデバイス）です</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>ソケットです</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>ファイルでもデバイスでも FIFO でもありません</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>どのプログラムも読み取っていない FIFO です。先に読み取る側のプログラムを起動してください</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>書き込みできません：%1</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>開いている途中で変更されました</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>標準出力です。--plot - はグラフだけをそこに書き出します</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>標準エラー出力です</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>別の名前（ハードリンク）があり、共有フォルダー内にあります</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>実行中に削除されました</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>実行中に別のファイルに置き換えられました。そのファイルには手を付けていません</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>実行中にそのフォルダーが移動または削除されました</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>実行中に別のファイルがその名前を使いました。そのファイルには手を付けていません</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1十億試行/秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1百万試行/秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1試行/秒</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>  %1  %2 left</source>
        <extracomment>The progress line after its percentage: %1 the rate (&quot;812.3 million trials/s&quot;), %2 the time left (&quot;7 s&quot;).</extracomment>
        <translation>  %1  残り%2</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: 出力を書き込めませんでした</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>シード %1（--seed %1 で再現できます）</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>弧：円周の%1</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest：推定値と答え</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2：方法%3は円専用です。%2次元では方法3を使ってください</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2：--arc は円についてのみ使えます。%2次元での問いは1つの半球面で、--arc は使いません</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2：試行の行は円のものです。--samples を外してください</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>2から6までの整数</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>点をD次元の球面上にとり、すべてが1つの半球面上にあるかを問う（既定値 2、すなわち円。3～6は方法3のみ）</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>%1次元の球面：すべての点が1つの半球面上にある</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>点1個、位置 %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>点%1個、位置 %2</translation>
    </message>
    <message>
        <source>Empty circle</source>
        <translation>点のない円</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1、直径なし</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1、その点を通る直径あり</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1、各点を通る直径あり</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1、最初の点を通る直径あり</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1、最初の%2個の点それぞれを通る直径あり</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>浮動小数点のオーバーフローです。</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>メモリが足りません。</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1：教師用ガイド</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>約10分の授業で扱う問題を1つ：円周上に無作為にN個の点が落ちるとき、すべての点が1つの半円上にある確率はいくらでしょうか。このページはこれに3通りで同時に答えます：シミュレーション、円に描いた1回ずつの試行、そして厳密な答え %1 です。</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>学習のねらい</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>多数の無作為な試行で成功の回数を数えて確率を推定し、もう一度実行すると少し違う推定値が出ることを予想できる。</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>シミュレーションは、その判定が問うている問いに答えるものだと気づく。2つの方法は、誤った問いに対してもっともらしい数値を出している。</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>厳密な答え %1 の導き方をたどり、3点、4点、5点の場合の推定値と照らし合わせて確かめる。</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>10分間の活動</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>ページをプロジェクターで映すか、生徒全員に %1 付きの同じアドレス（下記）を配り、全員が同じ試行を見られるようにします。</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>左上の問題を3点の場合で読み上げ、誰かが何かを押す前に予想を聞きます。ネタバレは閉じたままにします。（1分）</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>「%1」を押します：約0.750。もう一度押すと同じ回数になるか尋ねます（同じにはならない：100万回の試行で数百回程度ずれる。無作為な試行による推定には必ずばらつきがある）。また、4点、5点ではどうなるかも尋ねます。（2分）</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>一覧で「%1」の行をクリックし、次に「%2」の行をクリックします：図に点とそれらを通る直径が表示されます。どの半円にすべての点が入っているか、また失敗の場合はなぜそのような半円がないのかを尋ねます。（2分）</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>「%1」を押します：別の判定による同じ推定、抽出した順に並んだ行、その後に最初の100回の集計が表示されます。（1分）</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>次は誤った方法です：「%1」は点の数に関係なく約0.500を出します。「%2」は %3 を出し、正しい方法が0.750となる3点の場合に0.500となります。「%4」の行の中から、12時の位置をまたぐ点の組を探すようクラスに促します。（3分）</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>ネタバレを開きます：%1 と、その導き方です。（1分）</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>時間に余裕があれば「%1」を開きます：各試行の点が大きな円の上に落ち、判定の理由が表示されます。後ろの席からも見える大きさです。生徒はまず予想を入力します。「%2」を押すと最初からやり直しになり、答えは隠れます。</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>方法1と2が誤る理由</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>どちらの方法も、点を0から1までの数、つまり真上から時計回りに測った1周に対する割合として読み取り、その数直線に沿って半周以内にすべての点があるかを調べます。しかし、円は12時の位置を越えても続いていて、そこでは0.99と0.01が隣り合っていることを見落としています。0.9、0.1、0.3のように真上をまたぐ点の組は1つの半円上にあるのに、失敗と数えてしまうのです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>「%1」は常に3点をとり、0.750ではなく0.500に収束します。「%2」は %4 ではなく %3 に収束します。これは、真上をまたがない半周の中にすべての点が入る確率です。</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>どちらの数値ももっともらしく見えます。そこがこの授業の教訓です：シミュレーションの推定値を信じる前に、それが何を数えているかを確かめましょう。「%1」では、「%2」を押すと、誤った方法では失敗で方法3では成功となる次の点の組に進みます。</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>アドレスで指定できるオプション</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>%1 のアドレスに付け加えます。最初のものは ? の後に、それ以降のものは &amp; の後に、#watch は最後に置きます：%2。ページが使えない値は通知で示され、既定値が使われます。</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>入力欄の点の数の初期値、%1～%2（指定しない場合は %3）。</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>整数：同じアドレスを開いたコンピューターはどれも、ボタンを押すごとに同じ試行とメッセージを表示します。指定しない場合はページが1つ選び、そのリンクに含めます。</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>言語：%1 のいずれか。指定しない場合は、ブラウザーの言語のうちページが対応している最初のもの、それもなければ英語になります。このガイドも同じ設定に従います。</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>「%1」を開きます：大きな円の上に試行を1回ずつ表示します。プロジェクター向けです。</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>「%1」で最初に使う方法、1～%2。</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>「%1」で問う弧の、円周に対する割合（例：1/3、2/3。指定しない場合は 1/2）。方法3と4はどんな弧にも使えます。</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>授業用ページのフレームに入れるためのコンパクトなページで、クレジット行は残ります。Moodle、Google Classroom などのウェブページでは、フレームに入れます：</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>学校のウェブスペースに置く</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>%1 を学校のウェブスペースの任意のフォルダーに展開します：学習プラットフォームのファイル領域、共有のウェブフォルダー、あるいは任意のウェブサーバー。サーバープログラムもデータベースも特別なヘッダーも不要です。このページは静的なファイルの集まりです。</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>そのフォルダー内の %1 のアドレスを、上記のオプションとともにクラスに知らせます。このガイドは、その隣にある %2 です。</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>USBメモリーやディスクから開いた場合（%1）も、ページは同じように動作します。一度読み込めばネットワークは不要です。</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>ページを開く</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>「なぜ」と問われたら、「%1」が円の横に答えの導き方を示し、表示中の試行に沿って一歩ずつ説明し、各点が半円の始点となった試行の回数を数えます。「%2」を選ぶと点は球面上にとられ、問いは1つの半球面になります：答えは%3で、4点なら7/8です。「%4」（初期状態はオフ）は試行ごとに音を鳴らします。この音と読み上げられる判定で、目の不自由な生徒も実験の進み具合を追えます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>「%1」を球面で始めます（「%2」）：半円の代わりに半球面、方法3のみです。</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>円周上に無作為にとった点：すべて1つの半円上にあるか？</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>%1は確率の問題を1つ扱う。円周上に無作為に%2個の点をとるとき、それらがすべて1つの半円上にある確率はいくらか。正確な答えは%3である。</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>このページの残りの部分は英語で書かれている。</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>アドレスの points=%1 は%2～%3の点の数ではありません。入力欄は%4から始まります。</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>アドレスの seed=%1 は0～%2の整数ではありません。ページがシードを選びます。</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>アドレスの lang=%1 はこのページの言語（%2）のいずれでもありません。ブラウザーの言語を使います。</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>このブラウザーではシミュレーションを実行できなかったため、方法のボタンは動作しません。ページを再読み込みしてください。</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>この画面へのリンク</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>表示中の内容のアドレス（共有用）</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>証明を順を追って</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>この試行での論証</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. 他の点を含む半円を始める点はどれか</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. 他の点を含む円周の%1の長さの弧を始める点はどれか</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>無作為にN個の点をとり、N個すべての値からそのうち1つの点の値を引いて、その点を0度まで回転させる。他のN-1個の点がすべて、0度から180度の端までを結ぶ直線の同じ側、つまりその点から時計回りの側にあるとき、この最初の点の半円は解である。</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>この試行：点%1。他のすべての点は、点%1から時計回りの半円上にある。</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>この試行：点%1。他のすべての点は、点%1から時計回りの円周の%2の長さの弧上にある。</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>この試行：なし。そこから時計回りの半円上に他のすべての点がある点はない。</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>この試行：なし。そこから時計回りの円周の%1の長さの弧上に他のすべての点がある点はない。</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. N個の始点のそれぞれの確率がなぜ1/2^(N-1)なのか</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. N個の始点のそれぞれの確率がなぜa^(N-1)なのか</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>各点が指定した側にある確率は1/2なので、すべてがそうなる確率は(1/2)^(N-1)である。</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>ここではN = %1：各点について%2。</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>他の各点が始点から時計回りの円周の%1の長さの弧上にある確率は%1で、他の点とは独立なので、すべてがそうなる確率は%2である。ここではN = %3：各点について%4。</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. なぜ事象を足し合わせてよいのか</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>N個の点のそれぞれの半円についても同じことが成り立ち、2つ以上の半円が同時に解になることはないので、解となる半円が1つ以上ある確率はN/2^(N-1)である。</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>ここでは：%1。</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>円周の半分より短い弧には2つ目の始点の余地がない：事象は互いに排反なので足し合わせられる。%1。</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>円周の半分より長い弧は、同じ試行の2つの点から始まりうる：事象が重なり、N·a^(N-1)はそのような試行を2回以上数える。正確な答えは包除原理による和、%1である。下では各成功を1回だけ、最も広い隙間の次の点について数える。</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>方法%1はステップ1を破る：点の1つを始点とせず、固定した場所、つまり円の一番上（0）を始点とし、そこから時計回りに1まで、一番上を越えずに読む。そのため、始点の半円が一番上を越えないときにしか始点を見つけられず、各始点の確率は%3ではなく%2となり、推定値は%4に落ち着く。</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>この試行：点%1は他の点を含む半円を始めるが、その半円は一番上を越えるので、方法%2はそれを見つけない。</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>始点ごとの成功</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>点%1：%2、割合%3（%4に近い）</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>各成功は、他の点を含む弧を始める点について1回だけ数える：数の合計は成功の数に等しく、各割合は%1に近い。</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>この方法の成功はいつも最小の点、つまり一番上の次の点から始まる：各成功をその点について1回だけ数えるので、数の合計はこの方法の成功の数に等しい。各割合は%2ではなく%1に近い。</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>これまでの試行の始点を数えている：%2回のうち%1回。</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n回の試行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>合計：成功%n回、上の数と同じ。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>音</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>音をオンにすると、試行ごとに音が鳴ります：隣り合う点の最大の間隔が広いほど高い音になります。</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>音をオンにすると、試行ごとに音が鳴ります：最小の点からの広がりが大きいほど高い音になります。</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>音をオンにすると、試行ごとに音が鳴ります：3つの距離のうち最大のものが大きいほど高い音になります。</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>成功は1つの音、失敗は下がっていく2つの音です。毎秒100回を超える速さでは、代わりにときどき小さな音が鳴り、推定値が大きいほど高い音になります。</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>次元</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2：円</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3：球面</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>球面では方法3だけが動き、判定するのは半球面だけです（弧は1/2のままです）。</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>球面をドラッグするか、球面を選んで矢印キーを押すと回転します。</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>球面上の点（ドラッグまたは矢印キーで回転）</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>成功：網かけした半球面にすべての点が入っています。その境界が描かれた大円です。</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>失敗：球の中心が4点を頂点とする四面体の内部にあります（辺を表示）。どの半球面もどれかの点を取りこぼします。</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>失敗：球の中心が点の凸包の内部にあります（辺を表示）。どの半球面もどれかの点を取りこぼします。</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · 球面上 · %3 · シード %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>球面上に無作為に%n個の点をとります。すべての点が1つの半球面上にある確率はいくらでしょうか？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>%2回の試行のうち%1回成功（確率：%3）</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>成功：100回の試行のうち%1回、P=%2</translation>
    </message>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>円周上に3つの点を無作為にとります。</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>3つの点がすべて同じ</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>半円上にある確率はいくらでしょうか？</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>実験的解法：</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>基本的な戦略は、無作為な点の組を多数シミュレーションし、成功した回数を試行回数で割ることである。難しいのは、1回の試行で何を成功とみなすかを定めることである。各点は0から1までの乱数として生成する。これは、真上から時計回りに測った、1周に対する点の位置の割合である。</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>シミュレーション戦略1（誤り）：</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>この戦略は問題を次のように扱う：0から1までの3つの乱数が、すべて0.5未満か、すべて0.5より大きいか。各点は左半分か右半分にあるので、左右の組み合わせは8通りあり、そのうち2通り（4分の1）だけが成功と数えられる。半円が1から0に戻る境目をまたぐような点の組は、すべて見逃してしまう。</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>シミュレーション戦略2（誤り）：</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>3つの数を小さい順に並べ、他の2つの数から最小の数を引く。これで最初の点が0度まで回転する。その後、他の2つがともに0.5未満（またはともに0.5より大きい）ならば、点は1つの半円上にあると判定する。これには戦略1と同じ問題がある。</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>シミュレーション戦略3（成功！）：</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>数を小さい順に並べ、最小の値に一時的に1.0を加えて、最大の値として末尾に付け加える。各値と、そのすぐ次に大きい値との間隔を調べる。間隔が0.5以上であれば、すべての点はもう一方の半円上にある。すなわち、その点から中心を通る直線によってできる半円である。</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>シミュレーション戦略4（成功！並べ替えなし）：</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>最初の点をとる。その点と、半周先にある点に、その点の半円の始点と終点として印を付ける。他の各点には、始点と終点の間にあるかどうかによって「左」または「右」の印を付ける。両側に点があれば、この半円は解ではない。そうでなければ解である。残りの点の半円についても同様に調べ、どれかが解になるか、調べる点がなくなるまで続ける。</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>下のボタンでこれらの戦略を実行する。各実験では100万回の試行を行い、すべての点が少なくとも1つの半円上にあった回数と、その確率を小数で報告する。「誤り」の戦略は3点の場合しか実装していない。正しい戦略は2点から10点まで実行でき、最初の100回の試行を右側に一覧表示する。結果をクリックすると、その点と半円が小さな図に表示される。</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>理論的解法：</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>無作為にN個の点をとり、N個すべての値からそのうち1つの点の値を引いて、その点を0度まで回転させる。他のN-1個の点がすべて、0度から180度の端までを結ぶ直線の同じ側、つまりその点から時計回りの側にあるとき、この最初の点の半円は解である。各点が指定した側にある確率は1/2なので、すべてがそうなる確率は(1/2)^(N-1)である。N個の点のそれぞれの半円についても同じことが成り立ち、2つ以上の半円が同時に解になることはないので、解となる半円が1つ以上ある確率はN/2^(N-1)である。例えば、N&#xa0;=&#xa0;3 のとき P = 3/4 = 0.75、N&#xa0;=&#xa0;4 のとき P = 4/8 = 0.500、N&#xa0;=&#xa0;5 のとき P = 5/16 = 0.3125 となる。</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>方法1（誤り）</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>方法2（誤り）</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>方法3（正しい）</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>方法4（正しい）</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>試行を見る</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>ウィンドウに戻る</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点の数</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>弧（円周に対する割合）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>「%1」は、0より大きく1以下の円周に対する割合ではありません：弧は%2のままです。</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>方法1と2は半円の場合しか判定しません。</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>まず予想を入力（小数または分数。空欄でも可）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>「%1」は0から1までの確率ではありません：予想は描かれません。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>コマ送り</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>毎秒1回の試行</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>毎秒%1回の試行</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>全速で、最大</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>全速で実行する試行回数</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%2%1：推定値 %3</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>%1回目の試行：成功</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>%1回目の試行：失敗</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>成功：網かけした、円周の%1の長さの弧にすべての点が入っています。</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>失敗：隣り合う点の間隔はどれも%2より短くなっています（最大：%1）。</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>方法1は0から1の数直線に沿って3つの距離を測り、真上をまたいでは測りません：最大は%1で、これが0.5未満でなければなりません。</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>方法2は0から1の数直線に沿って最小の点からの広がりを測り、真上をまたいでは測りません：広がりは%1で、これが0.5未満でなければなりません。</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>成功：方法4は各点を通る直径を順に試し、点%1を通る直径で他のすべての点が片側に入ります。</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>失敗：方法4は%1個の点それぞれを通る直径を試しましたが、どの直径も両側に他の点があります。</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>成功：方法4は各点から両方向に円周の%2の長さの弧を順に試し、点%1からの弧に他のすべての点が入ります。</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>失敗：方法4は%1個の点それぞれから両方向に円周の%2の長さの弧を試しましたが、他のすべての点を含む弧はありません。</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>同じ点に対して、方法3も同じ判定です。</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>同じ点に対して、方法3は異なる判定です！</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>方法3と判定が異なる次の試行</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>次の%1回の試行すべてで、方法3も同じ判定です。</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>「再生」か「コマ送り」を押してください（スペースキーで再生／一時停止、右矢印キーでコマ送り）。</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>答えを表示</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>答えを隠す</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>これまでの試行回数（対数目盛）</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>推定値</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>答え %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>答えの周りの±2標準誤差</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>この誤った方法の収束先：%1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>あなたの予想 %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>実行結果（CSV）</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>グラフ（SVG）</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>グラフ（PNG）</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · 弧 %3 · %4 · シード %5</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>アドレスの %1=%2 は無効です：既定値を使います。</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>円周上に無作為に%n個の点をとります。すべての点が1つの半円上にある確率はいくらでしょうか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>円周上に無作為に%n個の点をとります。すべての点が円周の%1の長さの1つの弧の上にある確率はいくらでしょうか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>円周上に無作為に%n個の点をとります。すべての点が円周全体と同じ長さの1つの弧の上にある確率はいくらでしょうか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>成功%n回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n回の試行で</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>%n点</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>%n回の試行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>%n回の試行がすべて終わりました：試行回数を増やすか、「リセット」を押してください。</numerusform>
        </translation>
    </message>
</context>
</TS>
