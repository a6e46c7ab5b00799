<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Drei Punkte werden zufällig auf den Umfang eines Kreises gesetzt.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>Wie groß ist die Wahrscheinlichkeit, dass alle drei Punkte im selben</translation>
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
        <translation>Die Strategie besteht darin, viele zufällige Punktmengen zu simulieren und die Zahl der erfolgreichen Ausgänge durch die Zahl der Experimente zu teilen. Die Schwierigkeit liegt darin, festzulegen, was bei einer Stichprobe als Erfolg zählt. Jeder Punkt wird als Zufallszahl zwischen 0 und 1 erzeugt: seine Lage als Bruchteil eines vollen Kreises, im Uhrzeigersinn von oben gemessen.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>Simulationsstrategie Nr. 1 (fehlerhaft):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>Diese Strategie versteht die Frage so: Liegen drei Zufallszahlen zwischen 0 und 1 alle unter 0,5 oder alle darüber? Jeder Punkt liegt in der linken oder in der rechten Hälfte, es gibt also acht Links-rechts-Ausgänge, und nur zwei davon (ein Viertel) zählen. Sie übersieht jede Punktmenge, deren Halbkreis über die Grenze hinwegreicht, an der 1 wieder in 0 übergeht.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>Simulationsstrategie Nr. 2 (fehlerhaft):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>Die drei Zahlen werden sortiert, und die kleinste wird von den beiden anderen abgezogen; das dreht den ersten Punkt auf null Grad. Die Punkte gelten als in einem Halbkreis liegend, wenn die beiden anderen danach beide unter 0,5 liegen (oder beide darüber). Das hat dasselbe Problem wie Strategie Nr. 1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>Simulationsstrategie Nr. 3 (Erfolg!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Die Zahlen werden sortiert; dann wird zum kleinsten Wert vorübergehend 1,0 addiert und das Ergebnis als größter Wert hinten angefügt. Geprüft wird die Lücke zwischen jedem Wert und seinem nächstgrößeren Nachbarn. Eine Lücke von 0,5 oder mehr bedeutet, dass alle Punkte im anderen Halbkreis liegen: in dem, den die Linie von diesem Punkt durch den Mittelpunkt abgrenzt.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>Simulationsstrategie Nr. 4 (Erfolg! – ohne Sortieren):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>Man beginnt mit dem ersten Punkt: Er und der Punkt, der einen halben Kreis weiter liegt, werden als Anfang und Ende seines Halbkreises markiert. Jeder andere Punkt wird als links oder rechts gekennzeichnet, je nachdem, ob er zwischen Anfang und Ende liegt. Kommen beide Seiten vor, ist dieser Halbkreis keine Lösung; andernfalls ist er eine. Dann geht es mit den Halbkreisen der anderen Punkte weiter, bis einer eine Lösung ist oder keiner mehr übrig ist.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>Die Schaltflächen unten wenden diese Strategien an. Jedes Experiment führt eine Million Versuche durch und meldet, in wie vielen davon alle Punkte in mindestens einem Halbkreis liegen, dazu die Wahrscheinlichkeit als Dezimalzahl. Die „fehlerhaften“ Strategien wurden nur für drei Punkte umgesetzt. Die erfolgreichen lassen sich für 2 bis 10 Punkte ausführen; sie listen ihre ersten 100 Versuche rechts auf, und ein Klick auf ein Ergebnis zeigt dessen Punkte und Halbkreise in einem kleinen Bild.</translation>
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
        <translation>Man nimmt N zufällige Punkte und dreht einen von ihnen auf 0 Grad, indem man seinen Wert von allen N Werten abzieht. Der Halbkreis dieses ersten Punkts ist eine Lösung, wenn die übrigen N-1 Punkte alle auf dieselbe Seite der Linie von 0 bis zu ihrem Ende bei 180 Grad fallen: auf die Seite, die von ihr aus im Uhrzeigersinn liegt. Jeder Punkt fällt mit der Wahrscheinlichkeit 1/2 auf eine bestimmte Seite, alle zusammen also mit der Wahrscheinlichkeit (1/2)^(N-1). Dasselbe gilt für den Halbkreis jedes der N Punkte, und es kann immer nur einer von ihnen eine Lösung sein; daher ist die Wahrscheinlichkeit für einen oder mehrere Lösungshalbkreise N/2^(N-1). Beispiele: N&#xa0;=&#xa0;3 ergibt P = 3/4 = 0,75, N&#xa0;=&#xa0;4 ergibt P = 4/8 = 0,500 und N&#xa0;=&#xa0;5 ergibt P = 5/16 = 0,3125.</translation>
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
</TS>
