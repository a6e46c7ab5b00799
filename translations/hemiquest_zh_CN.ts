<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>剧透：点击下方“正确”按钮，或点击此处显示/隐藏理论解法</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>圆周上的点数 </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>前 100 次试验（点击一行查看示意图）</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>画出这次试验</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>关于 Hemiquest</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>每个圆上的点数</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>前 100 次试验</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>试验示意图</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>实验解法</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>理论解法</translation>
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
        <translation>本程序讲解一道概率题：求圆周上 N 个随机点全部落在同一个半圆上的概率，先用四种模拟来估计，再通过推理求出。</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>许可证：MIT。</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>关于 Hemiquest</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>命令行：在终端中运行“%1”，或阅读“%2”。</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>Hemiquest 的浏览器版位于此文件夹：</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1，每种方法 %2 次试验，种子 %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>稳定在 %1</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>估计值如何随试验次数的增加而趋于稳定</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>弧占圆周 %1 时，估计值如何趋于稳定</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>已进行的试验次数（对数刻度）</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>估计概率</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>答案 ± 2σ/√n：正确方法的估计值约有 95% 落在此带内（威尔逊得分区间）</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1：仅 N = %2，不在本图中</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>错误方法实际趋于的值</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>每个估计值 %1 次试验（方法 1：%2），表格种子 %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>每个估计值 %1 次试验，表格种子 %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>±2 标准误差：在标记范围之内</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>误差线：±2 标准误差</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>误差线：±2 标准误差；未画误差线处，误差在标记范围之内</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>N 个点全部落在同一个半圆上：估计值与答案</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>N 个点全部落在同一段占圆周 %1 的弧上：估计值与答案</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>每个圆上的点数 N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>概率（对数刻度）</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>概率</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>答案 N/2^(N−1)，仅在 N 为整数处</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>精确答案，仅在 N 为整数处</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>相邻答案之间的视觉辅助线</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>方法 1（错误）</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>方法 2（错误）</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>方法 3（正确）</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>方法 4（正确）</translation>
    </message>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>无法以此尺寸绘制图表</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>%1 维球面上估计值如何趋于稳定</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>N 个点全部落在 %1 维球面的同一个半球面上：估计值与答案</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>每个球面上的点数 N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: 无法打开显示设备；窗口需要显示设备（run、table 和 converge 不需要）</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: Qt 无法启动</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: 无法绘制图表：Qt 的 offscreen 平台未能启动</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: --plot 需要以 .svg、.png 或 .pdf 结尾的文件，而不是“%2”</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: --plot 无法写入“%2”：%3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: 无法将图表写入“%2”：%3</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: 内存不足</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>未知命令“%1”；您是指 %2 吗？（参见 hemiquest --help）</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>未知命令“%1”；可用的命令为 run、table 和 converge（参见 hemiquest --help）</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>命令 %1 必须放在最前面：hemiquest %1 [选项]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>意外的参数“%1”；可用的选项为 %2</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>未知选项 %1；您是指 %2 吗？可用的选项为 %3</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>未知选项 %1；可用的选项为 %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>%1 是命令的选项，不是窗口的选项；参见 hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>%1 不是 %2 的选项；可用的选项为 %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>%1 是 Qt 用于窗口的选项；%2 不打开窗口</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 需要一个值：%2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>%1 必须是 %2，而不是“%3”</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 被指定了不止一次</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>必须给出 %1：%2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>--samples 只能与 --format text 或 json 一起使用，不能与 csv 一起使用</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>%1 用于设置图表，须与 --plot FILE 一起使用</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points：方法 %1 总是取 %2 个点，而不是 %3 个</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>--size 和 --dpi 会生成边长超过 %1 像素的 PNG 图表</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1：方法 %2 只适用于半圆，不适用于 --arc %3；请使用方法 3 或 4</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1：范围 %2 的上下限颠倒了；请写成 %3</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest：估计值如何趋于稳定</translation>
    </message>
    <message>
        <source>[Qt&apos;s options]</source>
        <translation>[Qt 选项]</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>hemiquest COMMAND --help 显示某个命令的选项。Ctrl+C 可中止运行（状态码 130）；命令行有误时状态码为 2。</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1、2、3 或 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>要运行的方法（即窗口中的四个按钮）</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>由 1、2、3、4 组成、以逗号分隔的列表，例如 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>要运行的方法，按此顺序（默认 1,2,3,4）</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>1 到 10 之间的整数</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>每个圆上的点数（默认 3；方法 1 只能取 3）</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>一个点数，或 1 到 10 之间的点数范围，例如 3、1-10 或 2-4,8</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>表格中的各点数（默认 1-10；方法 1 只在点数为 3 时给出一行）</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>每个圆上的点数（默认 3；方法 1 以 3 个点运行）</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>占圆周的比例，大于 0 且不超过 1，例如 1/3、0.25 或 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>各点必须落在其中的弧，以占圆周的比例表示（默认 1/2，即半圆；其他值只能用于方法 3 和 4）</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>1 到 10^12 之间的整数，例如 1000000、1e6 或 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>每次运行的试验次数（默认与窗口相同：1000000，方法 1 为 100000）</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>100 到 10^12 之间的整数，例如 10000000、1e7 或 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>每种方法的试验次数（默认 10000000）</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>0 到 18446744073709551615 之间的整数</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>使运行结果可重现（默认：根据时钟生成种子）</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>1 到 1024 之间的整数</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>运行所用的线程数（默认使用全部硬件线程）</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>先输出窗口中会列出的试验行</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text、csv 或 json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text（默认）、csv 或 json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>可写入图表的文件，或用 - 表示标准输出</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>同时将图表绘制到 FILE，按扩展名生成 SVG、PNG 或 PDF；- 表示标准输出</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>以英寸为单位的宽度和高度，范围为 1 到 50，例如 13.33x7.5；或 16:9、4:3、a4、a4-portrait、letter 和 letter-portrait 之一</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>图表的尺寸（英寸），例如 13.33x7.5，或 16:9、4:3、a4、a4-portrait、letter 或 letter-portrait（默认为图表自身的尺寸）</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>24 到 1200 之间的整数</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>PNG 图表的每英寸像素数（默认 192）</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>图表的概率轴使用对数刻度</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>显示此帮助</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>显示程序的版本</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>N 个点随机落在圆周上：它们全部落在同一个半圆上的概率是多少？不带命令时，hemiquest 打开它的窗口：四种由按钮启动的蒙特卡罗方法（两种错误，两种正确），以及精确答案 N/2^(N-1)。使用 --seed 时，窗口中的运行可以重现：同样的按键操作显示同样的试验和消息。窗口也接受 Qt 自身的选项，例如 -style fusion、-reverse、-platform xcb 或 -session ID。</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>窗口中的一种方法，试验次数按需指定，使用所有核心</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>不打开窗口，在所有核心上运行窗口中四种方法之一。输出的文本就是窗口中的结果消息；--samples 会先列出窗口中会列出的各行。相同的参数加上相同的 --seed 给出相同的输出，与 --threads 无关。</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>对每个点数运行各方法，并与答案 N/2^(N-1) 并列给出</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>在每个点数下运行每种方法（方法 1 只运行一次，点数为 3），并给出各自的估计值、标准误差、该方法趋于的值以及答案 N/2^(N-1)。每一行都有自己的种子，用 run 加上这个种子即可重复这一行。相同的参数加上相同的 --seed 给出相同的输出，与 --threads 无关。</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>随着试验次数的增加，跟踪每种方法的累计估计值</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>将每种方法各运行一次，直到 T 次试验，并在对数刻度上均匀分布的检查点报告其累计估计值：从 100 次试验起，每个数量级十个（100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...），外加 T 本身，各列与 table 相同；图表在答案两侧画出 ±2 标准误差。每种方法都使用 table 中对应该方法和该点数那一行的种子，因此用最后一行的种子运行 run 即可重复这一行。相同的参数加上相同的 --seed 给出相同的输出，与 --threads 无关。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>它是一个符号链接循环</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>它所在的文件夹不接受新文件：%1</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>无法打开它所在的文件夹：%1</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>它是一个不存在的文件夹</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>它所在的文件夹不存在</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>它是共享文件夹中属于其他用户的符号链接；请改为给出它所指向的文件</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>它的路径上有一个文件夹是共享文件夹中属于其他用户的符号链接；请改为给出该链接所指向的文件夹</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>它是共享文件夹中其他用户的 FIFO；请换一个名称</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>它是共享文件夹中其他用户的文件；请换一个名称</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>它是一个磁盘（块设备）</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>它是一个套接字</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>它既不是文件，也不是设备或 FIFO</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>它是一个没有程序在读取的 FIFO；请先启动读取它的程序</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>它不可写：%1</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>它在打开过程中发生了变化</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>它是标准输出；--plot - 会只把图表写到那里</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>它是标准错误输出</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>它有其他名称（硬链接），并且位于共享文件夹中</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>它在运行期间被删除了</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>它在运行期间被另一个文件替换了；那个文件保持原样</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>它所在的文件夹在运行期间被移动或删除了</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>运行期间另一个文件占用了它的名称；那个文件保持原样</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 十亿次试验/秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 百万次试验/秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 次试验/秒</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>  %1  %2 left</source>
        <extracomment>The progress line after its percentage: %1 the rate (&quot;812.3 million trials/s&quot;), %2 the time left (&quot;7 s&quot;).</extracomment>
        <translation>  %1  剩余 %2</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: 无法写入输出</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>种子 %1，可用 --seed %1 重复</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>弧：圆周的 %1</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest：估计值与答案</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2：方法 %3 只适用于圆；在 %2 维中请使用方法 3</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2：--arc 只针对圆；在 %2 维中问题是同一个半球面，不用 --arc</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2：试验行只属于圆；请去掉 --samples</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>2 到 6 之间的整数</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>各点位于 D 维球面上，全部落在同一个半球面上（默认 2，即圆；3 到 6 只能用于方法 3）</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>%1 维球面：所有点落在同一个半球面上</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>1 个点，位于 %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>%1 个点，位于 %2</translation>
    </message>
    <message>
        <source>Empty circle</source>
        <translation>没有点的圆</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1；没有直径</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1；过该点画有一条直径</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1；过每个点各画有一条直径</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1；过第一个点画有一条直径</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1；过前 %2 个点各画有一条直径</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>浮点溢出。</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>内存不足。</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1：教师指南</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>用于约十分钟课堂教学的一道题：N 个点随机落在圆周上，它们全部落在同一个半圆上的概率是多少？本页面同时用三种方式来回答：模拟、画在圆上的单次试验，以及精确答案 %1。</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>学习目标</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>通过统计大量随机试验中的成功次数来估计概率，并预料到再运行一次会得到略有不同的估计值。</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>认识到模拟回答的是其判定规则所提出的问题：有两种方法针对错误的问题给出了看似合理的数值。</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>理解精确答案 %1 的推导过程，并用 3、4、5 个点的估计值加以验证。</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>十分钟课堂活动</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>用投影仪展示本页面，或者给每位学生同一个带 %1 的地址（见下文），让大家看到相同的试验。</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>以 3 个点为例，朗读左上方的问题，并在任何人按下按钮之前请学生先猜一猜。剧透先保持关闭。（1 分钟）</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>按“%1”：约为 0.750。问学生再按一次是否会得到相同的成功次数（不会：在一百万次试验中会相差几百次，这是任何由随机试验得到的估计值都有的波动），以及 4 个点和 5 个点时结果如何。（2 分钟）</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>在列表中先点击一行“%1”，再点击一行“%2”：示意图会显示这些点以及过这些点的直径。问学生哪个半圆包含了所有点，以及为什么失败的试验中没有这样的半圆。（2 分钟）</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>按“%1”：用另一种判定得到同样的估计，各行按抽取顺序列出，其后是对前 100 行的计数。（1 分钟）</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>接下来看错误的方法：“%1”给出约 0.500，且与点数无关；“%2”给出 %3，3 个点时为 0.500，而正确的方法给出 0.750。请全班在“%4”的各行中找出一组跨过 12 点钟位置的点。（3 分钟）</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>打开剧透：%1，以及它的推导。（1 分钟）</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>如果还有时间，打开“%1”：每次试验的点落在一个大圆上，并显示判定的理由，大到后排也能看清。学生先输入自己的猜测；“%2”会重新开始并隐藏答案。</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>方法 1 和 2 为什么出错</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>这两种方法都把一个点看作 0 到 1 之间的数，即从顶部起按顺时针方向转过的部分占整圈的比例，并沿着这条数轴检查所有点是否都在半圈之内。它们忘了圆周在 12 点钟位置之后仍然连续，在那里 0.99 和 0.01 是相邻的：一组跨过顶部的点，例如 0.9、0.1 和 0.3，落在同一个半圆上，它们却把它算作失败。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>“%1”总是取三个点，趋于 0.500，而不是 0.750。“%2”趋于 %3，即这些点落在不跨过顶部的半圈之内的概率，而不是 %4。</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>它们给出的数值看起来都很合理，这正是本课的要点：在相信一个模拟的估计之前，先检查它统计的究竟是什么。在“%1”中，“%2”会跳到下一组被错误方法判为失败、而方法 3 判为成功的点。</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>地址中的选项</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>把它们加在 %1 的地址后面：第一个放在 ? 之后，其余的放在 &amp; 之后，#watch 放在最后：%2。页面无法使用的值会在提示中指出，并改用默认值。</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>输入框的初始点数，%1 到 %2（不加此选项时为 %3）。</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>一个整数：打开同一地址的每台计算机，每一次按键都显示相同的试验和消息。不加此选项时，页面会自行选择一个，并写入它的链接中。</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>语言，可选 %1；不加此选项时，使用浏览器语言中本页面支持的第一种，否则为英语。本指南也采用此设置。</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>打开“%1”：在一个大圆上逐次显示试验，适合投影。</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>“%1”开始时使用的方法，1 到 %2。</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>“%1”所问的弧，以占圆周的比例表示，例如 1/3 或 2/3（不加此选项时为 1/2）；方法 3 和 4 适用于任意弧。</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>一个紧凑的页面，用于嵌入课程页面的框架，保留署名行。在 Moodle、Google Classroom 或任何网页中，把它放进框架：</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>放在学校的网站空间上</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>把 %1 解压到学校网站空间的任意文件夹中：学习平台的文件区、共享的网页文件夹或任何 Web 服务器均可。不需要服务器程序、数据库或特殊的标头；这个页面只是一组静态文件。</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>把该文件夹中 %1 的地址连同上述选项发给全班。本指南就是它旁边的 %2。</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>从 U 盘或硬盘打开（%1）时，页面同样可用；加载完成后就不再需要网络。</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>打开页面</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>如果学生追问为什么，“%1”会在圆旁逐步展示推导，每一步都对应当前显示的试验，并统计每个点作为半圆起点的试验次数。选择“%2”后，点落在球面上，问题变为是否都在同一个半球面上：答案是 %3，4 个点时为 7/8。“%4”（默认关闭）每次试验播放一个音；借助它和朗读出的判定，视障学生也能跟上模拟的进程。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>“%1”从球面开始（“%2”）：以半球面代替半圆，只用方法 3。</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>圆上的随机点：是否都落在同一个半圆上？</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>%1 讲解一道概率题：在圆上随机放置 %2 个点，这些点都落在同一个半圆上的概率是多少？精确答案是 %3。</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>本页其余部分为英文。</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>地址中的 points=%1 不是 %2 到 %3 之间的点数；输入框从 %4 开始。</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>地址中的 seed=%1 不是 0 到 %2 之间的整数；页面将自行选择一个种子。</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>地址中的 lang=%1 不是本页面支持的语言（%2）；页面将使用浏览器的语言。</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>模拟无法在此浏览器中运行，因此方法按钮不起作用。请重新加载页面。</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>链接到此处</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>当前显示内容的地址，用于分享</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>证明，一步一步</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>本次试验上的论证</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. 哪个点开始包含其余各点的半圆</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. 哪个点开始包含其余各点的 %1 弧</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>取 N 个随机点，把所有 N 个值都减去其中一个点的值，从而将该点旋转到 0 度。如果其余 N-1 个点全部落在从 0 度到另一端 180 度的那条直线的同一侧，即从该点起按顺时针方向的那一侧，那么这第一个点的半圆就是一个解。</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>本次试验：点 %1。其余每个点都位于从点 %1 起按顺时针方向的半圆上。</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>本次试验：点 %1。其余每个点都位于从点 %1 起按顺时针方向的 %2 弧上。</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>本次试验：没有。没有哪个点，其余各点全都位于从它起按顺时针方向的半圆上。</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>本次试验：没有。没有哪个点，其余各点全都位于从它起按顺时针方向的 %1 弧上。</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. 为什么 N 个起点中每一个的概率都是 1/2^(N-1)</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. 为什么 N 个起点中每一个的概率都是 a^(N-1)</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>每个点落在指定一侧的概率为 1/2，所以它们全部落在这一侧的概率为 (1/2)^(N-1)。</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>这里 N = %1：每个点的概率为 %2。</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>其余每个点落在从起点按顺时针方向的 %1 弧上的概率为 %1，且与其他点无关，所以它们全部落在上面的概率为 %2。这里 N = %3：每个点的概率为 %4。</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. 为什么这些事件可以相加</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>对 N 个点中每一个点的半圆都是如此，而且任何时候至多只有一个半圆是解，因此存在一个或多个解半圆的概率为 N/2^(N-1)。</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>这里：%1。</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>比半个圆周短的弧容不下第二个起点：这些事件互斥，可以相加，%1。</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>比半个圆周长的弧可以在同一次试验中从两个点开始：这些事件有重叠，N·a^(N-1) 会把这样的试验计算不止一次。准确答案是容斥原理给出的和，%1。下面每次成功只计一次，记在最大间隔之后的那个点上。</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>方法 %1 破坏了第 1 步：它不是取某个点作为起点，而是取一个固定位置，即圆的顶端 (0)，从那里按顺时针方向读到 1，从不越过顶端。所以只有当起点的半圆不越过顶端时，它才能看到这个起点，每个起点的概率是 %2 而不是 %3，它的估计值稳定在 %4。</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>本次试验：点 %1 开始一个包含其余各点的半圆，但这个半圆越过了顶端，所以方法 %2 看不到它。</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>按起点统计的成功次数</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>点 %1：%2，占比 %3（接近 %4）</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>每次成功只计一次，记在开始包含其余各点的弧的那个点上：各计数之和等于成功次数，每个占比都接近 %1。</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>这个方法的成功总是从最小的点开始，即顶端之后的第一个点：每次成功只计一次，记在这个点上，所以各计数之和等于它的成功次数；每个占比接近 %1，而不是 %2。</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>正在统计已有试验的起点：%2 次中的 %1 次。</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n 次试验</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>合计：成功 %n 次，即上面的计数。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>声音</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>打开声音后，每次试验都会发出一个音：相邻两点之间的最大间隔越大，音越高。</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>打开声音后，每次试验都会发出一个音：从最小的点起的跨度越大，音越高。</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>打开声音后，每次试验都会发出一个音：三个距离中最大的越大，音越高。</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>成功时响一个音，失败时响两个下降的音。每秒超过 100 次试验时，改为不时响起一个轻柔的音：估计值越大，音越高。</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>维数</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2：圆</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3：球面</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>在球面上只运行方法 3，而且只判定半球面（弧保持为 1/2）。</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>拖动球面，或在球面上按方向键，即可转动它。</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>球面上的点（拖动或使用方向键可转动）</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>成功：阴影半球面包含了所有点；它的边界就是画出的大圆。</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>失败：球心在这四个点构成的四面体内部（已画出其棱），所以每个半球面都会漏掉某个点。</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>失败：球心在这些点的凸包内部（已画出其棱），所以每个半球面都会漏掉某个点。</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · 球面 · %3 · 种子 %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>在球面上随机放置 %n 个点。所有点都落在同一个半球面上的概率是多少？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>%2 次试验中成功 %1 次（概率：%3）</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>在 100 次试验中成功 %1 次，P=%2</translation>
    </message>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>在一个圆的圆周上随机放置三个点。</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>这三个点全部落在同一个</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>半圆上的概率是多少？</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>实验解法：</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>策略是模拟大量随机的点组，用成功的次数除以试验的次数。难点在于规定一次试验怎样才算成功。每个点由 0 到 1 之间的一个随机数表示：即它的位置占整圈的比例，从顶部起按顺时针方向量取。</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>模拟策略 1（错误）：</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>这种策略把问题理解为：三个 0 到 1 之间的随机数是否都小于 0.5，或者都大于 0.5？每个点不是在左半边就是在右半边，所以左右共有八种结果，其中只有两种（四分之一）算作成功。凡是其半圆跨过从 1 回到 0 的分界处的点组，这种策略都会漏掉。</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>模拟策略 2（错误）：</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>将三个数排序，并用另外两个数分别减去最小的数，这相当于把第一个点旋转到 0 度。如果此时另外两个数都小于 0.5（或者都大于 0.5），就判定这些点落在同一个半圆上。这种策略和策略 1 有同样的问题。</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>模拟策略 3（成功！）：</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>将这些数排序，然后暂时把最小的值加上 1.0，作为最大的值添在末尾。检查每个值与下一个比它大的相邻值之间的间隔。间隔大于或等于 0.5，就说明所有点都落在另一个半圆上，即由从该点出发、经过圆心的直线所分出的那个半圆。</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>模拟策略 4（成功！——无需排序）：</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>取第一个点。把它和相距半圈的那个点分别标记为它的半圆的起点和终点。根据其余每个点是否位于起点和终点之间，把它标记为“左”或“右”。如果两侧都有点，这个半圆就不是解；否则就是解。对其余各点的半圆依次进行同样的检查，直到某个半圆是解，或者所有点都已检查完为止。</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>下方的按钮应用这些策略。每次运行进行 100 万次试验，报告其中所有点都落在至少一个半圆上的试验次数，以及用小数表示的概率。“错误”的策略只针对三个点实现。正确的策略可用于 2 到 10 个点；它们会在右侧列出前 100 次试验，点击某个结果，就会在一幅小图中显示它的点和半圆。</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>理论解法：</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>取 N 个随机点，把所有 N 个值都减去其中一个点的值，从而将该点旋转到 0 度。如果其余 N-1 个点全部落在从 0 度到另一端 180 度的那条直线的同一侧，即从该点起按顺时针方向的那一侧，那么这第一个点的半圆就是一个解。每个点落在指定一侧的概率为 1/2，所以它们全部落在这一侧的概率为 (1/2)^(N-1)。对 N 个点中每一个点的半圆都是如此，而且任何时候至多只有一个半圆是解，因此存在一个或多个解半圆的概率为 N/2^(N-1)。例如，N&#xa0;=&#xa0;3 时 P = 3/4 = 0.75，N&#xa0;=&#xa0;4 时 P = 4/8 = 0.500，N&#xa0;=&#xa0;5 时 P = 5/16 = 0.3125。</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>方法 1（错误）</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>方法 2（错误）</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>方法 3（正确）</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>方法 4（正确）</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>观看试验</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>返回窗口</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>弧（占圆周的比例）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>“%1”不是大于 0 且不超过 1 的圆周比例：弧仍为 %2。</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>方法 1 和 2 只判定半圆。</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>先输入你的猜测（小数或分数；可以留空）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>“%1”不是 0 到 1 之间的概率：未画出猜测。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>每秒 1 次试验</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>每秒 %1 次试验</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>全速运行，至多</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>全速运行的试验次数</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%2%1：估计值 %3</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>第 %1 次试验：成功</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>第 %1 次试验：失败</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>成功：占圆周 %1 的阴影弧包含了所有点。</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>失败：相邻两点之间的每个间隔都小于 %2（最大的为 %1）。</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>方法 1 沿 0 到 1 测量三个距离，从不跨过顶部：最大的为 %1，它必须小于 0.5。</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>方法 2 从最小的点起沿 0 到 1 测量跨度，从不跨过顶部：跨度为 %1，它必须小于 0.5。</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>成功：方法 4 依次尝试经过每个点的直径，经过点 %1 的直径使其余所有点都在同一侧。</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>失败：方法 4 尝试了经过这 %1 个点的每一条直径，每条直径的两侧都有其他点。</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>成功：方法 4 依次从每个点出发，朝两个方向尝试占圆周 %2 的弧，从点 %1 出发的弧包含了其余所有点。</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>失败：方法 4 从这 %1 个点中的每一个出发，朝两个方向尝试了占圆周 %2 的弧，没有一段弧包含其余所有点。</translation>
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
        <translation>失败</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>对于同样的点，方法 3 的判定相同。</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>对于同样的点，方法 3 的判定不同！</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>下一个方法 3 判定不同的试验</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>在接下来的 %1 次试验中，方法 3 的判定全部相同。</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>按“播放”或“单步”（空格键播放/暂停，右方向键单步）。</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>显示答案</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>隐藏答案</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>已进行的试验次数（对数刻度）</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>估计值</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>答案 %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>答案两侧 ±2 标准误差</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>这种错误方法趋于的值：%1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>你的猜测 %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>运行数据（CSV）</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>图表（SVG）</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>图表（PNG）</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · 弧 %3 · %4 · 种子 %5</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>地址中的 %1=%2 无效：已改用默认值。</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>在圆上随机放置 %n 个点。所有点都落在同一个半圆上的概率是多少？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>在圆上随机放置 %n 个点。所有点都落在同一段占圆周 %1 的弧上的概率是多少？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>在圆上随机放置 %n 个点。所有点都落在同一段与整个圆周等长的弧上的概率是多少？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>成功 %n 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n 次试验中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>%n 个点</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>%n 次试验</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>全部 %n 次试验已完成：请增加试验次数，或按“重置”。</numerusform>
        </translation>
    </message>
</context>
</TS>
