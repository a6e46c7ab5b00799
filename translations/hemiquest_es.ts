<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>hq::diagram</name>
    <message>
        <source>Empty circle</source>
        <translation>Círculo vacío</translation>
    </message>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>1 punto en %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>%1 puntos en %2</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1; ningún diámetro</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1; un diámetro que pasa por él</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1; diámetros por todos</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1; un diámetro por el primero</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1; diámetros por los %2 primeros</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>Desbordamiento de coma flotante.</translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Se colocan tres puntos al azar sobre la circunferencia de un círculo.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>¿Cuál es la probabilidad de que los tres puntos estén todos en el</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>mismo semicírculo?</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>Soluciones experimentales:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>La estrategia consiste en simular muchos conjuntos aleatorios de puntos y dividir el número de resultados favorables entre el número de experimentos. La dificultad está en definir qué cuenta como éxito en una muestra. Cada punto se genera como un número aleatorio entre 0 y 1: su posición como fracción de una vuelta completa, medida en el sentido de las agujas del reloj desde arriba.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>Estrategia de simulación n.º 1 (errónea):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>Esta estrategia entiende la pregunta así: ¿están tres números aleatorios entre 0 y 1 todos por debajo de 0,5, o todos por encima? Cada punto está en la mitad izquierda o en la derecha, así que hay ocho resultados izquierda/derecha, y solo dos de ellos (una cuarta parte) cuentan. Se le escapan todos los conjuntos de puntos cuyo semicírculo cruza el límite donde el 1 vuelve a ser 0.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>Estrategia de simulación n.º 2 (errónea):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>Se ordenan los tres números y se resta el menor a los otros dos, lo que gira el primer punto hasta cero grados. Se considera que los puntos están en un mismo semicírculo si los otros dos quedan entonces ambos por debajo de 0,5 (o ambos por encima). Tiene el mismo problema que la estrategia n.º 1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>Estrategia de simulación n.º 3 (¡éxito!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Se ordenan los números; después se suma temporalmente 1,0 al valor más bajo y se añade al final como el más alto. Se comprueba la separación entre cada valor y su vecino inmediatamente superior. Una separación de 0,5 o más significa que todos los puntos están en el otro semicírculo: el que delimita la recta que sale de ese punto y pasa por el centro.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>Estrategia de simulación n.º 4 (¡éxito! – sin ordenar):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>Se toma el primer punto. Ese punto y el que está media vuelta más allá se marcan como el inicio y el final de su semicírculo. Cada uno de los demás puntos se marca como izquierdo o derecho, según esté o no entre el inicio y el final. Si aparecen los dos lados, ese semicírculo no es solución; si no, sí lo es. Se sigue con los semicírculos de los demás puntos hasta que uno sea solución o no quede ninguno.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>Los botones de abajo aplican estas estrategias. Cada experimento realiza un millón de ensayos e indica en cuántos de ellos todos los puntos están en al menos un semicírculo, junto con la probabilidad en forma decimal. Las estrategias «erróneas» solo se programaron para tres puntos. Las correctas pueden ejecutarse con entre 2 y 10 puntos; muestran sus primeros 100 ensayos a la derecha, donde al hacer clic en un resultado se ven sus puntos y semicírculos en una pequeña imagen.</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>Solución analítica:</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Método 1 (malo)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Método 2 (malo)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Método 3 (bueno)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Método 4 (bueno)</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>Se toman N puntos aleatorios y se gira uno de ellos hasta 0 grados restando su valor a los N valores. El semicírculo de ese primer punto es una solución cuando los otros N-1 puntos caen todos del mismo lado de la recta que va de 0 hasta su otro extremo, a 180 grados: el lado que queda en el sentido de las agujas del reloj a partir de ella. Cada punto cae de un lado dado con probabilidad 1/2, así que todos lo hacen con probabilidad (1/2)^(N-1). Lo mismo vale para el semicírculo de cada uno de los N puntos, y solo uno de ellos puede ser solución a la vez, así que la probabilidad de que haya uno o más semicírculos solución es N/2^(N-1). Por ejemplo, N&#xa0;=&#xa0;3 da P = 3/4 = 0,75, N&#xa0;=&#xa0;4 da P = 4/8 = 0,500 y N&#xa0;=&#xa0;5 da P = 5/16 = 0,3125.</translation>
    </message>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>Éxitos: %1 de %2 ensayos (probabilidad: %3)</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>Éxitos: %1 de 100 ensayos, P=%2</translation>
    </message>
</context>
</TS>
