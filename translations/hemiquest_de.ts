<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>Spoiler: unten „richtig“ klicken oder hier die analytische Lösung zeigen/verbergen</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>Punkte pro Kreis </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>Die ersten 100 Versuche (Klick: Diagramm)</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>Diesen Versuch zeichnen</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Über Hemiquest</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>Punkte pro Kreis</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>Die ersten 100 Versuche</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>Diagramm des Versuchs</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>Experimentelle Lösungen</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>Analytische Lösung</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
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
        <translation>Hemiquest behandelt eine Aufgabe der Wahrscheinlichkeitsrechnung: die Wahrscheinlichkeit, dass N zufällige Punkte auf einer Kreislinie alle auf einem gemeinsamen Halbkreis liegen, geschätzt mit vier Simulationen und exakt hergeleitet.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>Lizenz: MIT.</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>Die Befehlszeile: „%1“ in einem Terminal ausführen oder „%2“ lesen.</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>Eine Ausgabe von Hemiquest für den Browser liegt in diesem Ordner:</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Über Hemiquest</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>das Diagramm ließ sich in dieser Größe nicht zeichnen</translation>
    </message>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1, %2 Versuche pro Methode, Startwert %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Die Antwort</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>pendelt sich bei %1 ein</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>Wie sich die Schätzungen mit wachsender Versuchsanzahl einpendeln</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>Bisherige Versuche (logarithmische Skala)</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>Geschätzte Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1: nur N = %2, nicht in diesem Diagramm</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>wo sich eine schlechte Methode einpendelt</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>%1 Versuche pro Schätzung (Methode 1: %2), Startwert der Tabelle: %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>%1 Versuche pro Schätzung, Startwert der Tabelle: %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>±2 Standardfehler: innerhalb der Markierungen</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>Balken: ±2 Standardfehler</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>Balken: ±2 Standardfehler; wo keiner gezeichnet ist, innerhalb der Markierung</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>Alle N Punkte auf einem Halbkreis: Schätzungen und die Antwort</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>Punkte pro Kreis N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>Wahrscheinlichkeit (logarithmische Skala)</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>Die Antwort N/2^(N−1), nur bei ganzzahligem N</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>die Antwort ± 2σ/√n: in diesem Streifen liegen etwa 95&#xa0;% der guten Schätzungen (Wilson-Intervall)</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>Eine Orientierungslinie von einer Antwort zur nächsten</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Methode 1 (falsch)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Methode 2 (falsch)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Methode 3 (richtig)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Methode 4 (richtig)</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>Wie sich die Schätzungen für einen Bogen von %1 des Kreises einpendeln</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>Alle N Punkte auf einem Bogen von %1 des Kreises: Schätzungen und Antwort</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>Die exakte Antwort, nur bei ganzzahligem N</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>Wie sich die Schätzungen auf der Sphäre in %1 Dimensionen einpendeln</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>Alle N Punkte auf einer Halbsphäre der Sphäre in %1 Dimensionen: Schätzungen und Antwort</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>Punkte pro Sphäre N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>unbekannter Befehl „%1“; die Befehle sind run, table und converge (siehe hemiquest --help)</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>der Befehl %1 muss an erster Stelle stehen: hemiquest %1 [Optionen]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>unerwartetes Argument „%1“; erlaubt sind %2</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>unbekannte Option %1; erlaubt sind %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>%1 ist eine Option eines Befehls, nicht des Fensters; siehe hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>%1 ist keine Option von %2; erlaubt sind %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>%1 ist eine Qt-Option für das Fenster; %2 öffnet keines</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 erwartet einen Wert: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>%1: erwartet wird %2, nicht „%3“</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 ist erforderlich: %2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>--samples geht nur mit --format text oder json, nicht mit csv</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>%1 gestaltet das Diagramm und gehört zu --plot FILE</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points: Methode %1 verwendet immer %2 Punkte, nicht %3</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>--size und --dpi ergeben ein PNG-Diagramm mit mehr als %1 Pixeln Seitenlänge</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>hemiquest COMMAND --help zeigt die Optionen eines Befehls. Strg+C bricht einen Lauf ab (Status 130); eine fehlerhafte Befehlszeile ergibt Status 2.</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 oder 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>die auszuführende Methode (die vier Schaltflächen des Fensters)</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>eine durch Kommas getrennte Liste aus 1, 2, 3 und 4, etwa 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>die Methoden, in dieser Reihenfolge (Vorgabe 1,2,3,4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>eine ganze Zahl von 1 bis 10</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>Punkte pro Kreis (Vorgabe 3; Methode 1 verwendet nur 3)</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>eine Punkteanzahl oder ein Bereich davon zwischen 1 und 10, etwa 3, 1-10 oder 2-4,8</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>die Punkteanzahlen der Tabelle (Vorgabe 1-10; Methode 1 liefert ihre einzige Zeile bei 3)</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>Punkte pro Kreis (Vorgabe 3; Methode 1 läuft mit 3)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>eine ganze Zahl von 1 bis 10^12, etwa 1000000, 1e6 oder 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>Versuche pro Lauf (Vorgabe wie im Fenster: 1000000, 100000 für Methode 1)</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>eine ganze Zahl von 100 bis 10^12, etwa 10000000, 1e7 oder 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>Versuche pro Methode (Vorgabe 10000000)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>eine ganze Zahl von 0 bis 18446744073709551615</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>macht die Läufe wiederholbar (Vorgabe: ein Startwert aus der Systemuhr)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>eine ganze Zahl von 1 bis 1024</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>Threads für die Läufe (Vorgabe: alle Hardware-Threads)</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>zuerst die Versuchszeilen, die das Fenster auflisten würde</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv oder json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (Vorgabe), csv oder json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>eine Datei, in die das Diagramm geschrieben werden kann, oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>zeichnet zusätzlich das Diagramm in FILE, als SVG, PNG oder PDF nach der Endung; - ist die Standardausgabe</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>eine ganze Zahl von 24 bis 1200</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>Pixel pro Zoll eines PNG-Diagramms (Vorgabe 192)</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>die Wahrscheinlichkeitsachse des Diagramms logarithmisch</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>zeigt diese Hilfe</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>zeigt die Version des Programms</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>das Fenster</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>N Punkte fallen zufällig auf eine Kreislinie: Wie wahrscheinlich ist es, dass alle auf einem gemeinsamen Halbkreis liegen? Ohne Befehl öffnet hemiquest sein Fenster: vier Monte-Carlo-Methoden, die über Schaltflächen gestartet werden, zwei falsche und zwei richtige, und die exakte Antwort N/2^(N-1). Mit --seed sind die Läufe des Fensters wiederholbar: dieselben Klicks zeigen dieselben Versuche und Meldungen. Das Fenster nimmt auch die Qt-eigenen Optionen an, etwa -style fusion, -reverse, -platform xcb oder -session ID.</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>eine der Methoden des Fensters, mit beliebig vielen Versuchen, auf allen Kernen</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Führt eine der vier Methoden des Fensters ohne Fenster aus, auf allen Kernen. Der Text ist die Ergebnismeldung des Fensters; --samples listet zuerst die Zeilen auf, die das Fenster auflisten würde. Dieselben Argumente mit demselben Wert von --seed ergeben dieselbe Ausgabe, unabhängig von --threads.</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>führt die Methoden für jede Punkteanzahl aus, neben der Antwort N/2^(N-1)</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Führt jede Methode bei jeder Punkteanzahl aus (Methode 1 einmal, bei 3) und gibt für jede ihre Schätzung, den Standardfehler, den Wert, dem die Methode zustrebt, und die Antwort N/2^(N-1) an. Jede Zeile hat ihren eigenen Startwert, mit dem run sie wiederholt. Dieselben Argumente mit demselben Wert von --seed ergeben dieselbe Ausgabe, unabhängig von --threads.</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>verfolgt die laufende Schätzung jeder Methode bei wachsender Anzahl der Versuche</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest: Schätzungen und die Antwort</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: die Ausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>Startwert %1, wiederholbar mit --seed %1</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>es ist ein symbolischer Link in einem geteilten Ordner, der einem anderen Benutzer gehört; geben Sie stattdessen die Datei an, auf die er zeigt</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>es ist eine Schleife symbolischer Links</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>sein Ordner nimmt keine neuen Dateien an: %1</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>es ist ein FIFO, das kein Programm liest; starten Sie zuerst seinen Leser</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es ist ein Socket</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>es ist nicht beschreibbar: %1</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>es ist ein Datenträger (ein Blockgerät)</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>sein Ordner existiert nicht</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>es ist weder eine Datei noch ein Gerät noch ein FIFO</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>es ist die Standardausgabe; --plot - schreibt das Diagramm allein dorthin</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>es ist die Standardfehlerausgabe</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>sein Ordner lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>es hat weitere Namen (harte Links) und liegt in einem geteilten Ordner</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>eine andere Datei hat während des Laufs ihren Namen bekommen; diese Datei bleibt unberührt</translation>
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
        <source>[Qt&apos;s options]</source>
        <translation>[Qt-Optionen]</translation>
    </message>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: es ließ sich keine Anzeige öffnen; das Fenster braucht eine (run, table und converge nicht)</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: Qt konnte nicht starten</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: das Diagramm kann nicht gezeichnet werden: die Offscreen-Plattform von Qt ist nicht gestartet</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: --plot nimmt eine Datei mit der Endung .svg, .png oder .pdf, nicht „%2“</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: --plot kann „%2“ nicht schreiben: %3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: das Diagramm konnte nicht nach „%2“ geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest: wie sich die Schätzungen einpendeln</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Führt jede Methode einmal bis T Versuche aus und meldet ihre laufende Schätzung an Messpunkten, die auf einer logarithmischen Skala gleichmäßig verteilt sind, zehn pro Dekade ab 100 Versuchen (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) und bei T selbst, in den Spalten von table; das Diagramm zeichnet ±2 Standardfehler um die Antwort. Jede Methode läuft mit dem Startwert der Zeile von table für diese Methode und Punkteanzahl, sodass run mit dem Startwert der letzten Zeile diese Zeile wiederholt. Dieselben Argumente mit demselben Wert von --seed ergeben dieselbe Ausgabe, unabhängig von --threads.</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>eine Breite und eine Höhe in Zoll von 1 bis 50, etwa 13.33x7.5, oder eines von 16:9, 4:3, a4, a4-portrait, letter und letter-portrait</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>die Größe des Diagramms in Zoll, etwa 13.33x7.5, oder 16:9, 4:3, a4, a4-portrait, letter oder letter-portrait (Vorgabe: seine eigene)</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 Milliarde Versuche/s</numerusform>
            <numerusform>%1 Milliarden Versuche/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 Million Versuche/s</numerusform>
            <numerusform>%1 Millionen Versuche/s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 Versuche/s</translation>
    </message>
    <message>
        <source>  %1  %2 left</source>
        <extracomment>The progress line after its percentage: %1 the rate (&quot;812.3 million trials/s&quot;), %2 the time left (&quot;7 s&quot;).</extracomment>
        <translation>  %1  noch %2</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>unbekannter Befehl „%1“; meinten Sie %2? (siehe hemiquest --help)</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>unbekannte Option %1; meinten Sie %2? Erlaubt sind %3</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1: die Grenzen des Bereichs %2 sind vertauscht; schreiben Sie %3</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>es ist ein Ordner, der nicht existiert</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>ein Ordner auf seinem Pfad ist ein symbolischer Link in einem geteilten Ordner, der einem anderen Benutzer gehört; geben Sie stattdessen den Ordner an, auf den er zeigt</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>es hat sich geändert, während es geöffnet wurde</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>es wurde während des Laufs entfernt</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>es wurde während des Laufs durch eine andere Datei ersetzt; diese Datei bleibt unberührt</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1: Methode %2 gilt nur für den Halbkreis, nicht für --arc %3; nehmen Sie Methode 3 oder 4</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>ein Anteil des Kreises über 0 und höchstens 1, etwa 1/3, 0.25 oder 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>der Bogen, auf dem die Punkte liegen müssen, als Anteil des Kreises (Vorgabe 1/2, der Halbkreis; jeder andere nur mit den Methoden 3 und 4)</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>Bogen: %1 des Kreises</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>es ist ein FIFO eines anderen Benutzers in einem geteilten Ordner; geben Sie einen anderen Namen an</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>es ist eine Datei eines anderen Benutzers in einem geteilten Ordner; geben Sie einen anderen Namen an</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>sein Ordner wurde während des Laufs verschoben oder entfernt</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2: Methode %3 gilt nur für den Kreis; nehmen Sie in %2 Dimensionen Methode 3</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: --arc fragt nur nach dem Kreis; in %2 Dimensionen ist die Frage eine Halbsphäre, ohne --arc</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: die Versuchszeilen gehören zum Kreis; lassen Sie --samples weg</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>eine ganze Zahl von 2 bis 6</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>die Punkte auf der Sphäre in D Dimensionen, alle auf einer Halbsphäre (Vorgabe 2, der Kreis; 3 bis 6 nur mit Methode 3)</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>Die Sphäre in %1 Dimensionen: alle Punkte auf einer Halbsphäre</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>Empty circle</source>
        <translation>Leerer Kreis</translation>
    </message>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>1 Punkt bei %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>%1 Punkte bei %2</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1; keine Durchmesser</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1; ein Durchmesser durch ihn</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1; Durchmesser durch alle</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1; ein Durchmesser durch den ersten</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1; Durchmesser durch die ersten %2</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>Gleitkommaüberlauf.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1: ein Leitfaden für Lehrkräfte</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>Ein Rätsel für eine Unterrichtsstunde von etwa zehn Minuten: N Punkte fallen zufällig auf einen Kreis; wie wahrscheinlich ist es, dass alle in einem Halbkreis liegen? Die Seite beantwortet es auf drei Arten zugleich: durch Simulation, durch einzelne Versuche, auf einen Kreis gezeichnet, und durch die exakte Antwort %1.</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>Lernziele</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>Eine Wahrscheinlichkeit schätzen, indem man die Treffer vieler zufälliger Versuche zählt, und erwarten, dass ein zweiter Lauf eine etwas andere Schätzung gibt.</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>Erkennen, dass eine Simulation die Frage beantwortet, die ihr Test stellt: Zwei der Methoden geben eine glaubhafte Zahl für die falsche Frage.</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Dem Beweis der exakten Antwort %1 folgen und sie an den Schätzungen für 3, 4 und 5 Punkte prüfen.</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>Eine Aktivität von zehn Minuten</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>Zeigen Sie die Seite am Beamer, oder geben Sie allen Schülerinnen und Schülern dieselbe Adresse mit %1 (unten), damit alle dieselben Versuche sehen.</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>Lesen Sie das Rätsel oben links mit 3 Punkten vor und lassen Sie schätzen, bevor jemand etwas drückt. Der Spoiler bleibt zu. (1 Minute)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>Drücken Sie „%1“: etwa 0,750. Fragen Sie, ob ein zweiter Druck dieselbe Zahl gibt (nein: sie schwankt um einige Hundert in einer Million Versuchen, die Streuung jeder Schätzung aus Zufallsversuchen) und was 4 und 5 Punkte geben. (2 Minuten)</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>Klicken Sie eine Zeile „%1“ und dann eine Zeile „%2“ in der Liste an: Das Diagramm zeigt die Punkte und die Durchmesser durch sie. Fragen Sie, welche Hälfte des Kreises alle Punkte enthält und warum ein Fehlschlag keine hat. (2 Minuten)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>Drücken Sie „%1“: dieselbe Schätzung mit einem anderen Test, die Zeilen in der gezogenen Reihenfolge und danach eine Zählung der ersten 100. (1 Minute)</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>Nun die falschen: „%1“ gibt etwa 0,500 und übergeht die Punktzahl; „%2“ gibt %3, bei 3 Punkten 0,500, wo die richtigen Methoden 0,750 geben. Lassen Sie die Klasse unter den Zeilen von „%4“ eine Menge suchen, die über 12 Uhr hinweg reicht. (3 Minuten)</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Öffnen Sie den Spoiler: %1 und die Begründung dazu. (1 Minute)</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>Bleibt Zeit, öffnen Sie „%1“: Die Punkte jedes Versuchs fallen auf einen großen Kreis, mit dem Grund für das Urteil, groß genug für die hinteren Reihen. Zuerst geben die Schülerinnen und Schüler eine Schätzung ein; „%2“ fängt von vorn an und verbirgt die Antwort.</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>Warum die Methoden 1 und 2 scheitern</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>Beide lesen einen Punkt als Zahl von 0 bis 1, den Anteil einer Umdrehung im Uhrzeigersinn ab oben, und suchen alle Punkte innerhalb einer halben Umdrehung entlang dieser Linie. Sie vergessen, dass der Kreis über 12 Uhr hinaus weitergeht, wo 0,99 und 0,01 Nachbarn sind: Eine Menge, die über den oberen Punkt reicht, etwa 0,9; 0,1 und 0,3, liegt in einem Halbkreis, doch sie zählen sie als Fehlschlag.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>„%1“ nimmt immer drei Punkte und strebt gegen 0,500 statt 0,750. „%2“ strebt gegen %3, die Wahrscheinlichkeit, dass die Punkte in einer halben Umdrehung liegen, die nicht über den oberen Punkt reicht, statt gegen %4.</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>Ihre Zahlen wirken glaubhaft, und genau das ist die Lehre: Erst prüfen, was eine Simulation zählt, dann ihrer Schätzung trauen. In „%1“ springt „%2“ zur nächsten Menge, die eine falsche Methode verwirft und Methode 3 nicht.</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>Einstellungen in der Adresse</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>Hängen Sie sie an die Adresse von %1 an, die erste nach einem ?, die weiteren nach einem &amp;, #watch ans Ende: %2. Einen Wert, den die Seite nicht nutzen kann, nennt sie in einem Hinweis und nimmt die Vorgabe.</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>Die Punkte, mit denen das Feld beginnt, %1 bis %2 (ohne Angabe %3).</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>Die Sprache, eine von %1; ohne Angabe die erste Sprache des Browsers, die die Seite hat, sonst Englisch. Auch dieser Leitfaden folgt ihr.</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>Öffnet „%1“: die Versuche einzeln auf einem großen Kreis, für den Beamer.</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>Die Methode, mit der „%1“ beginnt, 1 bis %2.</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>Eine kompakte Seite für den Rahmen einer Kursseite, die die Urheberzeile behält. In Moodle, Google Classroom oder jeder Webseite setzen Sie sie in einen Rahmen:</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>Auf dem Webspace der Schule</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>Entpacken Sie %1 in einen beliebigen Ordner des Webspace der Schule: den Dateibereich einer Lernplattform, einen freigegebenen Webordner oder einen beliebigen Webserver. Kein Serverprogramm, keine Datenbank und keine besonderen Header sind nötig; die Seite besteht aus statischen Dateien.</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>Geben Sie der Klasse die Adresse von %1 in diesem Ordner, mit den Einstellungen oben. Dieser Leitfaden ist %2 daneben.</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>Von einem USB-Stick oder einer Festplatte geöffnet (%1) arbeitet die Seite genauso; einmal geladen braucht sie kein Netz.</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>Die Seite öffnen</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>Der Bogen, nach dem „%1“ fragt, als Anteil am Kreis wie 1/3 oder 2/3 (ohne Angabe 1/2); die Methoden 3 und 4 nehmen jeden Bogen.</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>Eine ganze Zahl: Jeder Rechner, der dieselbe Adresse öffnet, zeigt Druck für Druck dieselben Versuche und Meldungen. Ohne Angabe wählt die Seite einen, und ihr Link gibt ihn an.</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>Fragt die Klasse nach dem Warum, legt „%1“ die Begründung neben dem Kreis dar, Schritt für Schritt am gezeigten Versuch, und zählt für jeden Punkt die Versuche, in denen er den Halbkreis beginnt. Mit „%2“ liegen die Punkte auf einer Sphäre, und gefragt ist nach einer Halbsphäre: Die Antwort ist %3, 7/8 bei 4 Punkten. „%4“ (anfangs aus) spielt zu jedem Versuch einen Ton; damit und mit den vorgelesenen Urteilen können auch blinde Schülerinnen und Schüler einem Lauf folgen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>„%1“ beginnt auf der Sphäre („%2“): eine Halbsphäre statt eines Halbkreises, nur Methode 3.</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>zufällige Punkte auf einem Kreis: liegen sie alle in einem Halbkreis?</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>%1 behandelt ein Wahrscheinlichkeitsrätsel: %2 Punkte fallen zufällig auf einen Kreis; wie wahrscheinlich ist es, dass alle in einem Halbkreis liegen? Die genaue Antwort ist %3.</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>Der Rest dieser Seite ist auf Englisch.</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>points=%1 in der Adresse ist keine Punktzahl von %2 bis %3; das Feld beginnt bei %4.</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>lang=%1 in der Adresse ist keine der Sprachen dieser Seite (%2); die Seite nimmt die Sprache des Browsers.</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>Die Simulation konnte in diesem Browser nicht laufen; die Methoden-Schaltflächen tun deshalb nichts. Laden Sie die Seite neu.</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>seed=%1 in der Adresse ist keine ganze Zahl von 0 bis %2; die Seite wählt einen Startwert.</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>Link hierzu</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>Die Adresse des Gezeigten, zum Weitergeben</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>Der Beweis, Schritt für Schritt</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>Das Argument, an diesem Versuch</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. Welcher Punkt beginnt den Halbkreis, der die anderen enthält</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. Welcher Punkt beginnt den Bogen von %1, der die anderen enthält</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>Man nimmt N zufällige Punkte und dreht einen von ihnen auf 0 Grad, indem man seinen Wert von allen N Werten abzieht. Der Halbkreis dieses ersten Punkts ist eine Lösung, wenn die übrigen N-1 Punkte alle auf dieselbe Seite des Durchmessers von 0 bis 180 Grad fallen: auf die Seite, die von ihm aus im Uhrzeigersinn liegt.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>Dieser Versuch: Punkt %1. Jeder andere Punkt liegt im Halbkreis, der im Uhrzeigersinn von Punkt %1 ausgeht.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>Dieser Versuch: Punkt %1. Jeder andere Punkt liegt im Bogen von %2, der im Uhrzeigersinn von Punkt %1 ausgeht.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>Dieser Versuch: keiner. Bei keinem Punkt liegen alle anderen im Halbkreis im Uhrzeigersinn von ihm aus.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>Dieser Versuch: keiner. Bei keinem Punkt liegen alle anderen im Bogen von %1 im Uhrzeigersinn von ihm aus.</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. Warum jeder der N Anfänge die Wahrscheinlichkeit 1/2^(N-1) hat</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. Warum jeder der N Anfänge die Wahrscheinlichkeit a^(N-1) hat</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>Jeder Punkt fällt mit der Wahrscheinlichkeit 1/2 auf eine bestimmte Seite, alle zusammen also mit der Wahrscheinlichkeit (1/2)^(N-1).</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>Hier N = %1: %2 für jeden Punkt.</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>Jeder andere Punkt fällt mit der Wahrscheinlichkeit %1 in den Bogen von %1 im Uhrzeigersinn ab dem Anfang, unabhängig von den anderen, alle zusammen also mit der Wahrscheinlichkeit %2. Hier N = %3: %4 für jeden Punkt.</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. Warum sich die Ereignisse addieren</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>Dasselbe gilt für den Halbkreis jedes der N Punkte, und es kann immer nur einer von ihnen eine Lösung sein; daher ist die Wahrscheinlichkeit für einen oder mehrere Lösungshalbkreise N/2^(N-1).</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>Hier: %1.</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>Ein Bogen, kürzer als der halbe Kreis, lässt keinen Platz für einen zweiten Anfang: Die Ereignisse schließen einander aus und addieren sich, %1.</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>Ein Bogen, länger als der halbe Kreis, kann im selben Versuch an zwei Punkten beginnen: Die Ereignisse überschneiden sich, und N·a^(N-1) zählt solche Versuche mehrfach. Die genaue Antwort ist die Summe nach dem Ein- und Ausschlussprinzip, %1. Unten zählt jeder Treffer einmal, für den Punkt nach der größten Lücke.</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>Methode %1 verletzt Schritt 1: Sie nimmt nicht einen der Punkte als Anfang, sondern eine feste Stelle, den obersten Punkt des Kreises (0), von der aus sie im Uhrzeigersinn bis 1 liest, ohne sie je zu überschreiten. So sieht sie einen Anfang nur, wenn sein Halbkreis nicht über die Spitze reicht, jeden mit der Wahrscheinlichkeit %2 statt %3, und ihre Schätzung pendelt sich bei %4 ein.</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>Dieser Versuch: Punkt %1 beginnt einen Halbkreis, der die anderen enthält, doch dieser Halbkreis reicht über die Spitze, also sieht Methode %2 ihn nicht.</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>Treffer nach ihrem Anfang</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>Punkt %1: %2, ein Anteil von %3 (nahe %4)</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>Jeder Treffer zählt einmal, für den Punkt, der den Bogen mit den anderen beginnt: Die Zahlen ergeben zusammen die Treffer, und jeder Anteil liegt nahe %1.</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>Die Treffer dieser Methode beginnen alle beim kleinsten Punkt, dem ersten nach der Spitze: Jeder zählt einmal, für diesen Punkt, also ergeben die Zahlen zusammen ihre Treffer; jeder Anteil liegt nahe %1, nicht %2.</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>Die Anfänge der bisherigen Versuche werden gezählt: %1 von %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>Zusammen: %n Treffer, die Zahl oben.</numerusform>
            <numerusform>Zusammen: %n Treffer, die Zahl oben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>Ist der Ton an, erklingt bei jedem Versuch ein Ton: je größer seine größte Lücke zwischen Nachbarn, desto höher.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>Ist der Ton an, erklingt bei jedem Versuch ein Ton: je größer seine Spanne vom kleinsten Punkt aus, desto höher.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>Ist der Ton an, erklingt bei jedem Versuch ein Ton: je größer der größte seiner drei Abstände, desto höher.</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>Ein Ton heißt Treffer, zwei fallende Töne heißen kein Treffer. Schneller als 100 Versuche pro Sekunde erklingt stattdessen ab und zu ein leiser Ton: je größer der Schätzwert, desto höher.</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>Dimensionen</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2: der Kreis</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3: die Sphäre</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>Auf der Sphäre läuft nur Methode 3, und nur für eine Halbsphäre (der Bogen bleibt 1/2).</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>Zum Drehen die Sphäre ziehen oder auf ihr die Pfeiltasten drücken.</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>Die Punkte auf der Sphäre (zum Drehen ziehen oder die Pfeiltasten drücken)</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>Treffer: Die schattierte Halbsphäre enthält jeden Punkt; ihr Rand ist der eingezeichnete Großkreis.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>Kein Treffer: Der Mittelpunkt der Sphäre liegt im Tetraeder der vier Punkte (seine Kanten eingezeichnet), also lässt jede Halbsphäre einen Punkt aus.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>Kein Treffer: Der Mittelpunkt der Sphäre liegt in der konvexen Hülle der Punkte (ihre Kanten eingezeichnet), also lässt jede Halbsphäre einen Punkt aus.</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · auf der Sphäre · %3 · Startwert %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>%n Punkt wird zufällig auf eine Sphäre gesetzt. Wie wahrscheinlich liegt er auf einer Halbsphäre?</numerusform>
            <numerusform>%n Punkte werden zufällig auf eine Sphäre gesetzt. Wie wahrscheinlich liegen alle auf einer Halbsphäre?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Drei Punkte werden zufällig auf eine Kreislinie gesetzt.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>Wie groß ist die Wahrscheinlichkeit, dass alle drei auf demselben</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>Halbkreis liegen?</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>Experimentelle Lösungen:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>Die Strategie besteht darin, viele zufällige Punktmengen zu simulieren und die Anzahl der Erfolge durch die Anzahl der Experimente zu teilen. Die Schwierigkeit liegt darin, festzulegen, was bei einem Versuch als Erfolg zählt. Jeder Punkt wird als Zufallszahl zwischen 0 und 1 erzeugt: seine Lage als Bruchteil einer vollen Umdrehung, im Uhrzeigersinn von oben gemessen.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>Simulationsstrategie Nr. 1 (fehlerhaft):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>Diese Strategie versteht die Frage so: Liegen drei Zufallszahlen zwischen 0 und 1 alle unter 0,5 oder alle darüber? Jeder Punkt liegt in der linken oder in der rechten Hälfte, es gibt also acht Links-rechts-Kombinationen, und nur zwei davon (ein Viertel) zählen. Sie übersieht jede Punktmenge, deren Halbkreis über die Stelle hinwegreicht, an der 1 wieder in 0 übergeht.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>Simulationsstrategie Nr. 2 (fehlerhaft):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>Die drei Zahlen werden sortiert, und die kleinste wird von den beiden anderen abgezogen; das dreht den ersten Punkt auf 0 Grad. Die Punkte gelten als auf einem Halbkreis liegend, wenn die beiden anderen danach beide unter 0,5 liegen (oder beide darüber). Das hat denselben Fehler wie Strategie Nr. 1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>Simulationsstrategie Nr. 3 (Erfolg!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Die Zahlen werden sortiert; dann wird zum kleinsten Wert vorübergehend 1,0 addiert und das Ergebnis als größter Wert hinten angefügt. Geprüft wird der Abstand zwischen jedem Wert und seinem nächstgrößeren Nachbarn. Ein Abstand von 0,5 oder mehr bedeutet, dass alle Punkte auf dem anderen Halbkreis liegen: auf dem, den der Durchmesser durch diesen Punkt abgrenzt.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>Simulationsstrategie Nr. 4 (Erfolg! – ohne Sortieren):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>Man beginnt mit dem ersten Punkt: Er und der Punkt, der eine halbe Umdrehung weiter liegt, werden als Anfang und Ende seines Halbkreises markiert. Jeder andere Punkt wird als links oder rechts gekennzeichnet, je nachdem, ob er zwischen Anfang und Ende liegt. Kommen beide Seiten vor, ist dieser Halbkreis keine Lösung; andernfalls ist er eine. Dann geht es mit den Halbkreisen der anderen Punkte weiter, bis einer eine Lösung ist oder keiner mehr übrig ist.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>Die Schaltflächen unten wenden diese Strategien an. Jedes Experiment führt 1.000.000 Versuche durch und meldet, in wie vielen davon alle Punkte auf mindestens einem Halbkreis liegen, dazu die Wahrscheinlichkeit als Dezimalzahl. Die „fehlerhaften“ Strategien wurden nur für drei Punkte umgesetzt. Die richtigen lassen sich für 2 bis 10 Punkte ausführen; sie listen ihre ersten 100 Versuche rechts auf, und ein Klick auf ein Ergebnis zeigt dessen Punkte und Halbkreise in einem kleinen Bild.</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>Analytische Lösung:</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Meth. 1 (falsch)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Meth. 2 (falsch)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Meth. 3 (richtig)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Meth. 4 (richtig)</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>Man nimmt N zufällige Punkte und dreht einen von ihnen auf 0 Grad, indem man seinen Wert von allen N Werten abzieht. Der Halbkreis dieses ersten Punkts ist eine Lösung, wenn die übrigen N-1 Punkte alle auf dieselbe Seite des Durchmessers von 0 bis 180 Grad fallen: auf die Seite, die von ihm aus im Uhrzeigersinn liegt. Jeder Punkt fällt mit der Wahrscheinlichkeit 1/2 auf eine bestimmte Seite, alle zusammen also mit der Wahrscheinlichkeit (1/2)^(N-1). Dasselbe gilt für den Halbkreis jedes der N Punkte, und es kann immer nur einer von ihnen eine Lösung sein; daher ist die Wahrscheinlichkeit für einen oder mehrere Lösungshalbkreise N/2^(N-1). Beispiele: N&#xa0;=&#xa0;3 ergibt P = 3/4 = 0,75, N&#xa0;=&#xa0;4 ergibt P = 4/8 = 0,500 und N&#xa0;=&#xa0;5 ergibt P = 5/16 = 0,3125.</translation>
    </message>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>Erfolgreich: %1 von %2 Versuchen (Wahrscheinlichkeit: %3)</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>Erfolgreich: %1 von 100 Versuchen, P=%2</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>Den Versuchen zusehen</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>Zurück zum Fenster</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>Bogen (Anteil am Kreis)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>„%1“ ist kein Anteil am Kreis über 0 und bis 1: Der Bogen bleibt %2.</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>Die Methoden 1 und 2 beurteilen nur den Halbkreis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>„%1“ ist keine Wahrscheinlichkeit zwischen 0 und 1: keine Schätzung eingezeichnet.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Einzelschritt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>1 Versuch pro Sekunde</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>%1 Versuche pro Sekunde</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>So schnell es geht, bis</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>Versuche bei voller Geschwindigkeit</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>Versuch %1: Treffer</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>Versuch %1: kein Treffer</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>Treffer: Der schattierte Bogen von %1 des Kreises enthält jeden Punkt.</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>Kein Treffer: Jede Lücke zwischen Nachbarn ist kürzer als %2 (die größte: %1).</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>Methode 1 misst die drei Abstände entlang 0 bis 1, nie über den oberen Punkt hinweg: Der größte ist %1 und muss unter 0,5 bleiben.</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>Methode 2 misst die Spanne vom kleinsten Punkt entlang 0 bis 1, nie über den oberen Punkt hinweg: %1, und sie muss unter 0,5 bleiben.</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>„Abspielen“ oder „Einzelschritt“ drücken (Leertaste: abspielen/anhalten, Pfeil nach rechts: ein Schritt).</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Antwort zeigen</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>Antwort verbergen</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>Bisherige Versuche (logarithmisch)</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Schätzwert</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>Die Antwort %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>±2 Standardfehler um die Antwort</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>wohin diese falsche Methode strebt: %1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>Ihre Schätzung %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>Den Lauf als CSV</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>Das Diagramm als SVG</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>Das Diagramm als PNG</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>Der Wert %1=%2 der Adresse ist ungültig: Es gilt die Voreinstellung.</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>Zuerst Ihre Schätzung (eine Dezimalzahl oder ein Bruch; darf leer bleiben)</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%1 %2: Schätzwert %3</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>Treffer: Methode 4 prüft der Reihe nach den Durchmesser durch jeden Punkt, und der durch Punkt %1 lässt alle anderen Punkte auf einer Seite.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>Kein Treffer: Methode 4 hat den Durchmesser durch jeden der %1 Punkte geprüft, und jeder hat andere Punkte auf beiden Seiten.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>Treffer: Methode 4 prüft der Reihe nach einen Bogen von %2 ab jedem Punkt, in beide Richtungen, und der ab Punkt %1 enthält alle anderen Punkte.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>Kein Treffer: Methode 4 hat einen Bogen von %2 ab jedem der %1 Punkte geprüft, in beide Richtungen, und keiner enthält alle anderen Punkte.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>Methode 3 urteilt für dieselben Punkte ebenso.</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>Methode 3 urteilt für dieselben Punkte anders!</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>Nächster Versuch, bei dem Methode 3 anders urteilt</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>Methode 3 urteilt bei allen nächsten %1 Versuchen ebenso.</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · Bogen %3 · %4 · Startwert %5</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>%n Punkt wird zufällig auf einen Kreis gesetzt. Wie wahrscheinlich liegt er in einem Halbkreis?</numerusform>
            <numerusform>%n Punkte werden zufällig auf einen Kreis gesetzt. Wie wahrscheinlich liegen alle in einem Halbkreis?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>%n Punkt wird zufällig auf einen Kreis gesetzt. Wie wahrscheinlich liegt er in einem Bogen von %1 des Kreises?</numerusform>
            <numerusform>%n Punkte werden zufällig auf einen Kreis gesetzt. Wie wahrscheinlich liegen alle in einem Bogen von %1 des Kreises?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>%n Punkt wird zufällig auf einen Kreis gesetzt. Wie wahrscheinlich liegt er in einem Bogen so lang wie der ganze Kreis?</numerusform>
            <numerusform>%n Punkte werden zufällig auf einen Kreis gesetzt. Wie wahrscheinlich liegen alle in einem Bogen so lang wie der ganze Kreis?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>in %n Versuch</numerusform>
            <numerusform>in %n Versuchen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>Der %n Versuch ist gemacht: Erhöhen Sie die Zahl der Versuche, oder drücken Sie Zurücksetzen.</numerusform>
            <numerusform>Alle %n Versuche sind gemacht: Erhöhen Sie die Zahl der Versuche, oder drücken Sie Zurücksetzen.</numerusform>
        </translation>
    </message>
</context>
</TS>
