<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>Spoiler: kliknij niżej „dobra” albo tutaj, by pokazać/ukryć rozwiązanie analityczne</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>Liczba punktów </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>Pierwsze 100 prób (kliknij wiersz: rysunek)</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>Narysuj tę próbę</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>O programie Hemiquest</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>Liczba punktów na okręgu</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>Pierwsze 100 prób</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>Rysunek próby</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>Rozwiązania eksperymentalne</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>Rozwiązanie analityczne</translation>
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
        <translation>Hemiquest omawia jedno zadanie z rachunku prawdopodobieństwa: prawdopodobieństwo, że N losowych punktów na okręgu leży na jednym półokręgu, szacuje czterema symulacjami i wyznacza przez rozumowanie.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>Licencja: MIT.</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>O programie Hemiquest</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>Wiersz poleceń: uruchom „%1” w terminalu albo przeczytaj „%2”.</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>Wersja programu Hemiquest do przeglądarki znajduje się w tym folderze:</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1, prób na metodę: %2, ziarno %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>stabilizuje się na poziomie %1</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>Jak stabilizują się oszacowania wraz ze wzrostem liczby prób</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>Jak stabilizują się oszacowania dla łuku o długości %1 okręgu</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>Liczba prób do tej pory (skala logarytmiczna)</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>Oszacowane prawdopodobieństwo</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>odpowiedź ± 2σ/√n: w tym pasie leży ok. 95% dobrych oszacowań (przedział Wilsona)</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1: tylko N = %2, nie na tym wykresie</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>gdzie zamiast tego stabilizuje się zła metoda</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>prób na oszacowanie: %1 (metoda 1: %2), ziarno tabeli %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>prób na oszacowanie: %1, ziarno tabeli %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>±2 błędy standardowe: w obrębie znaczników</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>Słupki błędu: ±2 błędy standardowe</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>Słupki błędu: ±2 błędy standardowe; gdzie ich nie narysowano, mieszczą się w znaczniku</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>Wszystkie N punktów na jednym półokręgu: oszacowania i odpowiedź</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>Wszystkie N punktów na jednym łuku o długości %1 okręgu: oszacowania i odpowiedź</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>Liczba punktów na okręgu N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>Prawdopodobieństwo (skala logarytmiczna)</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Prawdopodobieństwo</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>Odpowiedź N/2^(N−1), tylko dla całkowitych N</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>Dokładna odpowiedź, tylko dla całkowitych N</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>Linia pomocnicza od jednej odpowiedzi do następnej</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Metoda 1 (zła)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Metoda 2 (zła)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Metoda 3 (dobra)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Metoda 4 (dobra)</translation>
    </message>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>nie udało się narysować wykresu w tym rozmiarze</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>Jak stabilizują się oszacowania na sferze w %1 wymiarach</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>Wszystkie N punktów na jednej półsferze sfery w %1 wymiarach: oszacowania i odpowiedź</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>Liczba punktów na sferze N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: nie udało się otworzyć ekranu; okno go wymaga (run, table i converge nie)</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: nie udało się uruchomić Qt</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: nie można narysować wykresu: nie uruchomiła się platforma offscreen Qt</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: --plot przyjmuje plik z rozszerzeniem .svg, .png lub .pdf, a nie „%2”</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: --plot nie może zapisać „%2”: %3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: nie udało się zapisać wykresu do „%2”: %3</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: brak pamięci</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>nieznane polecenie „%1”; czy chodziło o %2? (zob. hemiquest --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>nieznane polecenie „%1”; dostępne polecenia to run, table i converge (zob. hemiquest --help)</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>polecenie %1 musi być pierwsze: hemiquest %1 [opcje]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>nieoczekiwany argument „%1”; dozwolone są %2</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>nieznana opcja %1; czy chodziło o %2? Dozwolone są %3</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>nieznana opcja %1; dozwolone są %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>%1 to opcja polecenia, a nie okna; zob. hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>%1 nie jest opcją polecenia %2; dozwolone są %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>%1 to jedna z opcji Qt dla okna; %2 nie otwiera okna</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>opcja %1 wymaga wartości: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>opcja %1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>%1: poprawna wartość to %2, a nie „%3”</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>opcję %1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>opcja %1 jest wymagana: %2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>--samples działa tylko z --format text lub json, a nie z csv</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>%1 określa wygląd wykresu i wymaga --plot FILE</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points: w metodzie %1 liczba punktów wynosi zawsze %2, a nie %3</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>--size i --dpi dają wykres PNG o boku większym niż %1 px</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1: metoda %2 jest określona tylko dla półokręgu, nie dla --arc %3; wybierz metodę 3 lub 4</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1: zakres %2 jest odwrócony; napisz %3</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest: jak stabilizują się oszacowania</translation>
    </message>
    <message>
        <source>[Qt&apos;s options]</source>
        <translation>[opcje Qt]</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>hemiquest COMMAND --help pokazuje opcje polecenia. Ctrl+C przerywa symulację (kod wyjścia 130); błędny wiersz poleceń daje kod wyjścia 2.</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 lub 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>metoda do uruchomienia (cztery przyciski okna)</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>lista liczb 1, 2, 3 i 4 rozdzielonych przecinkami, np. 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>metody, w tej kolejności (domyślnie 1,2,3,4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>liczba całkowita od 1 do 10</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>liczba punktów na okręgu (domyślnie 3; metoda 1 przyjmuje tylko 3)</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>liczba punktów lub ich zakres od 1 do 10, np. 3, 1-10 lub 2-4,8</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>liczby punktów w tabeli (domyślnie 1-10; metoda 1 daje swój jedyny wiersz dla 3)</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>liczba punktów na okręgu (domyślnie 3; metoda 1 działa dla 3)</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>część okręgu większa od 0 i nie większa niż 1, np. 1/3, 0.25 lub 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>łuk, na którym mają leżeć punkty, jako część okręgu (domyślnie 1/2, czyli półokrąg; każdy inny tylko z metodami 3 i 4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>liczba całkowita od 1 do 10^12, np. 1000000, 1e6 lub 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>liczba prób w symulacji (domyślnie jak w oknie: 1000000, a 100000 dla metody 1)</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>liczba całkowita od 100 do 10^12, np. 10000000, 1e7 lub 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>liczba prób na metodę (domyślnie 10000000)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>liczba całkowita od 0 do 18446744073709551615</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>sprawia, że symulacje są powtarzalne (domyślnie: ziarno z zegara)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>liczba całkowita od 1 do 1024</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>liczba wątków (domyślnie wszystkie wątki sprzętowe)</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>najpierw wiersze prób, które wypisałoby okno</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv lub json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (domyślnie), csv lub json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>plik, do którego można zapisać wykres, lub - dla standardowego wyjścia</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>dodatkowo rysuje wykres w pliku FILE, jako SVG, PNG lub PDF zależnie od rozszerzenia; - oznacza standardowe wyjście</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>szerokość i wysokość w calach od 1 do 50, np. 13.33x7.5, albo jedno z: 16:9, 4:3, a4, a4-portrait, letter i letter-portrait</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>rozmiar wykresu w calach, np. 13.33x7.5, albo 16:9, 4:3, a4, a4-portrait, letter lub letter-portrait (domyślnie własny rozmiar wykresu)</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>liczba całkowita od 24 do 1200</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>liczba pikseli na cal wykresu PNG (domyślnie 192)</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>oś prawdopodobieństwa wykresu w skali logarytmicznej</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>pokazuje tę pomoc</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>pokazuje wersję programu</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>okno</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>Na okręgu wybieramy losowo N punktów: jakie jest prawdopodobieństwo, że wszystkie leżą na jednym półokręgu? Bez polecenia hemiquest otwiera swoje okno: cztery metody Monte Carlo uruchamiane przyciskami, dwie błędne i dwie poprawne, oraz dokładną odpowiedź N/2^(N-1). Z opcją --seed symulacje w oknie są powtarzalne: te same kliknięcia pokazują te same próby i komunikaty. Okno przyjmuje też własne opcje Qt, np. -style fusion, -reverse, -platform xcb lub -session ID.</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>jedna z metod okna, dowolnie wiele prób, na wszystkich rdzeniach</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Uruchamia jedną z czterech metod okna bez okna, na wszystkich rdzeniach. Wypisuje ten sam komunikat z wynikiem co okno; --samples najpierw wypisuje wiersze, które wypisałoby okno. Te same argumenty z tym samym --seed dają ten sam wynik, niezależnie od --threads.</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>uruchamia metody dla każdej liczby punktów, obok odpowiedzi N/2^(N-1)</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Uruchamia każdą metodę dla każdej liczby punktów (metodę 1 raz, dla 3) i podaje dla każdej oszacowanie, błąd standardowy, wartość, do której metoda dąży, oraz odpowiedź N/2^(N-1). Każdy wiersz ma własne ziarno, z którym run go powtarza. Te same argumenty z tym samym --seed dają ten sam wynik, niezależnie od --threads.</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>śledzi bieżące oszacowanie każdej metody w miarę wzrostu liczby prób</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Uruchamia każdą metodę raz do T prób i podaje jej bieżące oszacowanie w punktach kontrolnych rozłożonych równomiernie w skali logarytmicznej, dziesięć na dekadę od 100 prób (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...), oraz przy samym T, w kolumnach takich jak w table; wykres pokazuje ±2 błędy standardowe wokół odpowiedzi. Każda metoda działa z ziarnem tego wiersza table, który odpowiada tej metodzie i liczbie punktów, tak że run z ziarnem ostatniego wiersza powtarza ten wiersz. Te same argumenty z tym samym --seed dają ten sam wynik, niezależnie od --threads.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>to pętla dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>jego folder nie przyjmuje nowych plików: %1</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>nie można otworzyć jego folderu: %1</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>to folder, który nie istnieje</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>jego folder nie istnieje</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>to dowiązanie symboliczne we wspólnym folderze, należące do innego użytkownika; podaj zamiast niego plik, na który ono wskazuje</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>folder na jego ścieżce to dowiązanie symboliczne we wspólnym folderze, należące do innego użytkownika; podaj zamiast niego folder, na który ono wskazuje</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>to FIFO innego użytkownika we wspólnym folderze; podaj inną nazwę</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>to plik innego użytkownika we wspólnym folderze; podaj inną nazwę</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>to dysk (urządzenie blokowe)</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>to gniazdo (socket)</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>to ani plik, ani urządzenie, ani FIFO</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>to FIFO, którego nie czyta żaden program; najpierw uruchom program, który je czyta</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>nie można do niego zapisywać: %1</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>zmienił się w trakcie otwierania</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>to standardowe wyjście; --plot - zapisuje tam wyłącznie wykres</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>to standardowe wyjście błędów</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>ma inne nazwy (dowiązania twarde) i leży we wspólnym folderze</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>usunięto go w trakcie symulacji</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>w trakcie symulacji zastąpiono go innym plikiem; tamten plik pozostaje nietknięty</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>jego folder przeniesiono lub usunięto w trakcie symulacji</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>w trakcie symulacji inny plik przejął jego nazwę; tamten plik pozostaje nietknięty</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 mld prób/s</numerusform>
            <numerusform>%1 mld prób/s</numerusform>
            <numerusform>%1 mld prób/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 mln prób/s</numerusform>
            <numerusform>%1 mln prób/s</numerusform>
            <numerusform>%1 mln prób/s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 prób/s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>  %1  %2 left</source>
        <extracomment>The progress line after its percentage: %1 the rate (&quot;812.3 million trials/s&quot;), %2 the time left (&quot;7 s&quot;).</extracomment>
        <translation>  %1  zostało %2</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: nie udało się zapisać wyniku</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>ziarno %1, powtórz z --seed %1</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>Łuk: %1 okręgu</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest: oszacowania i odpowiedź</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2: metoda %3 jest określona tylko dla okręgu; w %2 wymiarach wybierz metodę 3</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: --arc dotyczy tylko okręgu; w %2 wymiarach pytanie dotyczy jednej półsfery, bez --arc</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: wiersze prób należą do okręgu; pomiń --samples</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>liczba całkowita od 2 do 6</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>punkty na sferze w D wymiarach, wszystkie na jednej półsferze (domyślnie 2, czyli okrąg; od 3 do 6 tylko z metodą 3)</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>Sfera w %1 wymiarach: wszystkie punkty na jednej półsferze</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>1 punkt w położeniu %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>Punkty (%1) w położeniach %2</translation>
    </message>
    <message>
        <source>Empty circle</source>
        <translation>Pusty okrąg</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1; bez średnic</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1; średnica przez ten punkt</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1; średnice przez wszystkie punkty</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1; średnica przez pierwszy punkt</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1; średnice przez pierwsze %2</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>Przepełnienie zmiennoprzecinkowe.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Brak pamięci.</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1: przewodnik dla nauczyciela</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>Jedno zadanie na około dziesięć minut lekcji: na okręgu wybieramy losowo N punktów; jakie jest prawdopodobieństwo, że wszystkie leżą na jednym półokręgu? Strona odpowiada na to pytanie na trzy sposoby jednocześnie: symulacją, pojedynczymi próbami rysowanymi na okręgu i dokładną odpowiedzią %1.</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>Cele lekcji</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>Szacować prawdopodobieństwo, licząc sukcesy w wielu losowych próbach, i spodziewać się, że druga symulacja da nieco inne oszacowanie.</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>Dostrzec, że symulacja odpowiada na to pytanie, które zadaje jej test: dwie z metod dają wiarygodnie wyglądającą liczbę dla niewłaściwego pytania.</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Prześledzić rozumowanie prowadzące do dokładnej odpowiedzi %1 i porównać ją z oszacowaniami dla 3, 4 i 5 punktów.</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>Dziesięciominutowe ćwiczenie</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>Wyświetl stronę na projektorze albo podaj wszystkim uczniom ten sam adres z %1 (zob. niżej), aby wszyscy widzieli te same próby.</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>Przeczytaj na głos zadanie z lewego górnego rogu dla 3 punktów i poproś o przewidywania, zanim ktokolwiek cokolwiek kliknie. Nie otwieraj spoilera. (1 minuta)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>Kliknij „%1”: około 0,750. Zapytaj, czy drugie kliknięcie da tę samą liczbę (nie: zmienia się o kilkaset na milion prób – to rozrzut każdego oszacowania z losowych prób) i co dają 4 i 5 punktów. (2 minuty)</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>Kliknij na liście wiersz „%1”, a potem wiersz „%2”: rysunek pokazuje punkty i przechodzące przez nie średnice. Zapytaj, która połowa okręgu zawiera wszystkie punkty i dlaczego przy porażce takiej połowy nie ma. (2 minuty)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>Kliknij „%1”: to samo oszacowanie innym testem, wiersze w kolejności losowania, a po nich podsumowanie pierwszych 100. (1 minuta)</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>Teraz metody błędne: „%1” daje około 0,500 i pomija liczbę punktów; „%2” daje %3, czyli 0,500 dla 3 punktów, podczas gdy dobre metody dają 0,750. Poproś klasę, by wśród wierszy „%4” znalazła zestaw punktów leżący po obu stronach godziny 12. (3 minuty)</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Otwórz spoiler: %1 i uzasadnienie tego wyniku. (1 minuta)</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>Jeśli zostanie czas, otwórz „%1”: punkty każdej próby padają na duży okrąg, widoczny nawet z ostatnich ławek, wraz z uzasadnieniem wyniku. Uczniowie najpierw wpisują swoje przewidywanie; „%2” rozpoczyna symulację ponownie i ukrywa odpowiedź.</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>Dlaczego metody 1 i 2 zawodzą</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>Obie odczytują punkt jako liczbę od 0 do 1 – część pełnego obrotu, mierzoną zgodnie z ruchem wskazówek zegara od góry – i szukają wszystkich punktów w obrębie pół obrotu wzdłuż tej skali. Zapominają, że okrąg biegnie dalej za godzinę 12, gdzie 0,99 i 0,01 sąsiadują: zestaw punktów po obu stronach góry, np. 0,9; 0,1 i 0,3, leży na jednym półokręgu, a one liczą go jako porażkę.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>„%1” zawsze bierze trzy punkty i dąży do 0,500, a nie do 0,750. „%2” dąży do %3 – prawdopodobieństwa, że punkty leżą w obrębie pół obrotu, który nie przechodzi przez górę – zamiast do %4.</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>Ich liczby wyglądają wiarygodnie i właśnie to jest lekcja: sprawdź, co symulacja liczy, zanim zaufasz temu, co szacuje. W widoku „%1” przycisk „%2” przechodzi do następnego zestawu, który zła metoda odrzuca, a metoda 3 nie.</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>Opcje w adresie</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>Dopisz je do adresu %1 – pierwszą po znaku ?, kolejne po znaku &amp;, a #watch na końcu: %2. Wartość, której strona nie może użyć, zostaje wymieniona w komunikacie i strona używa wartości domyślnej.</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>Początkowa liczba punktów w polu, od %1 do %2 (bez tej opcji %3).</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>Liczba całkowita: każdy komputer, który otworzy ten sam adres, pokazuje kliknięcie po kliknięciu te same próby i komunikaty. Bez tej opcji strona sama wybiera ziarno, a jej link je zawiera.</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>Język, jeden z: %1; bez tej opcji pierwszy z języków przeglądarki, który ma strona, a w przeciwnym razie angielski. Ten przewodnik też go uwzględnia.</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>Otwiera „%1”: próby jedna po drugiej na dużym okręgu, do pokazania na projektorze.</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>Metoda, od której zaczyna „%1”, od 1 do %2.</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>Łuk, o który pyta „%1”, jako część okręgu, np. 1/3 lub 2/3 (bez tej opcji 1/2); metody 3 i 4 przyjmują dowolny łuk.</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>Kompaktowa strona do ramki na stronie kursu, zachowująca informację o autorach. W Moodle, Google Classroom lub dowolnej stronie internetowej umieść ją w ramce:</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>Na szkolnym serwerze WWW</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>Rozpakuj %1 do dowolnego folderu na szkolnym serwerze WWW: w obszarze plików platformy e-learningowej, we wspólnym folderze WWW lub na dowolnym serwerze WWW. Nie potrzeba programu serwerowego, bazy danych ani specjalnych nagłówków; strona to zestaw plików statycznych.</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>Podaj klasie adres %1 w tym folderze, z opcjami opisanymi wyżej. Ten przewodnik to plik %2 obok niego.</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>Otwarta z pendrive’a lub dysku (%1) strona działa tak samo; po załadowaniu nie potrzebuje sieci.</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>Otwórz stronę</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>Gdy klasa pyta, dlaczego tak jest, „%1” przedstawia uzasadnienie obok okręgu, krok po kroku na pokazanej próbie, i zlicza dla każdego punktu próby, w których to on zaczyna półokrąg. Po wybraniu „%2” punkty leżą na sferze, a pytanie dotyczy półsfery: odpowiedź to %3, czyli 7/8 dla 4 punktów. „%4” (domyślnie wyłączony) gra ton przy każdej próbie; dzięki niemu i odczytywanym wynikom niewidomy uczeń może śledzić symulację.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>„%1” zaczyna na sferze („%2”): półsfera zamiast półokręgu, tylko metoda 3.</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>losowe punkty na okręgu: czy wszystkie leżą na jednym półokręgu?</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>Program %1 omawia jedno zadanie z rachunku prawdopodobieństwa: na okręgu wybiera się losowo %2 punktów; jakie jest prawdopodobieństwo, że wszystkie leżą na jednym półokręgu? Dokładna odpowiedź to %3.</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>Dalsza część tej strony jest w języku angielskim.</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>points=%1 w adresie nie jest liczbą punktów od %2 do %3; pole zaczyna od %4.</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>seed=%1 w adresie nie jest liczbą całkowitą od 0 do %2; strona wybiera ziarno.</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>lang=%1 w adresie nie jest jednym z języków strony (%2); strona używa języka przeglądarki.</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>Nie udało się uruchomić symulacji w tej przeglądarce, więc przyciski metod nic nie robią. Wczytaj stronę ponownie.</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>Skopiuj link</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>Adres tego, co widać, do udostępnienia</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>Dowód, krok po kroku</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>Rozumowanie, na tej próbie</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. Który punkt zaczyna półokrąg zawierający pozostałe</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. Który punkt zaczyna łuk %1 zawierający pozostałe</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>Weź N losowych punktów i obróć jeden z nich do 0 stopni, odejmując jego wartość od wszystkich N wartości. Półokrąg tego pierwszego punktu jest rozwiązaniem, gdy pozostałe N-1 punktów leży po tej samej stronie średnicy od 0 do 180 stopni: po stronie położonej od niego zgodnie z ruchem wskazówek zegara.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>Ta próba: punkt %1. Każdy inny punkt leży na półokręgu biegnącym od punktu %1 zgodnie z ruchem wskazówek zegara.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>Ta próba: punkt %1. Każdy inny punkt leży na łuku %2 biegnącym od punktu %1 zgodnie z ruchem wskazówek zegara.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>Ta próba: żaden. Dla żadnego punktu pozostałe nie leżą wszystkie na półokręgu biegnącym od niego zgodnie z ruchem wskazówek zegara.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>Ta próba: żaden. Dla żadnego punktu pozostałe nie leżą wszystkie na łuku %1 biegnącym od niego zgodnie z ruchem wskazówek zegara.</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. Dlaczego każdy z N początków ma prawdopodobieństwo 1/2^(N-1)</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. Dlaczego każdy z N początków ma prawdopodobieństwo a^(N-1)</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>Każdy punkt trafia na daną stronę z prawdopodobieństwem 1/2, więc wszystkie razem – z prawdopodobieństwem (1/2)^(N-1).</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>Tu N = %1: %2 dla każdego punktu.</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>Każdy inny punkt trafia na łuk %1 biegnący od początku zgodnie z ruchem wskazówek zegara z prawdopodobieństwem %1, niezależnie od pozostałych, więc wszystkie razem – z prawdopodobieństwem %2. Tu N = %3: %4 dla każdego punktu.</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. Dlaczego zdarzenia się sumują</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>To samo dotyczy półokręgu każdego z N punktów, a rozwiązaniem może być naraz tylko jeden z nich, więc prawdopodobieństwo, że co najmniej jeden półokrąg jest rozwiązaniem, wynosi N/2^(N-1).</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>Tu: %1.</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>Łuk krótszy niż pół okręgu nie zostawia miejsca na drugi początek: zdarzenia wykluczają się wzajemnie i sumują, %1.</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>Łuk dłuższy niż pół okręgu może zaczynać się w dwóch punktach tej samej próby: zdarzenia zachodzą na siebie, a N·a^(N-1) liczy takie próby więcej niż raz. Dokładna odpowiedź to suma z zasady włączeń i wyłączeń, %1. Poniżej każdy sukces liczy się raz, dla punktu po największej przerwie.</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>Metoda %1 łamie krok 1: za początek nie bierze jednego z punktów, lecz stałe miejsce, szczyt okręgu (0), od którego czyta zgodnie z ruchem wskazówek zegara do 1, nigdy go nie przekraczając. Widzi więc początek tylko wtedy, gdy jego półokrąg nie przechodzi przez szczyt, każdy z prawdopodobieństwem %2 zamiast %3, a jej oszacowanie ustala się na %4.</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>Ta próba: punkt %1 zaczyna półokrąg zawierający pozostałe, ale ten półokrąg przechodzi przez szczyt, więc metoda %2 go nie widzi.</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>Sukcesy według początku</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>Punkt %1: %2, udział %3 (blisko %4)</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>Każdy sukces liczy się raz, dla punktu, który zaczyna łuk zawierający pozostałe: liczby sumują się do liczby sukcesów, a każdy udział jest bliski %1.</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>Sukcesy tej metody zaczynają się zawsze w najmniejszym punkcie, pierwszym za szczytem: każdy liczy się raz, dla tego punktu, więc liczby sumują się do jej sukcesów; każdy udział jest bliski %1, a nie %2.</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>Liczenie początków dotychczasowych prób: %1 z %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n próba</numerusform>
            <numerusform>%n próby</numerusform>
            <numerusform>%n prób</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>Razem: %n sukces, liczba powyżej.</numerusform>
            <numerusform>Razem: %n sukcesy, liczba powyżej.</numerusform>
            <numerusform>Razem: %n sukcesów, liczba powyżej.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>Gdy dźwięk jest włączony, każda próba gra ton: im większy jej największy odstęp między sąsiednimi punktami, tym wyższy.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>Gdy dźwięk jest włączony, każda próba gra ton: im większa jej rozpiętość od najmniejszego punktu, tym wyższy.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>Gdy dźwięk jest włączony, każda próba gra ton: im większa największa z jej trzech odległości, tym wyższy.</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>Jeden ton oznacza sukces, dwa opadające tony – porażkę. Powyżej 100 prób na sekundę zamiast tego co jakiś czas cichy ton: im większe oszacowanie, tym wyższy.</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2: okrąg</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3: sfera</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>Na sferze działa tylko metoda 3 i tylko dla półsfery (łuk pozostaje 1/2).</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>Aby obrócić sferę, przeciągnij ją albo naciśnij na niej klawisze strzałek.</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>Punkty na sferze (przeciągnij ją albo użyj strzałek, aby ją obrócić)</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>Sukces: zacieniowana półsfera zawiera wszystkie punkty; jej brzegiem jest narysowany okrąg wielki.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>Porażka: środek sfery leży wewnątrz czworościanu o wierzchołkach w czterech punktach (krawędzie narysowane), więc każda półsfera pomija jakiś punkt.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>Porażka: środek sfery leży wewnątrz otoczki wypukłej punktów (krawędzie narysowane), więc każda półsfera pomija jakiś punkt.</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · na sferze · %3 · ziarno %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>Na sferze umieszczono losowo %n punkt. Jakie jest prawdopodobieństwo, że leży on na jednej półsferze?</numerusform>
            <numerusform>Na sferze umieszczono losowo %n punkty. Jakie jest prawdopodobieństwo, że wszystkie leżą na jednej półsferze?</numerusform>
            <numerusform>Na sferze umieszczono losowo %n punktów. Jakie jest prawdopodobieństwo, że wszystkie leżą na jednej półsferze?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>Sukcesy: %1 z %2 prób (prawdopodobieństwo: %3)</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>Sukcesy: %1 ze 100 prób, P=%2</translation>
    </message>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Na okręgu umieszczono losowo trzy punkty.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>Jakie jest prawdopodobieństwo, że wszystkie trzy punkty leżą</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>na jednym półokręgu?</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>Rozwiązania eksperymentalne:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>Strategia polega na zasymulowaniu wielu losowych zestawów punktów i podzieleniu liczby sukcesów przez liczbę prób. Trudność tkwi w określeniu, co w pojedynczej próbie liczy się jako sukces. Każdy punkt jest generowany jako liczba losowa z przedziału od 0 do 1: jego położenie jako część pełnego obrotu, mierzone zgodnie z ruchem wskazówek zegara od góry.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>Strategia symulacji nr 1 (błędna):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>Ta strategia rozumie pytanie tak: czy trzy liczby losowe z przedziału od 0 do 1 są wszystkie mniejsze od 0,5 albo wszystkie większe? Każdy punkt leży w lewej albo w prawej połowie, więc jest osiem układów lewo/prawo i tylko dwa z nich (jedna czwarta) się liczą. Pomija każdy zestaw punktów, którego półokrąg przechodzi przez miejsce, w którym 1 przechodzi z powrotem w 0.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>Strategia symulacji nr 2 (błędna):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>Posortuj trzy liczby i odejmij najmniejszą od dwóch pozostałych – to obraca pierwszy punkt do zera stopni. Uznaje się, że punkty leżą na jednym półokręgu, jeśli dwie pozostałe liczby są wtedy obie mniejsze od 0,5 (albo obie większe). Ma to ten sam błąd co strategia nr 1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>Strategia symulacji nr 3 (poprawna!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Posortuj liczby, następnie tymczasowo dodaj 1,0 do najmniejszej wartości i dopisz wynik na końcu jako największą. Sprawdź odstęp między każdą wartością a najbliższą od niej większą. Odstęp równy 0,5 lub większy oznacza, że wszystkie punkty leżą na drugim półokręgu: na tym, który wyznacza średnica przechodząca przez ten punkt.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>Strategia symulacji nr 4 (poprawna! – bez sortowania):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>Weź pierwszy punkt. Oznacz go oraz punkt odległy o pół okręgu jako początek i koniec jego półokręgu. Oznacz każdy inny punkt jako lewy lub prawy, zależnie od tego, czy leży między początkiem a końcem. Jeśli znaleziono punkty po obu stronach, ten półokrąg nie jest rozwiązaniem; w przeciwnym razie jest. Kontynuuj z półokręgami pozostałych punktów, aż któryś okaże się rozwiązaniem albo nie zostanie żaden.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>Przyciski poniżej stosują te strategie. Każdy eksperyment wykonuje 1&#xa0;000&#xa0;000 prób i podaje, w ilu z nich wszystkie punkty leżą na co najmniej jednym półokręgu, oraz prawdopodobieństwo w postaci ułamka dziesiętnego. Strategie „błędne” zaimplementowano tylko dla trzech punktów. Poprawne można uruchomić dla liczby punktów od 2 do 10; wypisują one pierwsze 100 prób po prawej stronie, gdzie kliknięcie wyniku pokazuje jego punkty i półokręgi na małym rysunku.</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>Rozwiązanie analityczne:</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>Weź N losowych punktów i obróć jeden z nich do 0 stopni, odejmując jego wartość od wszystkich N wartości. Półokrąg tego pierwszego punktu jest rozwiązaniem, gdy pozostałe N-1 punktów leży po tej samej stronie średnicy od 0 do 180 stopni: po stronie położonej od niego zgodnie z ruchem wskazówek zegara. Każdy punkt trafia na daną stronę z prawdopodobieństwem 1/2, więc wszystkie razem – z prawdopodobieństwem (1/2)^(N-1). To samo dotyczy półokręgu każdego z N punktów, a rozwiązaniem może być naraz tylko jeden z nich, więc prawdopodobieństwo, że co najmniej jeden półokrąg jest rozwiązaniem, wynosi N/2^(N-1). Na przykład N&#xa0;=&#xa0;3 daje P = 3/4 = 0,75, N&#xa0;=&#xa0;4 daje P = 4/8 = 0,500, a N&#xa0;=&#xa0;5 daje P = 5/16 = 0,3125.</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Metoda 1 (zła)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Metoda 2 (zła)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Metoda 3 (dobra)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Metoda 4 (dobra)</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>Obejrzyj próby</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>Powrót do okna</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>Łuk (część okręgu)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>„%1” nie jest częścią okręgu większą od 0 i nie większą niż 1: łuk pozostaje równy %2.</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>Metody 1 i 2 oceniają tylko półokrąg.</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>Najpierw twoje przewidywanie (ułamek dziesiętny lub zwykły; można zostawić puste)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>„%1” nie jest prawdopodobieństwem od 0 do 1: przewidywania nie zaznaczono.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>1 próba na sekundę</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>%1 prób na sekundę</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>Jak najszybciej, do</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>Liczba prób przy pełnej prędkości</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%1 %2: oszacowanie %3</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>Próba %1: sukces</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>Próba %1: porażka</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>Sukces: zacieniowany łuk o długości %1 okręgu zawiera wszystkie punkty.</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>Porażka: każdy odstęp między sąsiednimi punktami jest krótszy niż %2 (największy: %1).</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>Metoda 1 mierzy trzy odległości wzdłuż odcinka od 0 do 1, nigdy przez górę: największa wynosi %1 i musi pozostać mniejsza od 0,5.</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>Metoda 2 mierzy rozpiętość od najmniejszego punktu wzdłuż odcinka od 0 do 1, nigdy przez górę: wynosi %1, a musi pozostać mniejsza od 0,5.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>Sukces: metoda 4 sprawdza po kolei średnicę przez każdy punkt, a ta przez punkt %1 pozostawia wszystkie pozostałe punkty po jednej stronie.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>Porażka: metoda 4 sprawdziła średnicę przez każdy z %1 punktów i przy każdej pozostałe punkty leżą po obu stronach.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>Sukces: metoda 4 sprawdza po kolei łuk o długości %2 od każdego punktu, w obu kierunkach, a ten od punktu %1 zawiera wszystkie pozostałe punkty.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>Porażka: metoda 4 sprawdziła łuk o długości %2 od każdego z %1 punktów, w obu kierunkach, i żaden nie zawiera wszystkich pozostałych punktów.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Porażka</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>Metoda 3 daje dla tych samych punktów ten sam wynik.</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>Metoda 3 daje dla tych samych punktów inny wynik!</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>Następna próba, w której metoda 3 daje inny wynik</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>Metoda 3 daje ten sam wynik we wszystkich %1 następnych próbach.</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>Naciśnij „Odtwórz” lub „Krok” (spacja odtwarza i wstrzymuje, strzałka w prawo wykonuje krok).</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Pokaż odpowiedź</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>Ukryj odpowiedź</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>Liczba prób do tej pory (skala log.)</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Oszacowanie</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>Odpowiedź %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>±2 błędy standardowe wokół odpowiedzi</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>gdzie stabilizuje się ta zła metoda: %1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>Twoje przewidywanie %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>Symulacja jako CSV</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>Wykres jako SVG</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>Wykres jako PNG</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · łuk %3 · %4 · ziarno %5</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>Wartość %1=%2 w adresie jest nieprawidłowa: używana jest wartość domyślna.</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>Na okręgu umieszczono losowo %n punkt. Jakie jest prawdopodobieństwo, że leży on na jednym półokręgu?</numerusform>
            <numerusform>Na okręgu umieszczono losowo %n punkty. Jakie jest prawdopodobieństwo, że wszystkie leżą na jednym półokręgu?</numerusform>
            <numerusform>Na okręgu umieszczono losowo %n punktów. Jakie jest prawdopodobieństwo, że wszystkie leżą na jednym półokręgu?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>Na okręgu umieszczono losowo %n punkt. Jakie jest prawdopodobieństwo, że leży on na jednym łuku o długości %1 okręgu?</numerusform>
            <numerusform>Na okręgu umieszczono losowo %n punkty. Jakie jest prawdopodobieństwo, że wszystkie leżą na jednym łuku o długości %1 okręgu?</numerusform>
            <numerusform>Na okręgu umieszczono losowo %n punktów. Jakie jest prawdopodobieństwo, że wszystkie leżą na jednym łuku o długości %1 okręgu?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>Na okręgu umieszczono losowo %n punkt. Jakie jest prawdopodobieństwo, że leży on na jednym łuku o długości całego okręgu?</numerusform>
            <numerusform>Na okręgu umieszczono losowo %n punkty. Jakie jest prawdopodobieństwo, że wszystkie leżą na jednym łuku o długości całego okręgu?</numerusform>
            <numerusform>Na okręgu umieszczono losowo %n punktów. Jakie jest prawdopodobieństwo, że wszystkie leżą na jednym łuku o długości całego okręgu?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>%n sukces</numerusform>
            <numerusform>%n sukcesy</numerusform>
            <numerusform>%n sukcesów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>w %n próbie</numerusform>
            <numerusform>w %n próbach</numerusform>
            <numerusform>w %n próbach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>%n próba</numerusform>
            <numerusform>%n próby</numerusform>
            <numerusform>%n prób</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>Wykonano %n zaplanowaną próbę: zwiększ liczbę prób albo naciśnij „Od nowa”.</numerusform>
            <numerusform>Wykonano wszystkie %n próby: zwiększ liczbę prób albo naciśnij „Od nowa”.</numerusform>
            <numerusform>Wykonano wszystkie %n prób: zwiększ liczbę prób albo naciśnij „Od nowa”.</numerusform>
        </translation>
    </message>
</context>
</TS>
