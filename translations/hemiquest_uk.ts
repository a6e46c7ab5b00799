<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>Спойлер: натисніть «вірний» унизу або тут — аналітичне розв’язання</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>Кількість точок </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>Перші 100 випробувань (клік: рисунок)</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>Намалювати це випробування</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Про Hemiquest</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>Кількість точок на колі</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>Перші 100 випробувань</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>Рисунок випробування</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>Експериментальні розв’язання</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>Аналітичне розв’язання</translation>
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
        <translation>Hemiquest присвячено одній задачі з теорії ймовірностей: ймовірності того, що всі N випадкових точок на колі лежать на одному півколі. Її оцінюють чотирма симуляціями й знаходять точно за допомогою міркувань.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>Ліцензія: MIT.</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Про Hemiquest</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>Командний рядок: виконайте «%1» у терміналі або прочитайте «%2».</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>Версія Hemiquest для браузера міститься в цій теці:</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1, випробувань на метод: %2, зерно %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>стабілізується біля %1</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>Як стабілізуються оцінки зі зростанням кількості випробувань</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>Як стабілізуються оцінки для дуги в %1 кола</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>Проведено випробувань (логарифмічна шкала)</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>Оцінка ймовірності</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>відповідь ± 2σ/√n: у цю смугу потрапляє близько 95&#xa0;% оцінок вірних методів (інтервал Вілсона)</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1: лише N = %2, не на цьому графіку</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>де натомість стабілізується хибний метод</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>Випробувань на оцінку: %1 (метод 1: %2), зерно таблиці: %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>Випробувань на оцінку: %1, зерно таблиці: %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>±2 стандартні похибки: у межах маркерів</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>Планки: ±2 стандартні похибки</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>Планки: ±2 стандартні похибки; де планки немає — у межах маркера</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>Усі N точок на одному півколі: оцінки й відповідь</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>Усі N точок на одній дузі в %1 кола: оцінки й відповідь</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>Кількість точок на колі N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>Ймовірність (логарифмічна шкала)</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Ймовірність</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>Відповідь N/2^(N−1), лише для цілих N</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>Точна відповідь, лише для цілих N</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>Допоміжна лінія від однієї відповіді до наступної</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Метод 1 (хибний)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Метод 2 (хибний)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Метод 3 (вірний)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Метод 4 (вірний)</translation>
    </message>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>графік не вдалося побудувати в такому розмірі</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>Як стабілізуються оцінки на сфері у %1 вимірах</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>Усі N точок на одній півсфері сфери у %1 вимірах: оцінки й відповідь</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>Кількість точок на сфері N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: не вдалося відкрити жодного дисплея; він потрібен вікну (run, table і converge працюють без нього)</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: не вдалося запустити Qt</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: графік неможливо побудувати: платформа offscreen Qt не запустилася</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: --plot приймає файл із розширенням .svg, .png або .pdf, а не «%2»</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: --plot не може записати «%2»: %3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: графік не вдалося записати в «%2»: %3</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: бракує пам’яті</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>невідома команда «%1»; можливо, ви мали на увазі %2? (див. hemiquest --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>невідома команда «%1»; команди: run, table і converge (див. hemiquest --help)</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>команда %1 має стояти першою: hemiquest %1 [параметри]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>неочікуваний аргумент «%1»; допустимі: %2</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>невідомий параметр %1; можливо, ви мали на увазі %2? Допустимі: %3</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>невідомий параметр %1; допустимі: %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>%1 — параметр команди, а не вікна; див. hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>%1 не є параметром %2; допустимі: %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>%1 — один із параметрів Qt для вікна; %2 вікна не відкриває</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 потребує значення: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не приймає значення</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>%1: очікується %2, а не «%3»</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 задано більше ніж один раз</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>потрібно задати %1: %2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>--samples працює з --format text або json, а не з csv</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>%1 налаштовує графік і вживається разом із --plot FILE</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points: метод %1 завжди працює з %2 точками, а не з %3</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>--size і --dpi дають PNG-графік зі стороною понад %1 пікселів</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1: метод %2 визначено лише для півкола, а не для --arc %3; використайте метод 3 або 4</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1: межі діапазону %2 переставлено; напишіть %3</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest: як стабілізуються оцінки</translation>
    </message>
    <message>
        <source>[Qt&apos;s options]</source>
        <translation>[параметри Qt]</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Використання:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команди:</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>hemiquest COMMAND --help показує параметри команди. Ctrl+C зупиняє запуск (статус 130); помилковий командний рядок дає статус 2.</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 або 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>метод для запуску (чотири кнопки вікна)</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>список із 1, 2, 3 і 4 через кому, наприклад 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>методи в цьому порядку (типово 1,2,3,4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>ціле число від 1 до 10</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>кількість точок на колі (типово 3; метод 1 бере лише 3)</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>кількість точок або їх діапазон від 1 до 10, наприклад 3, 1-10 або 2-4,8</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>кількості точок у таблиці (типово 1-10; метод 1 дає свій єдиний рядок для 3)</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>кількість точок на колі (типово 3; метод 1 працює з 3)</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>частка кола, більша за 0 і не більша за 1, наприклад 1/3, 0.25 або 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>дуга, на якій мають лежати точки, як частка кола (типово 1/2, тобто півколо; будь-яка інша — лише для методів 3 і 4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>ціле число від 1 до 10^12, наприклад 1000000, 1e6 або 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>кількість випробувань на запуск (типово як у вікні: 1000000, для методу 1 — 100000)</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>ціле число від 100 до 10^12, наприклад 10000000, 1e7 або 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>кількість випробувань на метод (типово 10000000)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>ціле число від 0 до 18446744073709551615</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>робить запуски відтворюваними (типово — зерно із системного годинника)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>ціле число від 1 до 1024</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>кількість потоків для запуску (типово — усі апаратні потоки)</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>спершу рядки випробувань, які показало б вікно</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv або json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (типово), csv або json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>файл, у який можна записати графік, або - для стандартного виводу</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>також будує графік у FILE як SVG, PNG або PDF залежно від розширення; - означає стандартний вивід</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>ширина й висота в дюймах від 1 до 50, наприклад 13.33x7.5, або одне з: 16:9, 4:3, a4, a4-portrait, letter і letter-portrait</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>розмір графіка в дюймах, наприклад 13.33x7.5, або 16:9, 4:3, a4, a4-portrait, letter чи letter-portrait (типово — власний розмір графіка)</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>ціле число від 24 до 1200</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>пікселів на дюйм для PNG-графіка (типово 192)</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>вісь імовірності графіка в логарифмічній шкалі</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>показує цю довідку</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>показує версію програми</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>вікно</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>N точок випадково падають на коло: яка ймовірність того, що всі вони лежать на одному півколі? Без команди hemiquest відкриває своє вікно: чотири методи Монте-Карло, які запускаються кнопками, — два хибні й два правильні, — і точну відповідь N/2^(N-1). З --seed запуски у вікні відтворювані: ті самі натискання показують ті самі випробування й повідомлення. Вікно також приймає власні параметри Qt, як-от -style fusion, -reverse, -platform xcb або -session ID.</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>один із методів вікна, зі стількома випробуваннями, скільки задано, на всіх ядрах</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Запускає один із чотирьох методів вікна без вікна, на всіх ядрах. Його текст — повідомлення вікна про результат; --samples спершу виводить рядки, які показало б вікно. Ті самі аргументи з тим самим --seed дають той самий вивід, хоч би яким був --threads.</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>запускає методи для кожної кількості точок, поруч із відповіддю N/2^(N-1)</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Запускає кожен метод для кожної кількості точок (метод 1 — один раз, для 3) і для кожного виводить оцінку, стандартну похибку, значення, до якого прямує метод, і відповідь N/2^(N-1). Кожен рядок має власне зерно, з яким run його повторює. Ті самі аргументи з тим самим --seed дають той самий вивід, хоч би яким був --threads.</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>стежить за поточною оцінкою кожного методу зі зростанням кількості випробувань</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Запускає кожен метод один раз до T випробувань і повідомляє його поточну оцінку в контрольних точках, рівномірно розміщених на логарифмічній шкалі, — десять на декаду, починаючи зі 100 випробувань (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...), — і при самому T, у стовпцях table; графік показує ±2 стандартні похибки навколо відповіді. Кожен метод працює із зерном того рядка table, що відповідає цьому методу й цій кількості точок, тож run із зерном останнього рядка повторює цей рядок. Ті самі аргументи з тим самим --seed дають той самий вивід, хоч би яким був --threads.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>це цикл символьних посилань</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>його тека не приймає нових файлів: %1</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>його теку не вдається відкрити: %1</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>це тека, якої не існує</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>його теки не існує</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>це символьне посилання в спільній теці, що належить іншому користувачеві; вкажіть натомість файл, на який воно вказує</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>тека на його шляху — символьне посилання в спільній теці, що належить іншому користувачеві; вкажіть натомість теку, на яку воно вказує</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>це FIFO іншого користувача в спільній теці; вкажіть інше ім’я</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>це файл іншого користувача в спільній теці; вкажіть інше ім’я</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>це диск (блоковий пристрій)</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>це сокет</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>це не файл, не пристрій і не FIFO</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>це FIFO, з якого не читає жодна програма; спершу запустіть програму, що читатиме з нього</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>запис до нього неможливий: %1</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>він змінився під час відкриття</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>це стандартний вивід; --plot - записує туди лише графік</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>це стандартний вивід помилок</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>він має інші імена (жорсткі посилання) і лежить у спільній теці</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>його вилучено під час запуску</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>під час запуску його замінено іншим файлом; той файл залишено без змін</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>його теку переміщено або вилучено під час запуску</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>під час запуску інший файл зайняв його ім’я; той файл залишено без змін</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 млрд випробувань/с</numerusform>
            <numerusform>%1 млрд випробувань/с</numerusform>
            <numerusform>%1 млрд випробувань/с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 млн випробувань/с</numerusform>
            <numerusform>%1 млн випробувань/с</numerusform>
            <numerusform>%1 млн випробувань/с</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 випробувань/с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 год %2 хв</translation>
    </message>
    <message>
        <source>  %1  %2 left</source>
        <extracomment>The progress line after its percentage: %1 the rate (&quot;812.3 million trials/s&quot;), %2 the time left (&quot;7 s&quot;).</extracomment>
        <translation>  %1  залишилося %2</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: не вдалося записати вивід</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>зерно %1, для повторення: --seed %1</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>Дуга: %1 кола</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest: оцінки й відповідь</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2: метод %3 визначено лише для кола; у %2 вимірах використайте метод 3</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: --arc стосується лише кола; у %2 вимірах питання — про одну півсферу, без --arc</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: рядки випробувань належать колу; приберіть --samples</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>ціле число від 2 до 6</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>точки на сфері у D вимірах, усі на одній півсфері (типово 2, тобто коло; від 3 до 6 — лише для методу 3)</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>Сфера у %1 вимірах: усі точки на одній півсфері</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>1 точка в положенні %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>Точок: %1, положення: %2</translation>
    </message>
    <message>
        <source>Empty circle</source>
        <translation>Порожнє коло</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1; діаметрів немає</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1; діаметр через неї</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1; діаметри через усі</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1; діаметр через першу</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1; діаметри через перші %2</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>Переповнення в обчисленнях з рухомою комою.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Бракує пам’яті.</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1: посібник для вчителя</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>Одна задача приблизно на десять хвилин уроку: N точок випадково падають на коло; яка ймовірність того, що всі вони лежать на одному півколі? Сторінка відповідає на це запитання трьома способами водночас: симуляцією, окремими випробуваннями, зображеними на колі, і точною відповіддю %1.</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>Навчальні цілі</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>Оцінити ймовірність, підрахувавши успіхи в багатьох випадкових випробуваннях, і очікувати, що повторний запуск дасть дещо іншу оцінку.</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>Побачити, що симуляція відповідає саме на те запитання, яке ставить її перевірка: два методи дають правдоподібне число, але на інше запитання.</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Простежити міркування, що веде до точної відповіді %1, і перевірити її за оцінками для 3, 4 і 5 точок.</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>Заняття на десять хвилин</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>Покажіть сторінку на проєкторі або дайте кожному учневі ту саму адресу з %1 (див. нижче), щоб усі бачили ті самі випробування.</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>Прочитайте вголос задачу вгорі ліворуч для 3 точок і попросіть учнів висловити припущення, перш ніж хтось щось натисне. Спойлер не відкривайте. (1 хвилина)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>Натисніть «%1»: близько 0,750. Запитайте, чи дасть повторне натискання те саме число (ні: воно змінюється на кілька сотень на мільйон випробувань — це розкид будь-якої оцінки, отриманої з випадкових випробувань), і що дадуть 4 і 5 точок. (2 хвилини)</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>Клацніть у списку рядок «%1», а потім рядок «%2»: рисунок показує точки й діаметри, проведені через них. Запитайте, яка половина кола містить усі точки і чому в разі невдачі такої половини немає. (2 хвилини)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>Натисніть «%1»: та сама оцінка за іншою перевіркою, рядки з точками в тому порядку, в якому їх вибрано, а після них — підсумок перших 100. (1 хвилина)</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>Тепер хибні: «%1» дає близько 0,500 і не зважає на кількість точок; «%2» дає %3, тобто 0,500 для 3 точок, тоді як правильні методи дають 0,750. Попросіть клас знайти серед рядків «%4» набір точок, що переходить через позначку 12 (як на циферблаті). (3 хвилини)</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Відкрийте спойлер: %1 і міркування, що до неї веде. (1 хвилина)</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>Якщо залишився час, відкрийте «%1»: точки кожного випробування падають на велике коло разом із поясненням результату — його добре видно навіть із задніх парт. Спершу учні вводять своє припущення; «%2» починає все спочатку й ховає відповідь.</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>Чому методи 1 і 2 помиляються</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>Обидва подають точку як число від 0 до 1 — частку оберту за годинниковою стрілкою від верхньої точки кола — і шукають усі точки в межах півоберту вздовж цього відрізка. Вони забувають, що коло продовжується за позначкою 12, де 0,99 і 0,01 — сусіди: набір, що переходить через верхню точку, наприклад 0,9; 0,1 і 0,3, лежить на одному півколі, проте вони зараховують його як невдачу.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>«%1» завжди бере три точки й прямує до 0,500, а не до 0,750. «%2» прямує до %3 — ймовірності того, що точки лежать у межах півоберту, який не переходить через верхню точку, — замість %4.</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>Їхні числа виглядають правдоподібно, і в цьому урок: перш ніж довіряти оцінці симуляції, перевірте, що саме вона рахує. У «%1» кнопка «%2» переходить до наступного набору, який хибний метод вважає невдачею, а метод 3 — ні.</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>Параметри в адресі</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>Додайте їх до адреси %1: перший — після ?, інші — після &amp;, #watch — у кінці: %2. Про значення, яке сторінка не може використати, з’явиться повідомлення, і натомість буде використано типове значення.</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>Початкова кількість точок у полі, від %1 до %2 (без параметра — %3).</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>Ціле число: кожен комп’ютер, що відкриває ту саму адресу, показує ті самі випробування й повідомлення, натискання за натисканням. Без параметра сторінка вибирає його сама, і її посилання його містить.</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>Мова, одна з: %1; без параметра — перша з мов браузера, яка є на сторінці, інакше англійська. Цей посібник теж її враховує.</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>Відкриває «%1»: випробування одне за одним на великому колі, для проєктора.</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>Метод, з якого починає «%1», від 1 до %2.</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>Дуга, про яку запитує «%1», як частка кола, наприклад 1/3 або 2/3 (без параметра — 1/2); методи 3 і 4 працюють із будь-якою дугою.</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>Компактна сторінка для фрейму на сторінці курсу, що зберігає рядок про авторство. У Moodle, Google Classroom чи на будь-якій вебсторінці вставте її у фрейм:</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>У шкільному вебпросторі</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>Розпакуйте %1 у будь-яку теку шкільного вебпростору: файлове сховище навчальної платформи, спільну вебтеку або будь-який вебсервер. Не потрібні ні серверна програма, ні база даних, ні особливі заголовки: сторінка — це набір статичних файлів.</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>Дайте класу адресу %1 у цій теці з параметрами, описаними вище. Цей посібник — файл %2 поруч.</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>Відкрита з USB-накопичувача чи диска (%1), сторінка працює так само; після завантаження мережа їй не потрібна.</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>Відкрити сторінку</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>Якщо клас питає, чому так, «%1» викладає міркування поруч із колом, крок за кроком на показаному випробуванні, і лічить для кожної точки випробування, у яких саме вона починає півколо. Якщо вибрати «%2», точки лежать на сфері, а питання стосується півсфери: відповідь — %3, тобто 7/8 для 4 точок. «%4» (спершу вимкнений) грає тон на кожне випробування; з ним і зачитаними результатами незрячий учень може стежити за симуляцією.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>«%1» починається на сфері («%2»): півсфера замість півкола, лише метод 3.</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>випадкові точки на колі: чи лежать усі вони на одному півколі?</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>Програма %1 розбирає одну задачу з теорії ймовірностей: на колі випадково вибирають %2 точок; яка ймовірність того, що всі вони лежать на одному півколі? Точна відповідь: %3.</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>Решта цієї сторінки англійською мовою.</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>points=%1 в адресі — не кількість точок від %2 до %3; поле починається з %4.</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>seed=%1 в адресі — не ціле число від 0 до %2; сторінка вибирає зерно сама.</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>lang=%1 в адресі — не одна з мов сторінки (%2); сторінка бере мову браузера.</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>Симуляцію не вдалося запустити в цьому браузері, тому кнопки методів не працюють. Перезавантажте сторінку.</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>Посилання на це</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>Адреса показаного, щоб поділитися</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>Доведення, крок за кроком</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>Міркування на цьому випробуванні</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. Яка точка починає півколо, що містить інші</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. Яка точка починає дугу %1, що містить інші</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>Візьмемо N випадкових точок і повернемо одну з них на 0 градусів, віднявши її значення від усіх N значень. Півколо цієї першої точки є розв’язком, якщо решта N-1 точок лежать по один бік від прямої, що йде від 0 до її кінця на 180 градусах, — з того боку, що за годинниковою стрілкою від неї.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>Це випробування: точка %1. Кожна інша точка лежить на півколі, що йде від точки %1 за годинниковою стрілкою.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>Це випробування: точка %1. Кожна інша точка лежить на дузі %2, що йде від точки %1 за годинниковою стрілкою.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>Це випробування: жодна. У жодної точки не всі інші лежать на півколі, що йде від неї за годинниковою стрілкою.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>Це випробування: жодна. У жодної точки не всі інші лежать на дузі %1, що йде від неї за годинниковою стрілкою.</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. Чому кожен із N початків має ймовірність 1/2^(N-1)</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. Чому кожен із N початків має ймовірність a^(N-1)</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>Кожна точка потрапляє на заданий бік з імовірністю 1/2, тож усі вони — з імовірністю (1/2)^(N-1).</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>Тут N = %1: %2 для кожної точки.</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>Кожна інша точка потрапляє на дугу %1, що йде від початку за годинниковою стрілкою, з імовірністю %1 незалежно від інших, тож усі вони — з імовірністю %2. Тут N = %3: %4 для кожної точки.</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. Чому події додаються</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>Те саме справджується для півкола кожної з N точок, і водночас розв’язком може бути лише одне з них, тому ймовірність того, що є хоча б одне півколо-розв’язок, дорівнює N/2^(N-1).</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>Тут: %1.</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>Дуга, коротша за половину кола, не лишає місця для другого початку: події виключають одна одну й додаються, %1.</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>Дуга, довша за половину кола, може починатися у двох точках того самого випробування: події перетинаються, і N·a^(N-1) лічить такі випробування більше ніж раз. Точна відповідь — сума за формулою включень і виключень, %1. Нижче кожен успіх лічиться один раз, для точки після найбільшого проміжку.</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>Метод %1 порушує крок 1: за початок він бере не одну з точок, а стале місце, верх кола (0), звідки читає за годинниковою стрілкою до 1, ніколи його не перетинаючи. Тож він бачить початок лише тоді, коли його півколо не перетинає верх, кожен з імовірністю %2 замість %3, і його оцінка встановлюється на %4.</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>Це випробування: точка %1 починає півколо, що містить інші, але це півколо перетинає верх, тож метод %2 його не бачить.</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>Успіхи за їхнім початком</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>Точка %1: %2, частка %3 (близько %4)</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>Кожен успіх лічиться один раз, для точки, що починає дугу з усіма іншими: числа в сумі дають успіхи, і кожна частка близька до %1.</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>Успіхи цього методу завжди починаються в найменшій точці, першій після верху: кожен лічиться один раз, для цієї точки, тож числа в сумі дають його успіхи; кожна частка близька до %1, а не до %2.</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>Лічимо початки дотеперішніх випробувань: %1 з %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n випробування</numerusform>
            <numerusform>%n випробування</numerusform>
            <numerusform>%n випробувань</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>Разом: %n успіх, як у лічильнику вище.</numerusform>
            <numerusform>Разом: %n успіхи, як у лічильнику вище.</numerusform>
            <numerusform>Разом: %n успіхів, як у лічильнику вище.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>Звук</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>Коли звук увімкнено, кожне випробування звучить тоном: що більший його найбільший проміжок між сусідніми точками, то вищий тон.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>Коли звук увімкнено, кожне випробування звучить тоном: що більший його розкид від найменшої точки, то вищий тон.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>Коли звук увімкнено, кожне випробування звучить тоном: що більша найбільша з його трьох відстаней, то вищий тон.</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>Одна нота означає успіх, дві спадні ноти — невдачу. Понад 100 випробувань за секунду натомість час від часу лунає тихий тон: що більша оцінка, то він вищий.</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>Виміри</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2: коло</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3: сфера</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>На сфері працює лише метод 3, і лише для півсфери (дуга лишається 1/2).</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>Щоб повернути сферу, перетягніть її або натисніть на ній клавіші зі стрілками.</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>Точки на сфері (перетягніть її або скористайтеся стрілками, щоб повернути)</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>Успіх: заштрихована півсфера містить усі точки; її межа — накреслене велике коло.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>Невдача: центр сфери лежить усередині тетраедра з вершинами в чотирьох точках (ребра накреслено), тож кожна півсфера пропускає якусь точку.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>Невдача: центр сфери лежить усередині опуклої оболонки точок (ребра накреслено), тож кожна півсфера пропускає якусь точку.</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · на сфері · %3 · зерно %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>%n точку випадково розміщують на сфері. Яка ймовірність того, що вона лежить на одній півсфері?</numerusform>
            <numerusform>%n точки випадково розміщують на сфері. Яка ймовірність того, що всі вони лежать на одній півсфері?</numerusform>
            <numerusform>%n точок випадково розміщують на сфері. Яка ймовірність того, що всі вони лежать на одній півсфері?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>Успіхів: %1, випробувань: %2 (ймовірність: %3)</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>Успіхів: %1 зі 100 випробувань, P=%2</translation>
    </message>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Три точки випадковим чином розміщують на колі.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>Яка ймовірність того, що всі три точки лежать на одному</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>півколі?</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>Експериментальні розв’язання:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>Стратегія полягає в тому, щоб змоделювати багато випадкових наборів точок і поділити кількість успішних результатів на кількість експериментів. Складність у тому, щоб визначити, що вважати успіхом в одному випробуванні. Кожну точку генерують як випадкове число від 0 до 1: її положення як частку повного кола, відміряну за годинниковою стрілкою від верхньої точки.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>Стратегія симуляції №&#xa0;1 (хибна):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>Ця стратегія розуміє запитання так: чи всі три випадкові числа від 0 до 1 менші за 0,5, чи всі більші за 0,5? Кожна точка лежить у лівій або правій половині, тож можливі вісім комбінацій «ліворуч/праворуч», і зараховують лише дві з них (чверть). Вона пропускає кожен набір точок, чиє півколо переходить через межу, де 1 знову стає 0.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>Стратегія симуляції №&#xa0;2 (хибна):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>Три числа сортують і найменше віднімають від двох інших, тобто першу точку повертають на нуль градусів. Точки вважають такими, що лежать на одному півколі, якщо дві інші після цього обидві менші за 0,5 (або обидві більші). Тут та сама вада, що й у стратегії №&#xa0;1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>Стратегія симуляції №&#xa0;3 (успіх!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Числа сортують, потім тимчасово додають 1,0 до найменшого значення й дописують результат як найбільше значення. Перевіряють проміжок між кожним значенням і його наступним більшим сусідом. Проміжок 0,5 або більший означає, що всі точки лежать на іншому півколі — тому, яке відтинає діаметр, проведений через цю точку.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>Стратегія симуляції №&#xa0;4 (успіх! — без сортування):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>Беремо першу точку. Позначаємо її та діаметрально протилежну їй точку як початок і кінець її півкола. Кожну іншу точку позначаємо як ліву або праву залежно від того, чи лежить вона між початком і кінцем. Якщо трапилися точки з обох боків, це півколо не є розв’язком; інакше — є. Продовжуємо з півколами інших точок, доки одне з них не виявиться розв’язком або їх не залишиться.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>Кнопки внизу застосовують ці стратегії. Кожен експеримент проводить 1&#xa0;000&#xa0;000 випробувань і повідомляє, у скількох із них усі точки лежать принаймні на одному півколі, а також відповідну ймовірність у вигляді десяткового дробу. «Хибні» стратегії реалізовано лише для трьох точок. Правильні можна запускати для 2–10 точок; вони показують праворуч свої перші 100 випробувань, і клацання на результаті показує його точки й півкола на маленькому рисунку.</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>Аналітичне розв’язання:</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>Візьмемо N випадкових точок і повернемо одну з них на 0 градусів, віднявши її значення від усіх N значень. Півколо цієї першої точки є розв’язком, якщо решта N-1 точок лежать по один бік від прямої, що йде від 0 до її кінця на 180 градусах, — з того боку, що за годинниковою стрілкою від неї. Кожна точка потрапляє на заданий бік з імовірністю 1/2, тож усі вони — з імовірністю (1/2)^(N-1). Те саме справджується для півкола кожної з N точок, і водночас розв’язком може бути лише одне з них, тому ймовірність того, що є хоча б одне півколо-розв’язок, дорівнює N/2^(N-1). Наприклад, N&#xa0;=&#xa0;3 дає P = 3/4 = 0,75, N&#xa0;=&#xa0;4 дає P = 4/8 = 0,500, а N&#xa0;=&#xa0;5 дає P = 5/16 = 0,3125.</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Мет. 1 (хибний)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Мет. 2 (хибний)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Мет. 3 (вірний)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Мет. 4 (вірний)</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>Перегляд випробувань</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>Назад до вікна</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>Дуга (частка кола)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>«%1» — не частка кола, більша за 0 і не більша за 1: дуга залишається %2.</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>Методи 1 і 2 перевіряють лише півколо.</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>Спершу ваше припущення (десятковий або звичайний дріб; можна залишити порожнім)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>«%1» — не ймовірність від 0 до 1: припущення не показано.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>1 випробування за секунду</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>%1 випробувань за секунду</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>Якнайшвидше, до</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>Випробувань на повній швидкості</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%1 %2: оцінка %3</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>Випробування %1: успіх</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>Випробування %1: невдача</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>Успіх: заштрихована дуга в %1 кола містить усі точки.</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>Невдача: кожен проміжок між сусідніми точками коротший за %2 (найбільший: %1).</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>Метод 1 вимірює три відстані вздовж відрізка від 0 до 1, ніколи через верхню точку: найбільша з них — %1, а вона має бути меншою за 0,5.</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>Метод 2 вимірює розкид від найменшої точки вздовж відрізка від 0 до 1, ніколи через верхню точку: %1, а він має бути меншим за 0,5.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>Успіх: метод 4 по черзі перевіряє діаметр через кожну точку, і діаметр через точку %1 залишає всі інші точки з одного боку.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>Невдача: метод 4 перевірив діаметр через кожну з %1 точок, і для кожного з них інші точки є з обох боків.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>Успіх: метод 4 по черзі перевіряє дугу в %2 від кожної точки в обидва боки, і дуга від точки %1 містить усі інші точки.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>Невдача: метод 4 перевірив дугу в %2 від кожної з %1 точок в обидва боки, і жодна з них не містить усіх інших точок.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успіх</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Невдача</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>Метод 3 для тих самих точок погоджується.</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>Метод 3 для тих самих точок не погоджується!</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>Наступне випробування, де метод 3 не погоджується</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>Метод 3 погоджується в усіх наступних %1 випробуваннях.</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>Натисніть «Пуск» або «Крок» (пробіл запускає і ставить на паузу, стрілка праворуч робить крок).</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Показати відповідь</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>Сховати відповідь</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>Проведено випробувань (логарифмічна шкала)</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>Відповідь %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>±2 стандартні похибки навколо відповіді</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>де стабілізується цей хибний метод: %1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>Ваше припущення %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>Запуск як CSV</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>Графік як SVG</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>Графік як PNG</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · дуга %3 · %4 · зерно %5</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>Значення %1=%2 в адресі недійсне: використано типове.</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>%n точку випадково розміщують на колі. Яка ймовірність того, що вона лежить на одному півколі?</numerusform>
            <numerusform>%n точки випадково розміщують на колі. Яка ймовірність того, що всі вони лежать на одному півколі?</numerusform>
            <numerusform>%n точок випадково розміщують на колі. Яка ймовірність того, що всі вони лежать на одному півколі?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>%n точку випадково розміщують на колі. Яка ймовірність того, що вона лежить на одній дузі в %1 кола?</numerusform>
            <numerusform>%n точки випадково розміщують на колі. Яка ймовірність того, що всі вони лежать на одній дузі в %1 кола?</numerusform>
            <numerusform>%n точок випадково розміщують на колі. Яка ймовірність того, що всі вони лежать на одній дузі в %1 кола?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>%n точку випадково розміщують на колі. Яка ймовірність того, що вона лежить на одній дузі завдовжки з усе коло?</numerusform>
            <numerusform>%n точки випадково розміщують на колі. Яка ймовірність того, що всі вони лежать на одній дузі завдовжки з усе коло?</numerusform>
            <numerusform>%n точок випадково розміщують на колі. Яка ймовірність того, що всі вони лежать на одній дузі завдовжки з усе коло?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>%n успіх</numerusform>
            <numerusform>%n успіхи</numerusform>
            <numerusform>%n успіхів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>з %n випробування</numerusform>
            <numerusform>з %n випробувань</numerusform>
            <numerusform>з %n випробувань</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>%n точка</numerusform>
            <numerusform>%n точки</numerusform>
            <numerusform>%n точок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>%n випробування</numerusform>
            <numerusform>%n випробування</numerusform>
            <numerusform>%n випробувань</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>Виконано %n випробування: збільште кількість випробувань або натисніть «Скинути».</numerusform>
            <numerusform>Усі %n випробування виконано: збільште кількість випробувань або натисніть «Скинути».</numerusform>
            <numerusform>Усі %n випробувань виконано: збільште кількість випробувань або натисніть «Скинути».</numerusform>
        </translation>
    </message>
</context>
</TS>
