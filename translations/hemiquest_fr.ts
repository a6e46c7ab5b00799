<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>%1&#xa0;; un diamètre qui le traverse</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1&#xa0;; des diamètres par tous</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1&#xa0;; un diamètre par le premier</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1&#xa0;; des diamètres par les %2 premiers</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>Dépassement de capacité en virgule flottante.</translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Trois points sont placés au hasard sur la circonférence d’un cercle.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>Quelle est la probabilité que les trois points se trouvent tous dans</translation>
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
        <translation>La stratégie consiste à simuler de nombreux ensembles de points aléatoires et à diviser le nombre de résultats favorables par le nombre d’expériences. La difficulté est de définir ce qui compte comme un succès pour un échantillon. Chaque point est tiré sous la forme d’un nombre aléatoire entre 0 et 1&#xa0;: sa position en fraction de tour complet, mesurée dans le sens des aiguilles d’une montre à partir du haut.</translation>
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
        <translation>Trier les trois nombres et soustraire le plus petit aux deux autres, ce qui fait tourner le premier point jusqu’à zéro degré. On considère que les points sont dans un même demi-cercle si les deux autres sont alors tous deux inférieurs à 0,5 (ou tous deux supérieurs). Cette stratégie a le même défaut que la stratégie n°&#xa0;1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>Stratégie de simulation n°&#xa0;3 (succès&#xa0;!)&#xa0;:</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Trier les nombres, puis ajouter provisoirement 1,0 à la plus petite valeur et placer le résultat en dernier, comme la plus grande. Examiner l’écart entre chaque valeur et sa voisine immédiatement supérieure. Un écart de 0,5 ou plus signifie que tous les points se trouvent dans l’autre demi-cercle&#xa0;: celui que délimite la droite qui part de ce point et passe par le centre.</translation>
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
        <translation>Les boutons ci-dessous appliquent ces stratégies. Chaque expérience effectue un million d’essais et indique combien d’entre eux ont tous leurs points dans au moins un demi-cercle, ainsi que la probabilité sous forme décimale. Les stratégies «&#xa0;erronées&#xa0;» n’ont été programmées que pour trois points. Les stratégies réussies peuvent être lancées pour 2 à 10 points{NB}; elles affichent leurs 100 premiers essais à droite, où un clic sur un résultat montre ses points et ses demi-cercles dans une petite image.</translation>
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
        <translation>Prendre N points aléatoires et en faire tourner un jusqu’à 0 degré en soustrayant sa valeur de chacune des N valeurs. Le demi-cercle de ce premier point est une solution lorsque les N-1 autres points tombent tous du même côté de la droite qui va de 0 jusqu’à son autre extrémité, à 180 degrés&#xa0;: le côté situé dans le sens des aiguilles d’une montre à partir d’elle. Chaque point tombe d’un côté donné avec la probabilité 1/2, donc tous le font avec la probabilité (1/2)^(N-1). Il en va de même pour le demi-cercle de chacun des N points, et un seul d’entre eux peut être une solution à la fois&#xa0;; la probabilité d’avoir un ou plusieurs demi-cercles solutions est donc N/2^(N-1). Par exemple, N&#xa0;=&#xa0;3 donne P = 3/4 = 0,75, N&#xa0;=&#xa0;4 donne P = 4/8 = 0,500 et N&#xa0;=&#xa0;5 donne P = 5/16 = 0,3125.</translation>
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
</TS>
