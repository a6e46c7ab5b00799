<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>Spoilers&#xa0;: cliquez sur «&#xa0;juste&#xa0;» en bas, ou ici pour voir/cacher la solution analytique</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>Points par cercle </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>Les 100 premiers essais (clic&#xa0;: diagramme)</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>Dessiner cet essai</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>À propos de Hemiquest</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>Points par cercle</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>Les 100 premiers essais</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>Diagramme de l’essai</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>Solutions expérimentales</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>Solution analytique</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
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
        <translation>Hemiquest présente un problème de probabilités&#xa0;: la probabilité que N points pris au hasard sur un cercle se trouvent tous sur un même demi-cercle, estimée par quatre simulations et établie par le raisonnement.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>Licence&#xa0;: MIT.</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>La ligne de commande&#xa0;: lancez «&#xa0;%1&#xa0;» dans un terminal, ou lisez «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>Une édition de Hemiquest pour le navigateur se trouve dans ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>À propos de Hemiquest</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>le graphique n’a pas pu être dessiné à cette taille</translation>
    </message>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1, %2 essais par méthode, graine %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>La réponse</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>se stabilise à %1</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>Comment les estimations se stabilisent au fil des essais</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>Essais effectués (échelle logarithmique)</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>Probabilité estimée</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1&#xa0;: N = %2 seulement, hors graphique</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>où une mauvaise méthode se stabilise</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>%1 essais par estimation (méthode 1&#xa0;: %2), graine du tableau&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>%1 essais par estimation, graine du tableau&#xa0;: %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>±2 erreurs types&#xa0;: à l’intérieur des marqueurs</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>Barres&#xa0;: ±2 erreurs types</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>Barres&#xa0;: ±2 erreurs types&#xa0;; là où il n’y en a pas, à l’intérieur du marqueur</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>Les N points sur un même demi-cercle&#xa0;: estimations et réponse</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>Points par cercle N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>Probabilité (échelle logarithmique)</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>La réponse N/2^(N−1), pour N entier seulement</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>la réponse ± 2σ/√n&#xa0;: environ 95&#xa0;% des bonnes estimations tombent dans cette bande (intervalle de Wilson)</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>Un repère visuel d’une réponse à la suivante</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Méthode 1 (fausse)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Méthode 2 (fausse)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Méthode 3 (juste)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Méthode 4 (juste)</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>Comment les estimations se stabilisent pour un arc de %1 du cercle</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>Les N points sur un même arc de %1 du cercle&#xa0;: estimations et réponse</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>La réponse exacte, pour N entier seulement</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>Comment les estimations se stabilisent sur la sphère en dimension %1</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>Les N points sur un même hémisphère de la sphère en dimension %1 : estimations et réponse</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>Points par sphère N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;; les commandes sont run, table et converge (voir hemiquest --help)</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>la commande %1 doit venir en premier&#xa0;: hemiquest %1 [options]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»&#xa0;; options acceptées&#xa0;: %2</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>option inconnue %1&#xa0;; options acceptées&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>%1 est une option d’une commande, pas de la fenêtre&#xa0;; voir hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>%1 n’est pas une option de %2&#xa0;; options acceptées&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>%1 est une des options de Qt pour la fenêtre&#xa0;; %2 n’en ouvre aucune</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 demande une valeur&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>%1 doit être %2, et non «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est donnée plusieurs fois</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 est obligatoire&#xa0;: %2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>--samples va avec --format text ou json, pas avec csv</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>%1 règle le graphique et va avec --plot FILE</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points&#xa0;: la méthode %1 prend toujours %2 points, et non %3</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>--size et --dpi donnent un graphique PNG de plus de %1 pixels de côté</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>hemiquest COMMAND --help affiche les options d’une commande. Ctrl+C arrête une exécution (code 130)&#xa0;; une ligne de commande erronée donne le code 2.</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 ou 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>la méthode à exécuter (les quatre boutons de la fenêtre)</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>une liste de 1, 2, 3 et 4 séparés par des virgules, par exemple 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>les méthodes, dans cet ordre (par défaut 1,2,3,4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>un nombre entier de 1 à 10</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>points par cercle (par défaut 3&#xa0;; la méthode 1 n’en prend que 3)</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>un nombre de points ou une plage de 1 à 10, par exemple 3, 1-10 ou 2-4,8</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>les nombres de points du tableau (par défaut 1-10&#xa0;; la méthode 1 donne sa seule ligne à 3)</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>points par cercle (par défaut 3&#xa0;; la méthode 1 s’exécute avec 3)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>un nombre entier de 1 à 10^12, par exemple 1000000, 1e6 ou 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>essais par exécution (par défaut ceux de la fenêtre&#xa0;: 1000000, 100000 pour la méthode 1)</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>un nombre entier de 100 à 10^12, par exemple 10000000, 1e7 ou 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>essais par méthode (par défaut 10000000)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>un nombre entier de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>rend les exécutions reproductibles (par défaut&#xa0;: une graine tirée de l’horloge)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>un nombre entier de 1 à 1024</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>fils d’exécution à utiliser (par défaut tous ceux du matériel)</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>d’abord les lignes d’essais que la fenêtre afficherait</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv ou json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (par défaut), csv ou json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>un fichier où le graphique peut être écrit, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>dessine aussi le graphique dans FILE, en SVG, PNG ou PDF selon son extension&#xa0;; - est la sortie standard</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>un nombre entier de 24 à 1200</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>pixels par pouce d’un graphique PNG (par défaut 192)</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>l’axe des probabilités du graphique en échelle logarithmique</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>affiche cette aide</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>affiche la version du programme</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>la fenêtre</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>N points tombent au hasard sur un cercle&#xa0;: quelle est la probabilité qu’ils se trouvent tous sur un même demi-cercle&#xa0;? Sans commande, hemiquest ouvre sa fenêtre&#xa0;: quatre méthodes de Monte-Carlo lancées par des boutons, deux fausses et deux justes, et la réponse exacte N/2^(N-1). Avec --seed, les exécutions de la fenêtre sont reproductibles&#xa0;: les mêmes clics donnent les mêmes essais et les mêmes messages. La fenêtre accepte aussi les options propres à Qt, comme -style fusion, -reverse, -platform xcb ou -session ID.</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>une des méthodes de la fenêtre, avec autant d’essais que demandé, sur tous les cœurs</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Exécute une des quatre méthodes de la fenêtre sans la fenêtre, sur tous les cœurs. Son texte est le message de résultat de la fenêtre&#xa0;; --samples affiche d’abord les lignes que la fenêtre afficherait. Les mêmes arguments avec la même valeur de --seed donnent la même sortie, quel que soit --threads.</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>exécute les méthodes pour chaque nombre de points, à côté de la réponse N/2^(N-1)</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Exécute chaque méthode pour chaque nombre de points (la méthode 1 une fois, à 3) et donne pour chacune son estimation, son erreur type, la valeur vers laquelle tend la méthode et la réponse N/2^(N-1). Chaque ligne a sa propre graine, avec laquelle run la reproduit. Les mêmes arguments avec la même valeur de --seed donnent la même sortie, quel que soit --threads.</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>suit l’estimation courante de chaque méthode au fil de ses essais</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest&#xa0;: mémoire insuffisante</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest&#xa0;: estimations et réponse</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest&#xa0;: la sortie n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>graine %1, à reproduire avec --seed %1</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>c’est un lien symbolique dans un dossier partagé qui appartient à un autre utilisateur&#xa0;; donnez plutôt le fichier vers lequel il pointe</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>c’est une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>son dossier n’accepte pas de nouveaux fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>c’est une FIFO qu’aucun programme ne lit&#xa0;; lancez d’abord son lecteur</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>c’est un socket</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>il n’est pas accessible en écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>c’est un disque (un périphérique bloc)</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>son dossier n’existe pas</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>ce n’est ni un fichier, ni un périphérique, ni une FIFO</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>c’est la sortie standard&#xa0;; --plot - y écrit le graphique seul</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>c’est la sortie d’erreur standard</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>son dossier ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>il a d’autres noms (liens physiques) et se trouve dans un dossier partagé</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>un autre fichier a pris son nom pendant l’exécution&#xa0;; ce fichier est laissé tel quel</translation>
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
        <translation>[options de Qt]</translation>
    </message>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest&#xa0;: aucun affichage n’a pu être ouvert&#xa0;; la fenêtre en a besoin (run, table et converge non)</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest&#xa0;: Qt n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest&#xa0;: le graphique ne peut pas être dessiné&#xa0;: la plateforme offscreen de Qt n’a pas démarré</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1&#xa0;: --plot prend un fichier se terminant par .svg, .png ou .pdf, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1&#xa0;: --plot ne peut pas écrire «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1&#xa0;: le graphique n’a pas pu être écrit dans «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest&#xa0;: comment les estimations se stabilisent</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Exécute chaque méthode une fois jusqu’à T essais et donne son estimation courante à des points de contrôle régulièrement espacés sur une échelle logarithmique, dix par décade à partir de 100 essais (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) et à T lui-même, dans les colonnes de table&#xa0;; le graphique trace ±2 erreurs types autour de la réponse. Chaque méthode tourne avec la graine de la ligne de table pour cette méthode et ce nombre de points, de sorte que run avec la graine de la dernière ligne reproduit cette ligne. Les mêmes arguments avec la même valeur de --seed donnent la même sortie, quel que soit --threads.</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>une largeur et une hauteur en pouces de 1 à 50, par exemple 13.33x7.5, ou l’un de 16:9, 4:3, a4, a4-portrait, letter et letter-portrait</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>la taille du graphique en pouces, par exemple 13.33x7.5, ou 16:9, 4:3, a4, a4-portrait, letter ou letter-portrait (par défaut la sienne)</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 milliard d’essais/s</numerusform>
            <numerusform>%1 milliards d’essais/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 million d’essais/s</numerusform>
            <numerusform>%1 millions d’essais/s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 essais/s</translation>
    </message>
    <message>
        <source>  %1  %2 left</source>
        <extracomment>The progress line after its percentage: %1 the rate (&quot;812.3 million trials/s&quot;), %2 the time left (&quot;7 s&quot;).</extracomment>
        <translation>  %1  reste %2</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;; vouliez-vous dire %2&#xa0;? (voir hemiquest --help)</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>option inconnue %1&#xa0;; vouliez-vous dire %2&#xa0;? Options acceptées&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1&#xa0;: l’intervalle %2 est inversé&#xa0;; écrivez %3</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>c’est un dossier qui n’existe pas</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>un dossier de son chemin est un lien symbolique dans un dossier partagé qui appartient à un autre utilisateur&#xa0;; donnez plutôt le dossier vers lequel il pointe</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>il a changé pendant son ouverture</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>il a été supprimé pendant l’exécution</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>il a été remplacé par un autre fichier pendant l’exécution&#xa0;; ce fichier est laissé tel quel</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1&#xa0;: la méthode %2 ne vaut que pour le demi-cercle, et non pour --arc %3&#xa0;; prenez la méthode 3 ou 4</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>une fraction du cercle supérieure à 0 et au plus égale à 1, comme 1/3, 0.25 ou 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>l’arc sur lequel les points doivent se trouver, en fraction du cercle (par défaut 1/2, le demi-cercle&#xa0;; tout autre n’accepte que les méthodes 3 et 4)</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>Arc&#xa0;: %1 du cercle</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>c’est une FIFO d’un autre utilisateur dans un dossier partagé&#xa0;; donnez un autre nom</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>c’est un fichier d’un autre utilisateur dans un dossier partagé&#xa0;; donnez un autre nom</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>son dossier a été déplacé ou supprimé pendant l’exécution</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2 : la méthode %3 ne vaut que pour le cercle ; en dimension %2, prenez la méthode 3</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2 : --arc ne concerne que le cercle ; en dimension %2, la question porte sur un hémisphère, sans --arc</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2 : les lignes d’essais sont celles du cercle ; omettez --samples</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>un nombre entier de 2 à 6</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>les points sur la sphère en dimension D, tous sur un même hémisphère (par défaut 2, le cercle ; de 3 à 6 n’accepte que la méthode 3)</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>La sphère en dimension %1 : tous les points sur un même hémisphère</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>Empty circle</source>
        <translation>Cercle vide</translation>
    </message>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>1 point à %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>%1 points à %2</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1&#xa0;; aucun diamètre</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1&#xa0;; un diamètre passant par ce point</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1&#xa0;; un diamètre passant par chacun</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1&#xa0;; un diamètre passant par le premier</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1&#xa0;; un diamètre passant par chacun des %2 premiers</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>Dépassement de capacité en virgule flottante.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1&#xa0;: guide de l’enseignant</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>Une énigme pour une séance d’une dizaine de minutes&#xa0;: N points tombent au hasard sur un cercle&#xa0;; quelle est la probabilité qu’ils se trouvent tous dans un même demi-cercle&#xa0;? La page y répond de trois façons à la fois&#xa0;: par la simulation, par des essais isolés dessinés sur un cercle et par la réponse exacte %1.</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>Objectifs d’apprentissage</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>Estimer une probabilité en comptant les succès de nombreux essais aléatoires, et s’attendre à ce qu’une seconde exécution donne une estimation un peu différente.</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>Voir qu’une simulation répond à la question que pose son test&#xa0;: deux des méthodes donnent un nombre plausible pour une mauvaise question.</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Suivre le raisonnement qui mène à la réponse exacte %1 et la comparer aux estimations pour 3, 4 et 5 points.</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>Une activité de dix minutes</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>Montrez la page au vidéoprojecteur, ou donnez à chaque élève la même adresse avec %1 (ci-dessous), pour que tous voient les mêmes essais.</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>Lisez l’énigme en haut à gauche à voix haute avec 3 points, et faites deviner avant que quiconque appuie sur quoi que ce soit. Laissez les spoilers fermés. (1 minute)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>Appuyez sur «&#xa0;%1&#xa0;»&#xa0;: environ 0,750. Demandez si un second appui donne le même nombre (non&#xa0;: il varie de quelques centaines sur un million d’essais, la dispersion de toute estimation par des essais aléatoires), et ce que donnent 4 et 5 points. (2 minutes)</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>Cliquez sur une ligne «&#xa0;%1&#xa0;» puis sur une ligne «&#xa0;%2&#xa0;» de la liste&#xa0;: le diagramme montre les points et les diamètres qui les traversent. Demandez quelle moitié du cercle contient tous les points, et pourquoi un échec n’en a aucune. (2 minutes)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>Appuyez sur «&#xa0;%1&#xa0;»&#xa0;: la même estimation par un autre test, ses lignes dans l’ordre du tirage, et après elles un décompte des 100 premières. (1 minute)</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>Passez aux fausses&#xa0;: «&#xa0;%1&#xa0;» donne environ 0,500 et ignore le nombre de points&#xa0;; «&#xa0;%2&#xa0;» donne %3, 0,500 à 3 points là où les bonnes méthodes donnent 0,750. Faites chercher à la classe, parmi les lignes de «&#xa0;%4&#xa0;», un ensemble qui chevauche midi. (3 minutes)</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Ouvrez les spoilers&#xa0;: %1, et le raisonnement qui y mène. (1 minute)</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>S’il reste du temps, ouvrez «&#xa0;%1&#xa0;»&#xa0;: les points de chaque essai tombent sur un grand cercle avec la raison du verdict, assez grand pour le fond de la salle. Les élèves saisissent d’abord une estimation&#xa0;; «&#xa0;%2&#xa0;» reprend au début et cache la réponse.</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>Pourquoi les méthodes 1 et 2 échouent</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>Toutes deux lisent un point comme un nombre de 0 à 1, la fraction de tour dans le sens horaire depuis le haut, et cherchent tous les points dans un demi-tour le long de cette ligne. Elles oublient que le cercle continue au-delà de midi, où 0,99 et 0,01 sont voisins&#xa0;: un ensemble qui chevauche le haut, comme 0,9&#xa0;; 0,1 et 0,3, se trouve dans un demi-cercle, mais elles le comptent comme un échec.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>«&#xa0;%1&#xa0;» prend toujours trois points et tend vers 0,500, non vers 0,750. «&#xa0;%2&#xa0;» tend vers %3, la probabilité que les points se trouvent dans un demi-tour qui ne passe pas par le haut, au lieu de %4.</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>Leurs nombres semblent plausibles, et c’est la leçon&#xa0;: vérifier ce que compte une simulation avant de se fier à ce qu’elle estime. Dans «&#xa0;%1&#xa0;», «&#xa0;%2&#xa0;» avance jusqu’au prochain ensemble qu’une fausse méthode rejette et que la méthode 3 accepte.</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>Options de l’adresse</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>Ajoutez-les à l’adresse de %1, la première après un&#xa0;?, les autres après un &amp;, #watch à la fin&#xa0;: %2. Une valeur que la page ne peut pas utiliser est signalée par un avis, et la valeur par défaut est prise.</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>Le nombre de points de départ du champ, de %1 à %2 (%3 sans l’option).</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>La langue, parmi %1&#xa0;; sans l’option, la première des langues du navigateur que la page connaît, sinon l’anglais. Ce guide la suit aussi.</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>Ouvre «&#xa0;%1&#xa0;»&#xa0;: les essais un par un sur un grand cercle, pour le vidéoprojecteur.</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>La méthode par laquelle commence «&#xa0;%1&#xa0;», de 1 à %2.</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>Une page compacte pour le cadre d’une page de cours, qui garde la mention de l’auteur. Dans Moodle, Google Classroom ou toute page web, placez-la dans un cadre&#xa0;:</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>Sur l’espace web de l’établissement</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>Décompressez %1 dans un dossier quelconque de l’espace web de l’établissement&#xa0;: l’espace de fichiers d’une plateforme d’apprentissage, un dossier web partagé ou tout serveur web. Ni programme serveur, ni base de données, ni en-têtes particuliers ne sont nécessaires&#xa0;; la page est un ensemble de fichiers statiques.</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>Donnez à la classe l’adresse de %1 dans ce dossier, avec les options ci-dessus. Ce guide est %2, à côté.</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>Ouverte depuis une clé USB ou un disque (%1), la page fonctionne de même&#xa0;; une fois chargée, elle n’a besoin d’aucun réseau.</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>Ouvrir la page</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>L’arc sur lequel porte «&#xa0;%1&#xa0;», en part du cercle, comme 1/3 ou 2/3 (1/2 sans l’option)&#xa0;; les méthodes 3 et 4 acceptent tout arc.</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>Un nombre entier&#xa0;: chaque ordinateur qui ouvre la même adresse montre, appui après appui, les mêmes essais et les mêmes messages. Sans l’option, la page en choisit une, que son lien donne.</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>Si la classe demande pourquoi, «&#xa0;%1&#xa0;» expose le raisonnement à côté du cercle, étape par étape sur l’essai affiché, et compte pour chaque point les essais où il commence le demi-cercle. Avec «&#xa0;%2&#xa0;», les points sont sur une sphère et la question porte sur un hémisphère&#xa0;: la réponse est %3, soit 7/8 pour 4 points. «&#xa0;%4&#xa0;» (désactivé au départ) joue une note à chaque essai&#xa0;; avec elle et les verdicts lus à voix haute, un élève aveugle peut suivre une exécution.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>«&#xa0;%1&#xa0;» commence sur la sphère («&#xa0;%2&#xa0;»)&#xa0;: un hémisphère au lieu d’un demi-cercle, méthode 3 seulement.</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>des points au hasard sur un cercle&#xa0;: tiennent-ils tous dans un demi-cercle&#xa0;?</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>%1 enseigne une énigme de probabilités&#xa0;: %2 points tombent au hasard sur un cercle&#xa0;; quelle est la probabilité qu’ils tiennent tous dans un même demi-cercle&#xa0;? La réponse exacte est %3.</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>La suite de cette page est en anglais.</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>points=%1 dans l’adresse n’est pas un nombre de points de %2 à %3&#xa0;; le champ commence à %4.</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>lang=%1 dans l’adresse n’est pas l’une des langues de la page (%2)&#xa0;; la page prend la langue du navigateur.</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>La simulation n’a pas pu fonctionner dans ce navigateur&#xa0;; les boutons des méthodes ne font donc rien. Rechargez la page.</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>seed=%1 dans l’adresse n’est pas un nombre entier de 0 à %2&#xa0;; la page choisit une graine.</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>Lien vers ceci</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>L’adresse de ce qui est affiché, à partager</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>La démonstration, pas à pas</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>Le raisonnement, sur cet essai</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. Quel point commence le demi-cercle qui contient les autres</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. Quel point commence l’arc de %1 qui contient les autres</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>Prendre N points aléatoires et en faire tourner un jusqu’à 0 degré en soustrayant sa valeur de chacune des N valeurs. Le demi-cercle de ce premier point est une solution lorsque les N-1 autres points tombent tous du même côté du diamètre qui va de 0 à 180 degrés : le côté situé dans le sens des aiguilles d’une montre à partir de ce point.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>Cet essai : le point %1. Tous les autres points se trouvent dans le demi-cercle qui part du point %1 dans le sens des aiguilles d’une montre.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>Cet essai : le point %1. Tous les autres points se trouvent dans l’arc de %2 qui part du point %1 dans le sens des aiguilles d’une montre.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>Cet essai : aucun. Aucun point n’a tous les autres dans le demi-cercle qui part de lui dans le sens des aiguilles d’une montre.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>Cet essai : aucun. Aucun point n’a tous les autres dans l’arc de %1 qui part de lui dans le sens des aiguilles d’une montre.</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. Pourquoi chacun des N débuts a la probabilité 1/2^(N-1)</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. Pourquoi chacun des N débuts a la probabilité a^(N-1)</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>Chaque point tombe d’un côté donné avec la probabilité 1/2, donc tous le font avec la probabilité (1/2)^(N-1).</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>Ici N = %1 : %2 pour chaque point.</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>Chacun des autres points tombe dans l’arc de %1 qui part du début dans le sens des aiguilles d’une montre avec la probabilité %1, indépendamment des autres, donc tous le font avec la probabilité %2. Ici N = %3 : %4 pour chaque point.</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. Pourquoi les événements s’additionnent</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>Il en va de même pour le demi-cercle de chacun des N points, et un seul d’entre eux peut être une solution à la fois ; la probabilité d’avoir un ou plusieurs demi-cercles solutions est donc N/2^(N-1).</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>Ici : %1.</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>Un arc plus court que la moitié du cercle ne laisse pas de place à un second début : les événements s’excluent mutuellement et s’additionnent, %1.</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>Un arc plus long que la moitié du cercle peut commencer en deux points d’un même essai : les événements se chevauchent, et N·a^(N-1) compte ces essais plusieurs fois. La réponse exacte est la somme donnée par le principe d’inclusion-exclusion, %1. Ci-dessous, chaque succès compte une fois, pour le point qui suit le plus grand écart.</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>La méthode %1 enfreint l’étape 1 : elle ne prend pas l’un des points comme début, mais un endroit fixe, le haut du cercle (0), à partir duquel elle lit dans le sens des aiguilles d’une montre jusqu’à 1 sans jamais le franchir. Elle ne voit donc un début que si son demi-cercle ne passe pas par le haut, chacun avec la probabilité %2 au lieu de %3, et son estimation se stabilise à %4.</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>Cet essai : le point %1 commence un demi-cercle qui contient les autres, mais ce demi-cercle passe par le haut, donc la méthode %2 ne le voit pas.</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>Les succès selon leur début</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>Point %1 : %2, soit une part de %3 (proche de %4)</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>Chaque succès compte une fois, pour le point qui commence l’arc contenant les autres : les nombres ont pour somme les succès, et chaque part est proche de %1.</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>Les succès de cette méthode commencent tous au plus petit point, le premier après le haut : chacun compte une fois, pour ce point, donc les nombres ont pour somme ses succès ; chaque part est proche de %1, et non de %2.</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>Décompte des débuts des essais déjà faits : %1 sur %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n essai</numerusform>
            <numerusform>%n essais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>Au total : %n succès, le compte ci-dessus.</numerusform>
            <numerusform>Au total : %n succès, le compte ci-dessus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>Avec le son, chaque essai fait entendre une note : plus son plus grand écart entre voisins est grand, plus elle est aiguë.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>Avec le son, chaque essai fait entendre une note : plus son étendue depuis le plus petit point est grande, plus elle est aiguë.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>Avec le son, chaque essai fait entendre une note : plus la plus grande de ses trois distances est grande, plus elle est aiguë.</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>Une seule note pour un succès, deux notes descendantes pour un échec. Au-delà de 100 essais par seconde, à la place, une note douce de temps à autre, d’autant plus aiguë que l’estimation est grande.</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2&#xa0;: le cercle</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3&#xa0;: la sphère</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>Sur la sphère, seule la méthode 3 s’applique, et seulement pour un hémisphère (l’arc reste 1/2).</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>Faites glisser la sphère, ou appuyez sur les flèches du clavier quand elle a le focus, pour la tourner.</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>Les points sur la sphère (faites-la glisser, ou utilisez les flèches, pour la tourner)</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>Succès&#xa0;: l’hémisphère ombré contient tous les points&#xa0;; son bord est le grand cercle tracé.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>Échec&#xa0;: le centre de la sphère est à l’intérieur du tétraèdre des quatre points (ses arêtes sont tracées), donc tout hémisphère laisse un point dehors.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>Échec&#xa0;: le centre de la sphère est à l’intérieur de l’enveloppe convexe des points (ses arêtes sont tracées), donc tout hémisphère laisse un point dehors.</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · sur la sphère · %3 · graine %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>%n point est placé au hasard sur une sphère. Quelle est la probabilité qu’il soit dans un hémisphère&#xa0;?</numerusform>
            <numerusform>%n points sont placés au hasard sur une sphère. Quelle est la probabilité qu’ils soient tous dans un même hémisphère&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Trois points sont placés au hasard sur un cercle.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>Quelle est la probabilité que les trois points se trouvent tous sur</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>un même demi-cercle&#xa0;?</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>Solutions expérimentales&#xa0;:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>La stratégie consiste à simuler de nombreux ensembles de points aléatoires et à diviser le nombre de résultats favorables par le nombre d’expériences. La difficulté est de définir ce qui compte comme un succès pour un essai. Chaque point est tiré sous la forme d’un nombre aléatoire entre 0 et 1&#xa0;: sa position en fraction de tour complet, mesurée dans le sens des aiguilles d’une montre à partir du haut.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>Stratégie de simulation n°&#xa0;1 (erronée)&#xa0;:</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>Cette stratégie ramène la question à ceci&#xa0;: trois nombres aléatoires entre 0 et 1 sont-ils tous inférieurs à 0,5, ou tous supérieurs&#xa0;? Chaque point se trouve dans la moitié gauche ou dans la moitié droite&#xa0;: il y a donc huit issues gauche/droite, et seules deux d’entre elles (un quart) comptent. Elle passe à côté de tous les ensembles de points dont le demi-cercle enjambe la limite où 1 rejoint 0.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>Stratégie de simulation n°&#xa0;2 (erronée)&#xa0;:</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>Trier les trois nombres et soustraire le plus petit des deux autres, ce qui fait tourner le premier point jusqu’à 0 degré. On considère que les points sont sur un même demi-cercle si les deux autres sont alors tous deux inférieurs à 0,5 (ou tous deux supérieurs). Cette stratégie a le même défaut que la stratégie n°&#xa0;1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>Stratégie de simulation n°&#xa0;3 (succès&#xa0;!)&#xa0;:</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Trier les nombres, puis ajouter provisoirement 1,0 à la plus petite valeur et placer le résultat en dernier, comme la plus grande. Examiner l’écart entre chaque valeur et sa voisine immédiatement supérieure. Un écart de 0,5 ou plus signifie que tous les points se trouvent sur l’autre demi-cercle&#xa0;: celui que délimite le diamètre passant par ce point.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>Stratégie de simulation n°&#xa0;4 (succès&#xa0;! – sans tri)&#xa0;:</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>Prendre le premier point. Le marquer, ainsi que le point situé un demi-tour plus loin, comme début et fin de son demi-cercle. Marquer chacun des autres points comme gauche ou droite, selon qu’il se trouve ou non entre le début et la fin. Si les deux côtés sont représentés, ce demi-cercle n’est pas une solution&#xa0;; sinon, c’en est une. Continuer avec les demi-cercles des autres points jusqu’à ce que l’un d’eux soit une solution ou qu’il n’en reste plus aucun.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>Les boutons ci-dessous appliquent ces stratégies. Chaque expérience effectue un million d’essais et indique combien d’entre eux ont tous leurs points sur au moins un demi-cercle, ainsi que la probabilité sous forme décimale. Les stratégies «&#xa0;erronées&#xa0;» n’ont été programmées que pour trois points. Les stratégies justes peuvent être lancées pour 2 à 10 points&#xa0;; elles affichent leurs 100 premiers essais à droite, où un clic sur un résultat montre ses points et ses demi-cercles dans une petite image.</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>Solution analytique&#xa0;:</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Méth. 1 (fausse)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Méth. 2 (fausse)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Méth. 3 (juste)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Méth. 4 (juste)</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>Prendre N points aléatoires et en faire tourner un jusqu’à 0 degré en soustrayant sa valeur de chacune des N valeurs. Le demi-cercle de ce premier point est une solution lorsque les N-1 autres points tombent tous du même côté du diamètre qui va de 0 à 180 degrés&#xa0;: le côté situé dans le sens des aiguilles d’une montre à partir de ce point. Chaque point tombe d’un côté donné avec la probabilité 1/2, donc tous le font avec la probabilité (1/2)^(N-1). Il en va de même pour le demi-cercle de chacun des N points, et un seul d’entre eux peut être une solution à la fois&#xa0;; la probabilité d’avoir un ou plusieurs demi-cercles solutions est donc N/2^(N-1). Par exemple, N&#xa0;=&#xa0;3 donne P = 3/4 = 0,75, N&#xa0;=&#xa0;4 donne P = 4/8 = 0,500 et N&#xa0;=&#xa0;5 donne P = 5/16 = 0,3125.</translation>
    </message>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>Réussites&#xa0;: %1 sur %2 essais (probabilité&#xa0;: %3)</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>Réussites&#xa0;: %1 sur 100 essais, P=%2</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>Regarder les essais</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>Retour à la fenêtre</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>Arc (part du cercle)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>« %1 » n’est pas une part du cercle supérieure à 0 et au plus égale à 1 : l’arc reste %2.</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>Les méthodes 1 et 2 ne jugent que le demi-cercle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>« %1 » n’est pas une probabilité entre 0 et 1 : aucune estimation tracée.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>1 essai par seconde</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>%1 essais par seconde</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>Au plus vite, jusqu’à</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>Essais à pleine vitesse</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>Essai %1 : succès</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>Essai %1 : échec</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>Succès : l’arc ombré de %1 du cercle contient tous les points.</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>Échec : chaque écart entre voisins est plus court que %2 (le plus grand : %1).</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>La méthode 1 mesure les trois distances le long de 0 à 1, jamais par le haut : la plus grande vaut %1 et doit rester sous 0,5.</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>La méthode 2 mesure l’étendue depuis le plus petit point le long de 0 à 1, jamais par le haut : %1, et elle doit rester sous 0,5.</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>Appuyez sur « Lancer » ou « Pas à pas » (Espace lance et met en pause, la flèche droite avance d’un pas).</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Montrer la réponse</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>Cacher la réponse</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>Essais jusqu’ici (échelle log.)</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimation</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>La réponse %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>±2 erreurs types autour de la réponse</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>là où se stabilise cette mauvaise méthode : %1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>Votre estimation %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>L’essai en CSV</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>Le graphique en SVG</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>Le graphique en PNG</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>La valeur %1=%2 de l’adresse n’est pas valide : la valeur par défaut est utilisée.</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>D’abord votre estimation (un décimal ou une fraction ; peut rester vide)</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%1 %2 : estimation %3</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>Succès : la méthode 4 essaie tour à tour le diamètre passant par chaque point, et celui qui passe par le point %1 laisse tous les autres points d’un même côté.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>Échec : la méthode 4 a essayé le diamètre passant par chacun des %1 points, et chacun a d’autres points des deux côtés.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>Succès : la méthode 4 essaie tour à tour un arc de %2 à partir de chaque point, dans les deux sens, et celui qui part du point %1 contient tous les autres points.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>Échec : la méthode 4 a essayé un arc de %2 à partir de chacun des %1 points, dans les deux sens, et aucun ne contient tous les autres points.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>La méthode 3 juge de même pour les mêmes points.</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>La méthode 3 juge autrement pour les mêmes points !</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>Essai suivant où la méthode 3 juge autrement</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>La méthode 3 juge de même sur chacun des %1 essais suivants.</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · arc %3 · %4 · graine %5</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>%n point est placé au hasard sur un cercle. Quelle est la probabilité qu’il soit dans un demi-cercle ?</numerusform>
            <numerusform>%n points sont placés au hasard sur un cercle. Quelle est la probabilité qu’ils soient tous dans un même demi-cercle ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>%n point est placé au hasard sur un cercle. Quelle est la probabilité qu’il soit dans un arc de %1 du cercle ?</numerusform>
            <numerusform>%n points sont placés au hasard sur un cercle. Quelle est la probabilité qu’ils soient tous dans un même arc de %1 du cercle ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>%n point est placé au hasard sur un cercle. Quelle est la probabilité qu’il soit dans un arc aussi long que le cercle entier ?</numerusform>
            <numerusform>%n points sont placés au hasard sur un cercle. Quelle est la probabilité qu’ils soient tous dans un même arc aussi long que le cercle entier ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>%n succès</numerusform>
            <numerusform>%n succès</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>en %n essai</numerusform>
            <numerusform>en %n essais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>%n essai</numerusform>
            <numerusform>%n essais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>L’essai demandé est fait (%n) : augmentez le nombre d’essais, ou appuyez sur Recommencer.</numerusform>
            <numerusform>Les %n essais sont faits : augmentez le nombre d’essais, ou appuyez sur Recommencer.</numerusform>
        </translation>
    </message>
</context>
</TS>
