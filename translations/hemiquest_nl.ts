<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>Spoiler: klik hieronder op “goed”, of hier: analytische oplossing tonen/verbergen</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>Punten per cirkel </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>Eerste 100 proeven (klik op een regel: figuur)</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>Deze proef tekenen</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Over Hemiquest</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>Punten per cirkel</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>De eerste 100 proeven</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>Figuur van de proef</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>Experimentele oplossingen</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>Analytische oplossing</translation>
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
        <translation>Hemiquest behandelt één opgave uit de kansrekening: de kans dat N willekeurige punten op een cirkel allemaal binnen één halve cirkel liggen, geschat met vier simulaties en exact afgeleid door te redeneren.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>Licentie: MIT.</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Over Hemiquest</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>De opdrachtregel: voer “%1” uit in een terminal, of lees “%2”.</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>Een browserversie van Hemiquest staat in deze map:</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1, %2 proeven per methode, startwaarde %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Het antwoord</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>stabiliseert bij %1</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>Hoe de schattingen stabiliseren naarmate het aantal proeven groeit</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>Hoe de schattingen stabiliseren voor een boog van %1 van de cirkel</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>Aantal proeven tot nu toe (logaritmische schaal)</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>Geschatte kans</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>het antwoord ± 2σ/√n: ongeveer 95% van de goede schattingen valt binnen deze band (Wilson-interval)</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1: alleen N = %2, niet in deze grafiek</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>waar een foute methode in plaats daarvan stabiliseert</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>%1 proeven per schatting (methode 1: %2), startwaarde van de tabel %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>%1 proeven per schatting, startwaarde van de tabel %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>±2 standaardfouten: binnen de markeringen</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>Balken: ±2 standaardfouten</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>Balken: ±2 standaardfouten; waar er geen getekend is, binnen de markering</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>Alle N punten binnen één halve cirkel: schattingen en het antwoord</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>Alle N punten binnen één boog van %1 van de cirkel: schattingen en het antwoord</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>Punten per cirkel N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>Kans (logaritmische schaal)</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Kans</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>Het antwoord N/2^(N−1), alleen bij gehele N</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>Het exacte antwoord, alleen bij gehele N</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>Een hulplijn voor het oog van het ene antwoord naar het volgende</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Methode 1 (fout)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Methode 2 (fout)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Methode 3 (goed)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Methode 4 (goed)</translation>
    </message>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>de grafiek kon op dit formaat niet worden getekend</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>Hoe de schattingen stabiliseren op de bol in %1 dimensies</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>Alle N punten binnen één halve bol van de bol in %1 dimensies: schattingen en het antwoord</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>Punten per bol N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: er kon geen beeldscherm worden geopend; het venster heeft er een nodig (run, table en converge niet)</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: Qt kon niet starten</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: de grafiek kan niet worden getekend: het offscreen-platform van Qt is niet gestart</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: --plot verwacht een bestand dat eindigt op .svg, .png of .pdf, niet “%2”</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: --plot kan “%2” niet schrijven: %3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: de grafiek kon niet naar “%2” worden geschreven: %3</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: onvoldoende geheugen</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>onbekende opdracht “%1”; bedoelde je %2? (zie hemiquest --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>onbekende opdracht “%1”; de opdrachten zijn run, table en converge (zie hemiquest --help)</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>de opdracht %1 moet vooraan staan: hemiquest %1 [opties]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>onverwacht argument “%1”; toegestaan zijn %2</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>onbekende optie %1; bedoelde je %2? Toegestaan zijn %3</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>onbekende optie %1; toegestaan zijn %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>%1 is een optie van een opdracht, niet van het venster; zie hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>%1 is geen optie van %2; toegestaan zijn %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>%1 is een van de opties van Qt voor het venster; %2 opent geen venster</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 heeft een waarde nodig: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 accepteert geen waarde</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>%1 moet %2 zijn, niet “%3”</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 is meer dan eens opgegeven</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 is verplicht: %2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>--samples werkt alleen met --format text of json, niet met csv</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>%1 bepaalt de vorm van een grafiek en hoort bij --plot FILE</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points: methode %1 gebruikt altijd %2 punten, niet %3</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>--size en --dpi geven een PNG-grafiek van meer dan %1 pixels per zijde</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1: methode %2 is alleen gedefinieerd voor de halve cirkel, niet voor --arc %3; kies methode 3 of 4</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1: het bereik %2 is omgedraaid; schrijf %3</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest: hoe de schattingen stabiliseren</translation>
    </message>
    <message>
        <source>[Qt&apos;s options]</source>
        <translation>[Qt-opties]</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>hemiquest COMMAND --help toont de opties van een opdracht. Ctrl+C breekt een simulatie af (status 130); een foute opdrachtregel geeft status 2.</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 of 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>de methode die wordt uitgevoerd (de vier knoppen van het venster)</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>een door komma&apos;s gescheiden lijst van 1, 2, 3 en 4, zoals 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>de methoden, in deze volgorde (standaard 1,2,3,4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>een geheel getal van 1 tot en met 10</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>punten per cirkel (standaard 3; methode 1 werkt alleen met 3)</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>een aantal punten of een bereik daarvan van 1 tot en met 10, zoals 3, 1-10 of 2-4,8</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>de aantallen punten in de tabel (standaard 1-10; methode 1 geeft alleen een rij bij 3)</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>punten per cirkel (standaard 3; methode 1 werkt met 3)</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>een deel van de cirkel groter dan 0 en hoogstens 1, zoals 1/3, 0.25 of 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>de boog waarbinnen de punten moeten liggen, als deel van de cirkel (standaard 1/2, de halve cirkel; elke andere boog alleen met methode 3 en 4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>een geheel getal van 1 tot en met 10^12, zoals 1000000, 1e6 of 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>proeven per simulatie (standaard die van het venster: 1000000, 100000 voor methode 1)</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>een geheel getal van 100 tot en met 10^12, zoals 10000000, 1e7 of 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>proeven per methode (standaard 10000000)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>een geheel getal van 0 tot en met 18446744073709551615</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>maakt de simulaties reproduceerbaar (standaard: een startwaarde uit de klok)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>een geheel getal van 1 tot en met 1024</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>aantal threads (standaard alle hardwarethreads)</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>eerst de regels met proeven die het venster zou tonen</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv of json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (standaard), csv of json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>een bestand waarin de grafiek kan worden geschreven, of - voor de standaarduitvoer</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>tekent de grafiek ook in FILE, als SVG, PNG of PDF naargelang de extensie; - is de standaarduitvoer</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>een breedte en een hoogte in inch van 1 tot en met 50, zoals 13.33x7.5, of een van 16:9, 4:3, a4, a4-portrait, letter en letter-portrait</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>de grootte van de grafiek in inch, zoals 13.33x7.5, of 16:9, 4:3, a4, a4-portrait, letter of letter-portrait (standaard het eigen formaat van de grafiek)</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>een geheel getal van 24 tot en met 1200</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>pixels per inch van een PNG-grafiek (standaard 192)</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>de kansas van de grafiek op een logaritmische schaal</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>toont deze hulp</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>toont de versie van het programma</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>het venster</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>N punten vallen willekeurig op een cirkel: wat is de kans dat ze allemaal binnen één halve cirkel liggen? Zonder opdracht opent hemiquest zijn venster: vier Monte-Carlomethoden die met knoppen worden gestart, twee foute en twee goede, en het exacte antwoord N/2^(N-1). Met --seed zijn de simulaties in het venster reproduceerbaar: dezelfde klikken tonen dezelfde proeven en meldingen. Het venster accepteert ook de eigen opties van Qt, zoals -style fusion, -reverse, -platform xcb of -session ID.</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>een van de methoden van het venster, met zoveel proeven als gevraagd, op alle kernen</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Voert een van de vier methoden van het venster uit zonder venster, op alle kernen. De tekst is de resultaatmelding van het venster; --samples toont eerst de regels die het venster zou tonen. Dezelfde argumenten met dezelfde --seed geven dezelfde uitvoer, ongeacht --threads.</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>voert de methoden uit voor elk aantal punten, naast het antwoord N/2^(N-1)</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Voert elke methode uit bij elk aantal punten (methode 1 eenmaal, bij 3) en geeft voor elk de schatting, de standaardfout, de waarde die de methode nadert en het antwoord N/2^(N-1). Elke rij heeft een eigen startwaarde, waarmee run die rij herhaalt. Dezelfde argumenten met dezelfde --seed geven dezelfde uitvoer, ongeacht --threads.</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>volgt de lopende schatting van elke methode naarmate het aantal proeven groeit</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Voert elke methode eenmaal uit tot T proeven en meldt de lopende schatting op meetpunten die gelijkmatig over een logaritmische schaal verdeeld zijn, tien per decade vanaf 100 proeven (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) en bij T zelf, in de kolommen van table; de grafiek tekent ±2 standaardfouten rond het antwoord. Elke methode gebruikt de startwaarde van de rij van table voor die methode en dat aantal punten, zodat run met de startwaarde van de laatste rij die rij herhaalt. Dezelfde argumenten met dezelfde --seed geven dezelfde uitvoer, ongeacht --threads.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>het is een lus van symbolische koppelingen</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>de map ervan neemt geen nieuwe bestanden aan: %1</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>de map ervan kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>het is een map die niet bestaat</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>de map ervan bestaat niet</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>het is een symbolische koppeling in een gedeelde map die van een andere gebruiker is; geef in plaats daarvan het bestand op waarnaar die verwijst</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>een map op het pad is een symbolische koppeling in een gedeelde map die van een andere gebruiker is; geef in plaats daarvan de map op waarnaar die verwijst</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>het is een FIFO van een andere gebruiker in een gedeelde map; geef een andere naam op</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>het is een bestand van een andere gebruiker in een gedeelde map; geef een andere naam op</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>het is een schijf (een blokapparaat)</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>het is een socket</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>het is geen bestand, geen apparaat en geen FIFO</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>het is een FIFO die door geen enkel programma wordt gelezen; start eerst het programma dat leest</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>het is niet schrijfbaar: %1</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>het is gewijzigd terwijl het werd geopend</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>het is de standaarduitvoer; --plot - schrijft daar alleen de grafiek naartoe</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>het is de standaardfoutuitvoer</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>het heeft andere namen (harde koppelingen) en staat in een gedeelde map</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>het is tijdens de simulatie verwijderd</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>het is tijdens de simulatie door een ander bestand vervangen; dat bestand blijft onaangeroerd</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>de map ervan is tijdens de simulatie verplaatst of verwijderd</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>een ander bestand heeft tijdens de simulatie de naam overgenomen; dat bestand blijft onaangeroerd</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 miljard proeven/s</numerusform>
            <numerusform>%1 miljard proeven/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 miljoen proeven/s</numerusform>
            <numerusform>%1 miljoen proeven/s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 proeven/s</translation>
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
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>  %1  %2 left</source>
        <extracomment>The progress line after its percentage: %1 the rate (&quot;812.3 million trials/s&quot;), %2 the time left (&quot;7 s&quot;).</extracomment>
        <translation>  %1  nog %2</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: de uitvoer kon niet worden geschreven</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>startwaarde %1, herhaal met --seed %1</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>Boog: %1 van de cirkel</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest: schattingen en het antwoord</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2: methode %3 is alleen gedefinieerd voor de cirkel; kies in %2 dimensies methode 3</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: --arc gaat alleen over de cirkel; in %2 dimensies is de vraag één halve bol, zonder --arc</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: de regels met proeven horen bij de cirkel; laat --samples weg</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>een geheel getal van 2 tot en met 6</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>de punten op de bol in D dimensies, alle binnen één halve bol (standaard 2, de cirkel; 3 tot en met 6 alleen met methode 3)</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>De bol in %1 dimensies: alle punten binnen één halve bol</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>1 punt op positie %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>%1 punten op de posities %2</translation>
    </message>
    <message>
        <source>Empty circle</source>
        <translation>Lege cirkel</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1; geen middellijnen</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1; een middellijn erdoor</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1; middellijnen door alle punten</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1; een middellijn door het eerste punt</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1; middellijnen door de eerste %2</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>Overloop bij een berekening met drijvende komma.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1: een handleiding voor docenten</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>Eén opgave voor een lesonderdeel van ongeveer tien minuten: N punten vallen willekeurig op een cirkel; wat is de kans dat ze allemaal binnen één halve cirkel liggen? De pagina beantwoordt die vraag op drie manieren tegelijk: met een simulatie, met losse proeven die op een cirkel worden getekend, en met het exacte antwoord %1.</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>Leerdoelen</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>Een kans schatten door de successen van veel willekeurige proeven te tellen, en verwachten dat een tweede simulatie een iets andere schatting geeft.</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>Inzien dat een simulatie de vraag beantwoordt die haar test stelt: twee van de methoden geven een geloofwaardig getal voor de verkeerde vraag.</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>De redenering voor het exacte antwoord %1 volgen en die controleren aan de hand van de schattingen voor 3, 4 en 5 punten.</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>Een activiteit van tien minuten</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>Toon de pagina met de beamer, of geef alle leerlingen hetzelfde adres met %1 (zie hieronder), zodat iedereen dezelfde proeven ziet.</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>Lees de opgave linksboven voor met 3 punten, en laat de klas een voorspelling doen voordat iemand ergens op klikt. Houd de spoiler dicht. (1 minuut)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>Klik op “%1”: ongeveer 0,750. Vraag of een tweede klik hetzelfde aantal geeft (nee: het aantal verschilt een paar honderd bij een miljoen proeven; dat is de spreiding van elke schatting uit willekeurige proeven) en wat 4 en 5 punten geven. (2 minuten)</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>Klik in de lijst op een regel “%1” en daarna op een regel “%2”: de figuur toont de punten en de middellijnen erdoor. Vraag welke helft van de cirkel alle punten bevat, en waarom er bij een mislukking geen zulke helft is. (2 minuten)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>Klik op “%1”: dezelfde schatting met een andere test, de regels in de volgorde waarin de punten getrokken zijn, en daarna een telling van de eerste 100. (1 minuut)</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>Nu de foute methoden: “%1” geeft ongeveer 0,500 en negeert het aantal punten; “%2” geeft %3, dus 0,500 bij 3 punten, waar de goede methoden 0,750 geven. Laat de klas tussen de regels van “%4” een verzameling punten zoeken die over 12 uur heen ligt. (3 minuten)</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Open de spoiler: %1, en de redenering erachter. (1 minuut)</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>Is er tijd over, open dan “%1”: de punten van elke proef vallen op een grote cirkel, goed te zien vanaf de achterste rijen, met de reden voor de uitslag. De leerlingen vullen eerst een voorspelling in; “%2” begint van voren af aan en verbergt het antwoord.</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>Waarom methode 1 en 2 falen</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>Beide lezen een punt als een getal van 0 tot 1, het deel van een volledige omwenteling, met de klok mee gemeten vanaf boven, en zoeken alle punten binnen een halve omwenteling op die schaal. Ze vergeten dat de cirkel na 12 uur doorloopt, waar 0,99 en 0,01 buren zijn: een verzameling die over de top heen ligt, zoals 0,9; 0,1 en 0,3, ligt binnen één halve cirkel, maar ze tellen die als een mislukking.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>“%1” gebruikt altijd drie punten en nadert 0,500, niet 0,750. “%2” nadert %3, de kans dat de punten binnen een halve omwenteling liggen die niet over de top gaat, in plaats van %4.</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>Hun getallen lijken geloofwaardig, en dat is precies de les: controleer wat een simulatie telt voordat je vertrouwt op wat ze schat. In “%1” springt “%2” naar de volgende verzameling die een foute methode afkeurt en methode 3 niet.</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>Opties in het adres</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>Voeg ze toe aan het adres van %1, de eerste na een ?, de andere na een &amp;, #watch aan het eind: %2. Een waarde die de pagina niet kan gebruiken, wordt in een melding genoemd, en dan geldt de standaardwaarde.</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>Het aantal punten waarmee het veld begint, %1 tot en met %2 (zonder deze optie %3).</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>Een geheel getal: elke computer die hetzelfde adres opent, toont klik na klik dezelfde proeven en meldingen. Zonder deze optie kiest de pagina er zelf een, en de link van de pagina bevat die.</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>De taal, een van %1; zonder deze optie de eerste taal van de browser die de pagina heeft, anders Engels. Ook deze handleiding volgt die keuze.</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>Opent “%1”: de proeven een voor een op een grote cirkel, voor de beamer.</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>De methode waarmee “%1” begint, 1 tot en met %2.</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>De boog waar “%1” naar vraagt, als deel van de cirkel zoals 1/3 of 2/3 (zonder deze optie 1/2); methode 3 en 4 werken met elke boog.</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>Een compacte pagina voor een frame in een cursuspagina, met behoud van de naamsvermelding. Zet deze in Moodle, Google Classroom of een andere webpagina in een frame:</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>Op de webruimte van de school</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>Pak %1 uit in een willekeurige map op de webruimte van de school: de bestandsruimte van een elektronische leeromgeving, een gedeelde webmap of een webserver. Er is geen serverprogramma, database of speciale header nodig; de pagina bestaat uit statische bestanden.</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>Geef de klas het adres van %1 in die map, met de opties hierboven. Deze handleiding staat ernaast, als %2.</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>Geopend vanaf een usb-stick of een schijf (%1) werkt de pagina hetzelfde; eenmaal geladen heeft ze geen netwerk nodig.</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>Open de pagina</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>Vraagt de klas waarom, dan zet “%1” de redenering naast de cirkel uiteen, stap voor stap bij de getoonde proef, en telt voor elk punt de proeven waarin het de halve cirkel begint. Met “%2” liggen de punten op een bol en gaat de vraag over een halve bol: het antwoord is %3, 7/8 bij 4 punten. “%4” (eerst uit) speelt bij elke proef een toon; daarmee en met de voorgelezen uitslagen kan een blinde leerling een simulatie volgen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>“%1” begint op de bol (“%2”): een halve bol in plaats van een halve cirkel, alleen methode 3.</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>willekeurige punten op een cirkel: liggen ze allemaal binnen één halve cirkel?</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>%1 behandelt één kansopgave: %2 punten worden willekeurig op een cirkel gekozen; hoe groot is de kans dat ze allemaal binnen één halve cirkel liggen? Het exacte antwoord is %3.</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>De rest van deze pagina is in het Engels.</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>points=%1 in het adres is geen aantal punten van %2 tot en met %3; het veld begint bij %4.</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>seed=%1 in het adres is geen geheel getal van 0 tot en met %2; de pagina kiest een startwaarde.</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>lang=%1 in het adres is geen van de talen van de pagina (%2); de pagina gebruikt de taal van de browser.</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>De simulatie kon in deze browser niet draaien, dus de methodeknoppen doen niets. Laad de pagina opnieuw.</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>Link hiernaar</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>Het adres van wat er getoond wordt, om te delen</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>Het bewijs, stap voor stap</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>De redenering, bij deze proef</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. Welk punt begint de halve cirkel die de andere bevat</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. Welk punt begint de boog van %1 die de andere bevat</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>Neem N willekeurige punten en draai er één naar 0 graden door de waarde ervan van alle N waarden af te trekken. De halve cirkel van dat eerste punt is een oplossing als de andere N-1 punten allemaal aan dezelfde kant van de middellijn van 0 naar 180 graden vallen: de kant met de klok mee vanaf dat punt.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>Deze proef: punt %1. Elk ander punt ligt in de halve cirkel die met de klok mee vanaf punt %1 loopt.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>Deze proef: punt %1. Elk ander punt ligt in de boog van %2 die met de klok mee vanaf punt %1 loopt.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>Deze proef: geen. Bij geen enkel punt liggen alle andere in de halve cirkel met de klok mee vanaf dat punt.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>Deze proef: geen. Bij geen enkel punt liggen alle andere in de boog van %1 met de klok mee vanaf dat punt.</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. Waarom elk van de N beginpunten kans 1/2^(N-1) heeft</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. Waarom elk van de N beginpunten kans a^(N-1) heeft</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>Elk punt valt met kans 1/2 aan een bepaalde kant, dus alle punten samen met kans (1/2)^(N-1).</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>Hier N = %1: %2 voor elk punt.</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>Elk ander punt valt met kans %1 in de boog van %1 met de klok mee vanaf het beginpunt, onafhankelijk van de andere, dus alle samen met kans %2. Hier N = %3: %4 voor elk punt.</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. Waarom de gebeurtenissen optellen</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>Hetzelfde geldt voor de halve cirkel van elk van de N punten, en er kan steeds maar één ervan een oplossing zijn, dus de kans dat minstens één halve cirkel een oplossing is, is N/2^(N-1).</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>Hier: %1.</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>Een boog korter dan de halve cirkel laat geen ruimte voor een tweede beginpunt: de gebeurtenissen sluiten elkaar uit en tellen op, %1.</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>Een boog langer dan de halve cirkel kan in dezelfde proef bij twee punten beginnen: de gebeurtenissen overlappen, en N·a^(N-1) telt zulke proeven meer dan eens. Het exacte antwoord is de som volgens inclusie en exclusie, %1. Hieronder telt elk succes één keer, voor het punt na het grootste gat.</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>Methode %1 breekt stap 1: ze neemt niet een van de punten als beginpunt, maar een vaste plek, de top van de cirkel (0), vanwaar ze met de klok mee tot 1 leest zonder die ooit te passeren. Zo ziet ze een beginpunt alleen als de halve cirkel ervan niet over de top gaat, elk met kans %2 in plaats van %3, en haar schatting komt uit op %4.</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>Deze proef: punt %1 begint een halve cirkel die de andere bevat, maar die halve cirkel gaat over de top, dus methode %2 ziet hem niet.</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>Successen naar hun beginpunt</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>Punt %1: %2, een aandeel van %3 (bijna %4)</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>Elk succes telt één keer, voor het punt dat de boog met de andere begint: de aantallen tellen op tot de successen, en elk aandeel ligt bij %1.</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>De successen van deze methode beginnen allemaal bij het kleinste punt, het eerste na de top: elk telt één keer, voor dat punt, dus de aantallen tellen op tot haar successen; elk aandeel ligt bij %1, niet bij %2.</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>De beginpunten van de proeven tot nu toe worden geteld: %1 van %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n proef</numerusform>
            <numerusform>%n proeven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>Samen: %n succes, de telling hierboven.</numerusform>
            <numerusform>Samen: %n successen, de telling hierboven.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>Met het geluid aan klinkt bij elke proef een toon: hoe groter de grootste afstand tussen buurpunten, hoe hoger.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>Met het geluid aan klinkt bij elke proef een toon: hoe groter de spreiding vanaf het kleinste punt, hoe hoger.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>Met het geluid aan klinkt bij elke proef een toon: hoe groter de grootste van de drie afstanden, hoe hoger.</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>Eén toon voor een succes, twee dalende tonen voor een mislukking. Boven 100 proeven per seconde klinkt in plaats daarvan af en toe een zachte toon: hoe groter de schatting, hoe hoger.</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>Dimensies</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2: de cirkel</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3: de bol</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>Op de bol werkt alleen methode 3, en alleen voor een halve bol (de boog blijft 1/2).</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>Sleep de bol, of druk op de pijltjestoetsen terwijl hij geselecteerd is, om hem te draaien.</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>De punten op de bol (sleep hem, of gebruik de pijltjestoetsen, om hem te draaien)</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>Succes: de gearceerde halve bol bevat alle punten; de rand ervan is de getekende grote cirkel.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>Mislukking: het middelpunt van de bol ligt binnen het viervlak van de vier punten (ribben getekend), dus elke halve bol laat een punt buiten.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>Mislukking: het middelpunt van de bol ligt binnen het convexe omhulsel van de punten (ribben getekend), dus elke halve bol laat een punt buiten.</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · op de bol · %3 · startwaarde %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>%n punt wordt willekeurig op een bol geplaatst. Hoe groot is de kans dat het binnen één halve bol ligt?</numerusform>
            <numerusform>%n punten worden willekeurig op een bol geplaatst. Hoe groot is de kans dat ze allemaal binnen één halve bol liggen?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>Successen: %1 van %2 proeven (kans: %3)</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>Successen: %1 van 100 proeven, P=%2</translation>
    </message>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Drie punten worden willekeurig op een cirkel geplaatst.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>Wat is de kans dat alle drie de punten binnen dezelfde</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>halve cirkel liggen?</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>Experimentele oplossingen:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>De strategie is om veel willekeurige verzamelingen punten te simuleren en het aantal successen te delen door het aantal proeven. De moeilijkheid is vast te leggen wat bij één proef als succes telt. Elk punt wordt gegenereerd als een willekeurig getal tussen 0 en 1: zijn positie als deel van een volledige omwenteling, met de klok mee gemeten vanaf boven.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>Simulatiestrategie nr. 1 (onjuist):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>Deze strategie vat de vraag op als: liggen drie willekeurige getallen tussen 0 en 1 allemaal onder 0,5, of allemaal erboven? Elk punt ligt in de linker- of in de rechterhelft, dus er zijn acht uitkomsten links/rechts, en maar twee daarvan (een kwart) tellen. Ze mist elke verzameling punten waarvan de halve cirkel over de grens heen loopt waar 1 weer overgaat in 0.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>Simulatiestrategie nr. 2 (onjuist):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>Sorteer de drie getallen en trek het kleinste af van de andere twee; zo wordt het eerste punt naar nul graden gedraaid. De punten worden geacht binnen één halve cirkel te liggen als de andere twee dan allebei onder 0,5 liggen (of allebei erboven). Dit heeft hetzelfde probleem als strategie nr. 1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>Simulatiestrategie nr. 3 (juist!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Sorteer de getallen, tel dan tijdelijk 1,0 op bij de kleinste waarde en voeg het resultaat achteraan toe als grootste waarde. Bekijk de afstand tussen elke waarde en de eerstvolgende grotere. Een afstand van 0,5 of meer betekent dat alle punten in de andere halve cirkel liggen: de halve cirkel die begrensd wordt door de middellijn door dat punt.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>Simulatiestrategie nr. 4 (juist! – zonder sorteren):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>Neem het eerste punt. Markeer het, samen met het punt een halve cirkel verderop, als begin en eind van zijn halve cirkel. Markeer elk ander punt als links of rechts, naargelang het wel of niet tussen begin en eind ligt. Liggen er punten aan beide kanten, dan is deze halve cirkel geen oplossing; anders wel. Ga door met de halve cirkels van de andere punten, totdat er een oplossing is of er geen over zijn.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>De knoppen hieronder passen deze strategieën toe. Elk experiment voert 1.000.000 proeven uit en meldt bij hoeveel daarvan alle punten in minstens één halve cirkel liggen, en de kans als decimaal getal. De “foute” strategieën zijn alleen voor drie punten geïmplementeerd. De juiste kunnen voor 2 tot en met 10 punten worden uitgevoerd; ze tonen hun eerste 100 proeven rechts, waar een klik op een resultaat de punten en halve cirkels ervan in een kleine afbeelding laat zien.</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>Analytische oplossing:</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>Neem N willekeurige punten en draai er één naar 0 graden door de waarde ervan van alle N waarden af te trekken. De halve cirkel van dat eerste punt is een oplossing als de andere N-1 punten allemaal aan dezelfde kant van de middellijn van 0 naar 180 graden vallen: de kant met de klok mee vanaf dat punt. Elk punt valt met kans 1/2 aan een bepaalde kant, dus alle punten samen met kans (1/2)^(N-1). Hetzelfde geldt voor de halve cirkel van elk van de N punten, en er kan steeds maar één ervan een oplossing zijn, dus de kans dat minstens één halve cirkel een oplossing is, is N/2^(N-1). Bijvoorbeeld: N&#xa0;=&#xa0;3 geeft P = 3/4 = 0,75, N&#xa0;=&#xa0;4 geeft P = 4/8 = 0,500 en N&#xa0;=&#xa0;5 geeft P = 5/16 = 0,3125.</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Methode 1 (fout)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Methode 2 (fout)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Methode 3 (goed)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Methode 4 (goed)</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>Proeven bekijken</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>Terug naar het venster</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>Boog (deel van de cirkel)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>“%1” is geen deel van de cirkel groter dan 0 en hoogstens 1: de boog blijft %2.</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>Methode 1 en 2 beoordelen alleen de halve cirkel.</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>Eerst je voorspelling (een decimaal getal of een breuk; mag leeg blijven)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>“%1” is geen kans tussen 0 en 1: er is geen voorspelling getekend.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>1 proef per seconde</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>%1 proeven per seconde</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>Zo snel mogelijk, tot</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>Aantal proeven op volle snelheid</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%1 %2: schatting %3</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>Proef %1: succes</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>Proef %1: mislukking</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>Succes: de gearceerde boog van %1 van de cirkel bevat alle punten.</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>Mislukking: elke afstand tussen buurpunten is kleiner dan %2 (de grootste: %1).</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>Methode 1 meet de drie afstanden op de schaal van 0 tot 1, nooit over de top heen: de grootste is %1, en die moet onder 0,5 blijven.</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>Methode 2 meet de spreiding vanaf het kleinste punt op de schaal van 0 tot 1, nooit over de top heen: %1, en die moet onder 0,5 blijven.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>Succes: methode 4 probeert om de beurt de middellijn door elk punt, en die door punt %1 laat alle andere punten aan één kant.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>Mislukking: methode 4 heeft de middellijn door elk van de %1 punten geprobeerd, en bij elke middellijn liggen er aan beide kanten andere punten.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>Succes: methode 4 probeert om de beurt vanaf elk punt een boog van %2, in beide richtingen, en die vanaf punt %1 bevat alle andere punten.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>Mislukking: methode 4 heeft vanaf elk van de %1 punten een boog van %2 geprobeerd, in beide richtingen, en geen enkele bevat alle andere punten.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succes</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>Methode 3 komt bij dezelfde punten tot dezelfde uitslag.</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>Methode 3 komt bij dezelfde punten tot een andere uitslag!</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>Volgende proef waarbij methode 3 het oneens is</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>Methode 3 komt bij alle %1 volgende proeven tot dezelfde uitslag.</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>Klik op “Afspelen” of “Stap” (de spatiebalk speelt af en pauzeert, de pijl naar rechts zet één stap).</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Antwoord tonen</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>Antwoord verbergen</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>Proeven tot nu toe (logaritmisch)</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Schatting</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>Het antwoord %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>±2 standaardfouten rond het antwoord</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>waar deze foute methode stabiliseert: %1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>Je voorspelling %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>De simulatie als CSV</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>De grafiek als SVG</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>De grafiek als PNG</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · boog %3 · %4 · startwaarde %5</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>%1=%2 in het adres is ongeldig: de standaardwaarde wordt gebruikt.</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>%n punt wordt willekeurig op een cirkel geplaatst. Hoe groot is de kans dat het binnen één halve cirkel ligt?</numerusform>
            <numerusform>%n punten worden willekeurig op een cirkel geplaatst. Hoe groot is de kans dat ze allemaal binnen één halve cirkel liggen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>%n punt wordt willekeurig op een cirkel geplaatst. Hoe groot is de kans dat het binnen één boog van %1 van de cirkel ligt?</numerusform>
            <numerusform>%n punten worden willekeurig op een cirkel geplaatst. Hoe groot is de kans dat ze allemaal binnen één boog van %1 van de cirkel liggen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>%n punt wordt willekeurig op een cirkel geplaatst. Hoe groot is de kans dat het binnen één boog ligt die zo lang is als de hele cirkel?</numerusform>
            <numerusform>%n punten worden willekeurig op een cirkel geplaatst. Hoe groot is de kans dat ze allemaal binnen één boog liggen die zo lang is als de hele cirkel?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>%n succes</numerusform>
            <numerusform>%n successen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>in %n proef</numerusform>
            <numerusform>in %n proeven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>%n punt</numerusform>
            <numerusform>%n punten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>%n proef</numerusform>
            <numerusform>%n proeven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>De gevraagde proef is gedaan (%n): verhoog het aantal proeven of klik op “Opnieuw”.</numerusform>
            <numerusform>Alle %n proeven zijn gedaan: verhoog het aantal proeven of klik op “Opnieuw”.</numerusform>
        </translation>
    </message>
</context>
</TS>
