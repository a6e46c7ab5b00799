<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>Spoiler: premi «corretto» sotto, o qui per vedere/nascondere la soluzione analitica</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>Numero di punti </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>Le prime 100 prove (clic: diagramma)</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>Disegna questa prova</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Informazioni su Hemiquest</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>Punti per circonferenza</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>Le prime 100 prove</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>Diagramma della prova</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>Soluzioni sperimentali</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>Soluzione analitica</translation>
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
        <translation>Hemiquest tratta un problema di probabilità: la probabilità che N punti scelti a caso su una circonferenza si trovino tutti su una stessa semicirconferenza, stimata con quattro simulazioni e ricavata con un ragionamento.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>Licenza: MIT.</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Informazioni su Hemiquest</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>La riga di comando: eseguire «%1» in un terminale, oppure leggere «%2».</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>Un’edizione di Hemiquest per il browser si trova in questa cartella:</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1, %2 prove per metodo, seme %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>La risposta</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>si stabilizza su %1</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>Come si stabilizzano le stime al crescere del numero di prove</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>Come si stabilizzano le stime per un arco di %1 della circonferenza</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>Prove finora (scala logaritmica)</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>Probabilità stimata</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>la risposta ± 2σ/√n: in questa fascia cade circa il 95% delle stime dei metodi corretti (intervallo di Wilson)</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1: solo N = %2, non in questo grafico</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>dove si stabilizza invece un metodo errato</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>%1 prove per stima (metodo 1: %2), seme della tabella %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>%1 prove per stima, seme della tabella %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>±2 errori standard: all’interno dei marcatori</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>Barre: ±2 errori standard</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>Barre: ±2 errori standard; dove non ce ne sono, all’interno del marcatore</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>Tutti gli N punti su una stessa semicirconferenza: stime e risposta</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>Tutti gli N punti su uno stesso arco di %1 della circonferenza: stime e risposta</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>Punti per circonferenza N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>Probabilità (scala logaritmica)</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilità</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>La risposta N/2^(N−1), solo per N intero</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>La risposta esatta, solo per N intero</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>Una linea che guida l’occhio da una risposta alla successiva</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Metodo 1 (errato)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Metodo 2 (errato)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Metodo 3 (corretto)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Metodo 4 (corretto)</translation>
    </message>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>impossibile disegnare il grafico a queste dimensioni</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>Come si stabilizzano le stime sulla sfera in %1 dimensioni</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>Tutti gli N punti su uno stesso emisfero della sfera in %1 dimensioni: stime e risposta</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>Punti per sfera N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: impossibile aprire un display; la finestra ne ha bisogno (run, table e converge no)</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: impossibile avviare Qt</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: impossibile disegnare il grafico: la piattaforma offscreen di Qt non si è avviata</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: --plot richiede un file con estensione .svg, .png o .pdf, non «%2»</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: --plot non può scrivere «%2»: %3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: impossibile scrivere il grafico in «%2»: %3</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: memoria insufficiente</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>comando sconosciuto «%1»; forse si intendeva %2? (vedere hemiquest --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>comando sconosciuto «%1»; i comandi sono run, table e converge (vedere hemiquest --help)</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>il comando %1 deve venire per primo: hemiquest %1 [opzioni]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>argomento inatteso «%1»; opzioni ammesse: %2</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>opzione sconosciuta %1; forse si intendeva %2? Opzioni ammesse: %3</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>opzione sconosciuta %1; opzioni ammesse: %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>%1 è un’opzione di un comando, non della finestra; vedere hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>%1 non è un’opzione di %2; opzioni ammesse: %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>%1 è una delle opzioni di Qt per la finestra; %2 non ne apre nessuna</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 richiede un valore: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>%1 deve essere %2, non «%3»</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 è indicata più di una volta</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 è obbligatoria: %2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>--samples va con --format text o json, non con csv</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>%1 regola l’aspetto del grafico e va con --plot FILE</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points: il metodo %1 usa sempre %2 punti, non %3</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>--size e --dpi danno un grafico PNG di più di %1 pixel per lato</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1: il metodo %2 è definito solo per la semicirconferenza, non per --arc %3; usare il metodo 3 o 4</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1: l’intervallo %2 è invertito; scrivere %3</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest: come si stabilizzano le stime</translation>
    </message>
    <message>
        <source>[Qt&apos;s options]</source>
        <translation>[opzioni di Qt]</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>hemiquest COMMAND --help mostra le opzioni di un comando. Ctrl+C interrompe un’esecuzione (codice di uscita 130); una riga di comando errata dà il codice di uscita 2.</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 o 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>il metodo da eseguire (i quattro pulsanti della finestra)</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>un elenco di 1, 2, 3 e 4 separati da virgole, ad esempio 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>i metodi, in questo ordine (predefinito 1,2,3,4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>un numero intero da 1 a 10</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>punti per circonferenza (predefinito 3; il metodo 1 usa solo 3)</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>un numero di punti o un intervallo da 1 a 10, ad esempio 3, 1-10 o 2-4,8</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>i numeri di punti della tabella (predefinito 1-10; il metodo 1 dà la sua unica riga con 3)</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>punti per circonferenza (predefinito 3; il metodo 1 viene eseguito con 3)</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>una frazione della circonferenza maggiore di 0 e al massimo 1, ad esempio 1/3, 0.25 o 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>l’arco su cui devono trovarsi i punti, come frazione della circonferenza (predefinito 1/2, la semicirconferenza; qualsiasi altro ammette solo i metodi 3 e 4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>un numero intero da 1 a 10^12, ad esempio 1000000, 1e6 o 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>prove per esecuzione (predefinito come nella finestra: 1000000, 100000 per il metodo 1)</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>un numero intero da 100 a 10^12, ad esempio 10000000, 1e7 o 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>prove per metodo (predefinito 10000000)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>un numero intero da 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>rende riproducibili le esecuzioni (predefinito: un seme preso dall’orologio)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>un numero intero da 1 a 1024</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>thread su cui eseguire (predefinito: tutti i thread hardware)</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>prima le righe delle prove che la finestra elencherebbe</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv o json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (predefinito), csv o json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>un file in cui si può scrivere il grafico, oppure - per lo standard output</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>disegna anche il grafico in FILE, come SVG, PNG o PDF secondo l’estensione; - è lo standard output</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>una larghezza e un’altezza in pollici da 1 a 50, ad esempio 13.33x7.5, oppure uno tra 16:9, 4:3, a4, a4-portrait, letter e letter-portrait</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>la dimensione del grafico in pollici, ad esempio 13.33x7.5, oppure 16:9, 4:3, a4, a4-portrait, letter o letter-portrait (predefinita: quella propria del grafico)</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>un numero intero da 24 a 1200</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>pixel per pollice di un grafico PNG (predefinito 192)</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>l’asse della probabilità del grafico in scala logaritmica</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>mostra questo aiuto</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>mostra la versione del programma</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>la finestra</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>N punti cadono a caso su una circonferenza: qual è la probabilità che si trovino tutti su una stessa semicirconferenza? Senza comando, hemiquest apre la sua finestra: quattro metodi Monte Carlo avviati da pulsanti, due errati e due corretti, e la risposta esatta N/2^(N-1). Con --seed le esecuzioni della finestra sono riproducibili: gli stessi clic mostrano le stesse prove e gli stessi messaggi. La finestra accetta anche le opzioni proprie di Qt, come -style fusion, -reverse, -platform xcb o -session ID.</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>uno dei metodi della finestra, con tutte le prove richieste, su tutti i core</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Esegue uno dei quattro metodi della finestra senza la finestra, su tutti i core. Il testo è il messaggio di risultato della finestra; --samples elenca prima le righe che la finestra elencherebbe. Gli stessi argomenti con lo stesso --seed danno lo stesso output, qualunque sia --threads.</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>esegue i metodi per ogni numero di punti, accanto alla risposta N/2^(N-1)</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Esegue ogni metodo con ogni numero di punti (il metodo 1 una volta, con 3) e dà per ciascuno la stima, l’errore standard, il valore a cui tende il metodo e la risposta N/2^(N-1). Ogni riga ha il proprio seme, con cui run la ripete. Gli stessi argomenti con lo stesso --seed danno lo stesso output, qualunque sia --threads.</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>segue la stima corrente di ogni metodo al crescere delle sue prove</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Esegue ogni metodo una volta fino a T prove e riporta la sua stima corrente in punti di controllo equidistanti su scala logaritmica, dieci per decade a partire da 100 prove (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) e in T stesso, nelle colonne di table; il grafico disegna ±2 errori standard attorno alla risposta. Ogni metodo viene eseguito con il seme della riga di table per quel metodo e quel numero di punti, così che run con il seme dell’ultima riga ripete quella riga. Gli stessi argomenti con lo stesso --seed danno lo stesso output, qualunque sia --threads.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>è un ciclo di collegamenti simbolici</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>la sua cartella non accetta nuovi file: %1</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>impossibile aprire la sua cartella: %1</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>è una cartella che non esiste</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>la sua cartella non esiste</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>è un collegamento simbolico in una cartella condivisa che appartiene a un altro utente; indicare invece il file a cui punta</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>una cartella del suo percorso è un collegamento simbolico in una cartella condivisa che appartiene a un altro utente; indicare invece la cartella a cui punta</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>è una FIFO di un altro utente in una cartella condivisa; indicare un altro nome</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>è un file di un altro utente in una cartella condivisa; indicare un altro nome</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>è un disco (un dispositivo a blocchi)</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>è un socket</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>non è né un file, né un dispositivo, né una FIFO</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>è una FIFO che nessun programma legge; avviare prima il suo lettore</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>non è accessibile in scrittura: %1</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>è cambiato mentre veniva aperto</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>è lo standard output; --plot - vi scrive solo il grafico</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>è lo standard error</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>ha altri nomi (collegamenti fisici) e si trova in una cartella condivisa</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>è stato rimosso durante l’esecuzione</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>è stato sostituito da un altro file durante l’esecuzione; quel file non viene toccato</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>la sua cartella è stata spostata o rimossa durante l’esecuzione</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>un altro file ha preso il suo nome durante l’esecuzione; quel file non viene toccato</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 miliardo di prove/s</numerusform>
            <numerusform>%1 miliardi di prove/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 milione di prove/s</numerusform>
            <numerusform>%1 milioni di prove/s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 prove/s</translation>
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
        <translation>  %1  ancora %2</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: impossibile scrivere l’output</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>seme %1, ripetibile con --seed %1</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>Arco: %1 della circonferenza</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest: stime e risposta</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2: il metodo %3 è definito solo per la circonferenza; in %2 dimensioni usare il metodo 3</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: --arc riguarda solo la circonferenza; in %2 dimensioni la domanda è un emisfero, senza --arc</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: le righe delle prove sono della circonferenza; omettere --samples</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>un numero intero da 2 a 6</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>i punti sulla sfera in D dimensioni, tutti su uno stesso emisfero (predefinito 2, la circonferenza; da 3 a 6 ammette solo il metodo 3)</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>La sfera in %1 dimensioni: tutti i punti su uno stesso emisfero</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>1 punto nella posizione %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>%1 punti nelle posizioni %2</translation>
    </message>
    <message>
        <source>Empty circle</source>
        <translation>Circonferenza vuota</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1; nessun diametro</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1; un diametro che passa per il punto</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1; un diametro per ciascun punto</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1; un diametro per il primo punto</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1; un diametro per ciascuno dei primi %2 punti</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>Overflow in virgola mobile.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1: guida per l’insegnante</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>Un problema per una lezione di circa dieci minuti: N punti cadono a caso su una circonferenza; qual è la probabilità che si trovino tutti su una stessa semicirconferenza? La pagina risponde in tre modi contemporaneamente: con la simulazione, con singole prove disegnate su una circonferenza e con la risposta esatta %1.</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>Obiettivi di apprendimento</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>Stimare una probabilità contando i successi di molte prove casuali, e aspettarsi che una seconda esecuzione dia una stima leggermente diversa.</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>Capire che una simulazione risponde alla domanda posta dal suo test: due dei metodi danno un numero plausibile per la domanda sbagliata.</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Seguire il ragionamento che porta alla risposta esatta %1 e confrontarla con le stime per 3, 4 e 5 punti.</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>Un’attività di dieci minuti</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>Mostrare la pagina al proiettore, oppure dare a ogni studente lo stesso indirizzo con %1 (vedi sotto), così che tutti vedano le stesse prove.</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>Leggere ad alta voce il problema in alto a sinistra con 3 punti e raccogliere le previsioni prima che qualcuno prema un pulsante. Tenere chiuso lo spoiler. (1 minuto)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>Premere «%1»: circa 0,750. Chiedere se premendo una seconda volta si ottiene lo stesso conteggio (no: varia di qualche centinaio su un milione di prove, la dispersione di ogni stima ottenuta da prove casuali) e che cosa danno 4 e 5 punti. (2 minuti)</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>Cliccare su una riga «%1» e poi su una riga «%2» dell’elenco: il diagramma mostra i punti e i diametri che passano per essi. Chiedere quale metà della circonferenza contiene tutti i punti, e perché in un insuccesso non ce n’è nessuna. (2 minuti)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>Premere «%1»: la stessa stima con un altro test, le sue righe nell’ordine di estrazione e, dopo di esse, un conteggio delle prime 100. (1 minuto)</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>Ora quelli errati: «%1» dà circa 0,500 e ignora il numero di punti; «%2» dà %3, cioè 0,500 con 3 punti, dove i metodi corretti danno 0,750. Chiedere alla classe di trovare, tra le righe di «%4», un insieme a cavallo delle ore 12. (3 minuti)</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Aprire lo spoiler: %1, e il ragionamento che vi conduce. (1 minuto)</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>Se avanza tempo, aprire «%1»: i punti di ogni prova cadono su una circonferenza grande, visibile anche dalle ultime file, con il motivo del verdetto. Gli studenti scrivono prima una previsione; «%2» ricomincia da capo e nasconde la risposta.</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>Perché i metodi 1 e 2 sbagliano</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>Entrambi leggono un punto come un numero da 0 a 1, la frazione di giro in senso orario a partire dall’alto, e cercano tutti i punti entro mezzo giro lungo questa scala. Dimenticano che la circonferenza continua oltre le ore 12, dove 0,99 e 0,01 sono vicini: un insieme a cavallo delle ore 12, come 0,9; 0,1 e 0,3, sta su una semicirconferenza, eppure lo contano come insuccesso.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>«%1» prende sempre tre punti e tende a 0,500, non a 0,750. «%2» tende a %3, la probabilità che i punti stiano entro mezzo giro che non passa per le ore 12, invece che a %4.</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>I loro numeri sembrano plausibili, ed è proprio questa la lezione: controllare che cosa conta una simulazione prima di fidarsi di ciò che stima. In «%1», «%2» passa al prossimo insieme che un metodo errato scarta e il metodo 3 no.</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>Opzioni nell’indirizzo</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>Aggiungerle all’indirizzo di %1, la prima dopo un ?, le altre dopo un &amp;, #watch alla fine: %2. Un valore che la pagina non può usare viene segnalato da un avviso, e al suo posto si usa quello predefinito.</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>I punti con cui parte il campo, da %1 a %2 (%3 senza l’opzione).</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>Un numero intero: ogni computer che apre lo stesso indirizzo mostra, clic dopo clic, le stesse prove e gli stessi messaggi. Senza l’opzione la pagina ne sceglie uno, e il suo link lo riporta.</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>La lingua, una tra %1; senza l’opzione, la prima delle lingue del browser che la pagina possiede, altrimenti l’inglese. Anche questa guida la segue.</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>Apre «%1»: le prove una alla volta su una circonferenza grande, per il proiettore.</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>Il metodo con cui parte «%1», da 1 a %2.</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>L’arco su cui verte la domanda di «%1», come frazione della circonferenza, ad esempio 1/3 o 2/3 (1/2 senza l’opzione); i metodi 3 e 4 accettano qualsiasi arco.</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>Una pagina compatta per l’iframe di una pagina di corso, che mantiene la riga dei crediti. In Moodle, Google Classroom o qualsiasi pagina web, inserirla in un iframe:</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>Sullo spazio web della scuola</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>Decomprimere %1 in una cartella qualsiasi dello spazio web della scuola: l’area file di una piattaforma di apprendimento, una cartella web condivisa o un server web qualsiasi. Non servono programmi server, database né intestazioni speciali; la pagina è un insieme di file statici.</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>Dare alla classe l’indirizzo di %1 in quella cartella, con le opzioni descritte sopra. Questa guida è il file %2, lì accanto.</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>Aperta da una chiavetta USB o da un disco (%1), la pagina funziona allo stesso modo; una volta caricata non ha bisogno della rete.</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>Apri la pagina</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>Se la classe chiede perché, «%1» espone il ragionamento accanto alla circonferenza, passo per passo sulla prova mostrata, e conta per ogni punto le prove in cui è lui a iniziare la semicirconferenza. Con «%2» i punti stanno su una sfera e la domanda riguarda un emisfero: la risposta è %3, cioè 7/8 per 4 punti. «%4» (spento all’inizio) emette una nota a ogni prova; con essa e i verdetti letti ad alta voce, uno studente non vedente può seguire un’esecuzione.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>«%1» parte sulla sfera («%2»): un emisfero invece di una semicirconferenza, solo il metodo 3.</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>punti scelti a caso su una circonferenza: si trovano tutti su una stessa semicirconferenza?</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>%1 propone un problema di probabilità: %2 punti vengono scelti a caso su una circonferenza; qual è la probabilità che si trovino tutti su una stessa semicirconferenza? La risposta esatta è %3.</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>Il resto di questa pagina è in inglese.</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>points=%1 nell’indirizzo non è un numero di punti da %2 a %3; il campo parte da %4.</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>seed=%1 nell’indirizzo non è un numero intero da 0 a %2; la pagina sceglie un seme.</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>lang=%1 nell’indirizzo non è una delle lingue della pagina (%2); la pagina usa la lingua del browser.</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>La simulazione non è riuscita a funzionare in questo browser, quindi i pulsanti dei metodi non fanno nulla. Ricaricare la pagina.</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>Link a questa vista</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>L’indirizzo di ciò che è mostrato, da condividere</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>La dimostrazione, passo per passo</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>Il ragionamento, su questa prova</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. Quale punto inizia la semicirconferenza che contiene gli altri</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. Quale punto inizia l’arco di %1 che contiene gli altri</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>Si prendono N punti casuali e se ne ruota uno fino a 0 gradi, sottraendo il suo valore da tutti gli N valori. La semicirconferenza di questo primo punto è una soluzione quando gli altri N-1 punti cadono tutti dallo stesso lato del diametro che va da 0 a 180 gradi: il lato che si trova in senso orario a partire dal punto.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>Questa prova: il punto %1. Ogni altro punto sta nella semicirconferenza che parte dal punto %1 in senso orario.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>Questa prova: il punto %1. Ogni altro punto sta nell’arco di %2 che parte dal punto %1 in senso orario.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>Questa prova: nessuno. Nessun punto ha tutti gli altri nella semicirconferenza che parte da esso in senso orario.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>Questa prova: nessuno. Nessun punto ha tutti gli altri nell’arco di %1 che parte da esso in senso orario.</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. Perché ciascuno degli N inizi ha probabilità 1/2^(N-1)</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. Perché ciascuno degli N inizi ha probabilità a^(N-1)</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>Ogni punto cade da un dato lato con probabilità 1/2, quindi tutti vi cadono con probabilità (1/2)^(N-1).</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>Qui N = %1: %2 per ogni punto.</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>Ogni altro punto cade nell’arco di %1 che parte dall’inizio in senso orario con probabilità %1, indipendentemente dagli altri, quindi tutti vi cadono con probabilità %2. Qui N = %3: %4 per ogni punto.</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. Perché gli eventi si sommano</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>Lo stesso vale per la semicirconferenza di ciascuno degli N punti, e in ciascuna prova al più una di esse può essere una soluzione, quindi la probabilità che ci siano una o più semicirconferenze soluzione è N/2^(N-1).</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>Qui: %1.</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>Un arco più corto di metà circonferenza non lascia spazio a un secondo inizio: gli eventi si escludono a vicenda e si sommano, %1.</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>Un arco più lungo di metà circonferenza può iniziare in due punti della stessa prova: gli eventi si sovrappongono, e N·a^(N-1) conta queste prove più di una volta. La risposta esatta è la somma di inclusione-esclusione, %1. Qui sotto ogni successo conta una volta, per il punto dopo il divario più ampio.</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>Il metodo %1 viola il passo 1: non prende come inizio uno dei punti, ma un posto fisso, la cima della circonferenza (0), da cui legge in senso orario fino a 1 senza mai attraversarla. Così vede un inizio solo quando la sua semicirconferenza non attraversa la cima, ciascuno con probabilità %2 invece di %3, e la sua stima si assesta su %4.</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>Questa prova: il punto %1 inizia una semicirconferenza che contiene gli altri, ma quella semicirconferenza attraversa la cima, quindi il metodo %2 non la vede.</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>I successi secondo il loro inizio</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>Punto %1: %2, una quota di %3 (vicina a %4)</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>Ogni successo conta una volta, per il punto che inizia l’arco che contiene gli altri: i conteggi sommati danno i successi, e ogni quota è vicina a %1.</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>I successi di questo metodo iniziano tutti nel punto più piccolo, il primo dopo la cima: ognuno conta una volta, per quel punto, quindi i conteggi sommati danno i suoi successi; ogni quota è vicina a %1, non a %2.</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>Conteggio degli inizi delle prove già fatte: %1 su %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n prova</numerusform>
            <numerusform>%n prove</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>In tutto: %n successo, il conteggio sopra.</numerusform>
            <numerusform>In tutto: %n successi, il conteggio sopra.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>Suono</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>Con il suono attivo, ogni prova emette una nota: più è grande la distanza maggiore tra punti vicini, più è acuta.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>Con il suono attivo, ogni prova emette una nota: più è grande l’ampiezza a partire dal punto di valore minore, più è acuta.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>Con il suono attivo, ogni prova emette una nota: più è grande la maggiore delle sue tre distanze, più è acuta.</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>Una nota per un successo, due note discendenti per un insuccesso. Oltre 100 prove al secondo, invece, una nota sommessa di tanto in tanto, tanto più acuta quanto più è grande la stima.</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2: la circonferenza</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3: la sfera</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>Sulla sfera funziona solo il metodo 3, e solo per un emisfero (l’arco resta 1/2).</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>Trascina la sfera, o premi i tasti freccia su di essa, per ruotarla.</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>I punti sulla sfera (trascinala, o usa i tasti freccia, per ruotarla)</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>Successo: l’emisfero ombreggiato contiene tutti i punti; il suo bordo è la circonferenza massima disegnata.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>Insuccesso: il centro della sfera è interno al tetraedro dei quattro punti (spigoli disegnati), quindi ogni emisfero lascia fuori un punto.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>Insuccesso: il centro della sfera è interno all’inviluppo convesso dei punti (spigoli disegnati), quindi ogni emisfero lascia fuori un punto.</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · sulla sfera · %3 · seme %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>%n punto viene scelto a caso su una sfera. Qual è la probabilità che si trovi su un emisfero?</numerusform>
            <numerusform>%n punti vengono scelti a caso su una sfera. Qual è la probabilità che si trovino tutti su uno stesso emisfero?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>Successi: %1 su %2 prove (probabilità: %3)</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>Successi: %1 su 100 prove, P=%2</translation>
    </message>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Tre punti vengono scelti a caso su una circonferenza.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>Qual è la probabilità che tutti e tre i punti si trovino sulla stessa</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>semicirconferenza?</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>Soluzioni sperimentali:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>La strategia consiste nel simulare molti insiemi casuali di punti e dividere il numero di esiti favorevoli per il numero di esperimenti. La difficoltà sta nel definire che cosa conta come successo in una singola prova. Ogni punto è generato come un numero casuale tra 0 e 1: la sua posizione come frazione di un giro completo, misurata in senso orario a partire dall’alto.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>Strategia di simulazione n. 1 (errata):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>Questa strategia interpreta la domanda così: tre numeri casuali tra 0 e 1 sono tutti minori di 0,5, o tutti maggiori? Ogni punto sta nella metà sinistra o in quella destra, quindi ci sono otto esiti sinistra/destra, e solo due di essi (un quarto) contano. Le sfuggono tutti gli insiemi di punti la cui semicirconferenza scavalca il confine in cui 1 torna a essere 0.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>Strategia di simulazione n. 2 (errata):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>Si ordinano i tre numeri e si sottrae il minore dagli altri due: così il primo punto viene ruotato fino a zero gradi. Si considera che i punti stiano su una stessa semicirconferenza se gli altri due risultano poi entrambi minori di 0,5 (o entrambi maggiori). Questa strategia ha lo stesso difetto della strategia n. 1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>Strategia di simulazione n. 3 (successo!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Si ordinano i numeri, poi si aggiunge temporaneamente 1,0 al valore più piccolo e lo si accoda come valore più grande. Si controlla la distanza tra ciascun valore e il suo vicino immediatamente maggiore. Una distanza di 0,5 o più significa che tutti i punti si trovano sull’altra semicirconferenza: quella delimitata dal diametro che passa per quel punto.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>Strategia di simulazione n. 4 (successo! – senza ordinamento):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>Si prende il primo punto. Lo si segna, insieme al punto diametralmente opposto, come inizio e fine della sua semicirconferenza. Ogni altro punto viene contrassegnato come «a sinistra» o «a destra», a seconda che si trovi o no tra l’inizio e la fine. Se compaiono entrambi i lati, questa semicirconferenza non è una soluzione; altrimenti lo è. Si prosegue con le semicirconferenze degli altri punti finché una è una soluzione o non ne rimane nessuna.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>I pulsanti qui sotto applicano queste strategie. Ogni esperimento esegue 1.000.000 di prove e riporta in quante di esse tutti i punti stanno su almeno una semicirconferenza, insieme alla probabilità in forma decimale. Le strategie «errate» sono state implementate solo per tre punti. Quelle corrette si possono eseguire con un numero di punti da 2 a 10; elencano le loro prime 100 prove a destra, dove un clic su un risultato mostra i suoi punti e le sue semicirconferenze in una piccola immagine.</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>Soluzione analitica:</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>Si prendono N punti casuali e se ne ruota uno fino a 0 gradi, sottraendo il suo valore da tutti gli N valori. La semicirconferenza di questo primo punto è una soluzione quando gli altri N-1 punti cadono tutti dallo stesso lato del diametro che va da 0 a 180 gradi: il lato che si trova in senso orario a partire dal punto. Ogni punto cade da un dato lato con probabilità 1/2, quindi tutti vi cadono con probabilità (1/2)^(N-1). Lo stesso vale per la semicirconferenza di ciascuno degli N punti, e in ciascuna prova al più una di esse può essere una soluzione, quindi la probabilità che ci siano una o più semicirconferenze soluzione è N/2^(N-1). Ad esempio, N&#xa0;=&#xa0;3 dà P = 3/4 = 0,75, N&#xa0;=&#xa0;4 dà P = 4/8 = 0,500 e N&#xa0;=&#xa0;5 dà P = 5/16 = 0,3125.</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Met. 1 (errato)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Met. 2 (errato)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Met. 3 (corretto)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Met. 4 (corretto)</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>Guarda le prove</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>Torna alla finestra</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>Arco (frazione della circonferenza)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>«%1» non è una frazione della circonferenza maggiore di 0 e al massimo 1: l’arco resta %2.</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>I metodi 1 e 2 valutano solo la semicirconferenza.</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>Prima la tua previsione (un numero decimale o una frazione; facoltativa)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>«%1» non è una probabilità tra 0 e 1: nessuna previsione disegnata.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>1 prova al secondo</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>%1 prove al secondo</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>Alla massima velocità, fino a</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>Prove alla massima velocità</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%1 %2: stima %3</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>Prova %1: successo</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>Prova %1: insuccesso</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>Successo: l’arco ombreggiato di %1 della circonferenza contiene tutti i punti.</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>Insuccesso: ogni distanza tra punti vicini è minore di %2 (la maggiore: %1).</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>Il metodo 1 misura le tre distanze lungo la scala da 0 a 1, senza mai passare per le ore 12: la maggiore è %1, e deve restare sotto 0,5.</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>Il metodo 2 misura l’ampiezza a partire dal punto di valore minore lungo la scala da 0 a 1, senza mai passare per le ore 12: %1, e deve restare sotto 0,5.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>Successo: il metodo 4 prova a turno il diametro che passa per ogni punto, e quello che passa per il punto %1 lascia tutti gli altri punti da una stessa parte.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>Insuccesso: il metodo 4 ha provato il diametro che passa per ciascuno dei %1 punti, e ognuno ha altri punti da entrambe le parti.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>Successo: il metodo 4 prova a turno un arco di %2 a partire da ogni punto, in entrambi i versi, e quello che parte dal punto %1 contiene tutti gli altri punti.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>Insuccesso: il metodo 4 ha provato un arco di %2 a partire da ciascuno dei %1 punti, in entrambi i versi, e nessuno contiene tutti gli altri punti.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Successo</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Insuccesso</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>Il metodo 3 dà lo stesso verdetto per gli stessi punti.</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>Il metodo 3 dà un verdetto diverso per gli stessi punti!</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>Prossima prova in cui il metodo 3 dà un verdetto diverso</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>Il metodo 3 dà lo stesso verdetto in tutte le %1 prove successive.</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>Premere «Avvia» o «Passo» (la barra spaziatrice avvia e mette in pausa, la freccia destra avanza di un passo).</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Mostra la risposta</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>Nascondi la risposta</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>Prove finora (scala log.)</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Stima</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>La risposta %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>±2 errori standard attorno alla risposta</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>dove si stabilizza questo metodo errato: %1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>La tua previsione %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>La serie di prove in CSV</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>Il grafico in SVG</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>Il grafico in PNG</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · arco %3 · %4 · seme %5</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>Il valore %1=%2 dell’indirizzo non è valido: si usa quello predefinito.</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>%n punto viene scelto a caso su una circonferenza. Qual è la probabilità che si trovi su una semicirconferenza?</numerusform>
            <numerusform>%n punti vengono scelti a caso su una circonferenza. Qual è la probabilità che si trovino tutti su una stessa semicirconferenza?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>%n punto viene scelto a caso su una circonferenza. Qual è la probabilità che si trovi su un arco di %1 della circonferenza?</numerusform>
            <numerusform>%n punti vengono scelti a caso su una circonferenza. Qual è la probabilità che si trovino tutti su uno stesso arco di %1 della circonferenza?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>%n punto viene scelto a caso su una circonferenza. Qual è la probabilità che si trovi su un arco lungo quanto l’intera circonferenza?</numerusform>
            <numerusform>%n punti vengono scelti a caso su una circonferenza. Qual è la probabilità che si trovino tutti su uno stesso arco lungo quanto l’intera circonferenza?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>%n successo</numerusform>
            <numerusform>%n successi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>su %n prova</numerusform>
            <numerusform>su %n prove</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>%n prova</numerusform>
            <numerusform>%n prove</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>%n prova eseguita, come richiesto: aumentare il numero di prove o premere «Azzera».</numerusform>
            <numerusform>Eseguite tutte le %n prove richieste: aumentare il numero di prove o premere «Azzera».</numerusform>
        </translation>
    </message>
</context>
</TS>
