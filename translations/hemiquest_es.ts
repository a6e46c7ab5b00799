<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>Spoilers: pulse «bueno» abajo, o pulse aquí para ver/ocultar la solución analítica</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>N.º de puntos </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>Los 100 primeros ensayos (clic: diagrama)</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>Dibujar este ensayo</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Acerca de Hemiquest</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>Puntos por circunferencia</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>Los 100 primeros ensayos</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>Diagrama del ensayo</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>Soluciones experimentales</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>Solución analítica</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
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
        <translation>Hemiquest trata un problema de probabilidad: la probabilidad de que N puntos tomados al azar en una circunferencia estén todos en una misma semicircunferencia, estimada con cuatro simulaciones y deducida razonando.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>Licencia: MIT.</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>La línea de comandos: ejecute «%1» en un terminal, o lea «%2».</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>Una edición de Hemiquest para el navegador está en esta carpeta:</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Acerca de Hemiquest</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>no se pudo dibujar el gráfico con este tamaño</translation>
    </message>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1, %2 ensayos por método, semilla %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>La respuesta</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>se estabiliza en %1</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>Cómo se estabilizan las estimaciones al aumentar el número de ensayos</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>Ensayos hasta ahora (escala logarítmica)</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>Probabilidad estimada</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1: solo N = %2, no está en este gráfico</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>donde se estabiliza un método incorrecto</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>%1 ensayos por estimación (método 1: %2), semilla de la tabla: %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>%1 ensayos por estimación, semilla de la tabla: %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>±2 errores estándar: dentro de los marcadores</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>Barras: ±2 errores estándar</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>Barras: ±2 errores estándar; donde no se dibuja ninguna, dentro del marcador</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>Los N puntos en una misma semicircunferencia: estimaciones y respuesta</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>Puntos por circunferencia N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>Probabilidad (escala logarítmica)</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>La respuesta N/2^(N−1), solo para N entero</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>la respuesta ± 2σ/√n: en esta banda cae cerca del 95&#xa0;% de las buenas estimaciones (intervalo de Wilson)</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>Una guía visual de una respuesta a la siguiente</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Método 1 (incorrecto)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Método 2 (incorrecto)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Método 3 (correcto)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Método 4 (correcto)</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>Cómo se estabilizan las estimaciones para un arco de %1 de la circunferencia</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>Los N puntos en un mismo arco de %1 de la circunferencia: estimaciones y respuesta</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>La respuesta exacta, solo para N entero</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>Cómo se estabilizan las estimaciones en la esfera de %1 dimensiones</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>Los N puntos en un mismo hemisferio de la esfera de %1 dimensiones: estimaciones y respuesta</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>Puntos por esfera N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>comando desconocido «%1»; los comandos son run, table y converge (consulte hemiquest --help)</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>el comando %1 debe ir primero: hemiquest %1 [opciones]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>argumento inesperado «%1»; admite %2</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>opción desconocida %1; admite %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>%1 es una opción de un comando, no de la ventana; consulte hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>%1 no es una opción de %2; admite %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>%1 es una de las opciones de Qt para la ventana; %2 no abre ninguna</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 necesita un valor: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>%1 debe ser %2, no «%3»</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 aparece más de una vez</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 es obligatoria: %2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>--samples va con --format text o json, no con csv</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>%1 da forma al gráfico y va con --plot FILE</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points: el método %1 siempre usa %2 puntos, no %3</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>--size y --dpi dan un gráfico PNG de más de %1 píxeles de lado</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>hemiquest COMMAND --help muestra las opciones de un comando. Ctrl+C detiene una ejecución (estado 130); una línea de comandos errónea da el estado 2.</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 o 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>el método que se ejecuta (los cuatro botones de la ventana)</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>una lista de 1, 2, 3 y 4 separados por comas, como 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>los métodos, en este orden (por defecto 1,2,3,4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>un número entero de 1 a 10</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>puntos por circunferencia (por defecto 3; el método 1 solo usa 3)</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>un número de puntos o un intervalo de 1 a 10, como 3, 1-10 o 2-4,8</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>los números de puntos de la tabla (por defecto 1-10; el método 1 da su única fila con 3)</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>puntos por circunferencia (por defecto 3; el método 1 se ejecuta con 3)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>un número entero de 1 a 10^12, como 1000000, 1e6 o 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>ensayos por ejecución (por defecto los de la ventana: 1000000, 100000 para el método 1)</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>un número entero de 100 a 10^12, como 10000000, 1e7 o 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>ensayos por método (por defecto 10000000)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>un número entero de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>hace reproducibles las ejecuciones (por defecto: una semilla tomada del reloj)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>un número entero de 1 a 1024</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>hilos en los que ejecutar (por defecto todos los del hardware)</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>primero las líneas de ensayos que mostraría la ventana</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv o json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (por defecto), csv o json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>un archivo en el que se pueda escribir el gráfico, o - para la salida estándar</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>dibuja además el gráfico en FILE, como SVG, PNG o PDF según su extensión; - es la salida estándar</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>un número entero de 24 a 1200</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>píxeles por pulgada de un gráfico PNG (por defecto 192)</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>el eje de probabilidad del gráfico en escala logarítmica</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>muestra esta ayuda</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>muestra la versión del programa</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>la ventana</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>N puntos caen al azar sobre una circunferencia: ¿qué probabilidad hay de que todos estén en una misma semicircunferencia? Sin comando, hemiquest abre su ventana: cuatro métodos de Montecarlo que se inician con botones, dos incorrectos y dos correctos, y la respuesta exacta N/2^(N-1). Con --seed, las ejecuciones de la ventana son reproducibles: las mismas pulsaciones muestran los mismos ensayos y mensajes. La ventana admite también las opciones propias de Qt, como -style fusion, -reverse, -platform xcb o -session ID.</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>uno de los métodos de la ventana, con tantos ensayos como se pidan, en todos los núcleos</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Ejecuta uno de los cuatro métodos de la ventana sin la ventana, en todos los núcleos. Su texto es el mensaje de resultado de la ventana; --samples muestra primero las líneas que mostraría la ventana. Los mismos argumentos con el mismo valor de --seed dan la misma salida, sea cual sea --threads.</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>ejecuta los métodos para cada número de puntos, junto a la respuesta N/2^(N-1)</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Ejecuta cada método con cada número de puntos (el método 1 una vez, con 3) y da para cada uno su estimación, su error estándar, el valor al que tiende el método y la respuesta N/2^(N-1). Cada fila tiene su propia semilla, con la que run la repite. Los mismos argumentos con el mismo valor de --seed dan la misma salida, sea cual sea --threads.</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>sigue la estimación en curso de cada método a medida que aumenta su número de ensayos</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: memoria insuficiente</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest: estimaciones y respuesta</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: no se pudo escribir la salida</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>semilla %1, se repite con --seed %1</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>es un enlace simbólico en una carpeta compartida que pertenece a otro usuario; indique en su lugar el archivo al que apunta</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>es un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>su carpeta no admite archivos nuevos: %1</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>es una FIFO que ningún programa lee; inicie primero su lector</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es un socket</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>es un disco (un dispositivo de bloques)</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>no es un archivo, ni un dispositivo, ni una FIFO</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>es la salida estándar; --plot - escribe allí el gráfico solo</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>es la salida de error estándar</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>no se puede abrir su carpeta: %1</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>tiene otros nombres (enlaces duros) y está en una carpeta compartida</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>otro archivo tomó su nombre durante la ejecución; ese archivo no se toca</translation>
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
        <translation>[opciones de Qt]</translation>
    </message>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: no se pudo abrir ninguna pantalla; la ventana necesita una (run, table y converge no)</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: Qt no pudo iniciarse</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: no se puede dibujar el gráfico: la plataforma offscreen de Qt no se inició</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: --plot admite un archivo terminado en .svg, .png o .pdf, no «%2»</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: --plot no puede escribir «%2»: %3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: no se pudo escribir el gráfico en «%2»: %3</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest: cómo se estabilizan las estimaciones</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Ejecuta cada método una vez hasta T ensayos e indica su estimación en curso en puntos de control espaciados uniformemente en escala logarítmica, diez por década a partir de 100 ensayos (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) y en el propio T, en las columnas de table; el gráfico dibuja ±2 errores estándar alrededor de la respuesta. Cada método se ejecuta con la semilla de la fila de table para ese método y ese número de puntos, de modo que run con la semilla de la última fila repite esa fila. Los mismos argumentos con el mismo valor de --seed dan la misma salida, sea cual sea --threads.</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>un ancho y un alto en pulgadas de 1 a 50, como 13.33x7.5, o uno de 16:9, 4:3, a4, a4-portrait, letter y letter-portrait</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>el tamaño del gráfico en pulgadas, como 13.33x7.5, o 16:9, 4:3, a4, a4-portrait, letter o letter-portrait (por defecto el suyo propio)</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 mil millones de ensayos/s</numerusform>
            <numerusform>%1 mil millones de ensayos/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 millón de ensayos/s</numerusform>
            <numerusform>%1 millones de ensayos/s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 ensayos/s</translation>
    </message>
    <message>
        <source>  %1  %2 left</source>
        <extracomment>The progress line after its percentage: %1 the rate (&quot;812.3 million trials/s&quot;), %2 the time left (&quot;7 s&quot;).</extracomment>
        <translation>  %1  quedan %2</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>comando desconocido «%1»; ¿quería decir %2? (consulte hemiquest --help)</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>opción desconocida %1; ¿quería decir %2? Admite %3</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1: el intervalo %2 está invertido; escriba %3</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>es una carpeta que no existe</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>una carpeta de su ruta es un enlace simbólico en una carpeta compartida que pertenece a otro usuario; indique en su lugar la carpeta a la que apunta</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>cambió mientras se abría</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>se eliminó durante la ejecución</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>otro archivo lo reemplazó durante la ejecución; ese archivo no se toca</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1: el método %2 solo vale para la semicircunferencia, no para --arc %3; use el método 3 o 4</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>una fracción de la circunferencia mayor que 0 y como mucho 1, como 1/3, 0.25 o 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>el arco en el que deben estar los puntos, como fracción de la circunferencia (por defecto 1/2, la semicircunferencia; cualquier otro solo con los métodos 3 y 4)</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>Arco: %1 de la circunferencia</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>es una FIFO de otro usuario en una carpeta compartida; indique otro nombre</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>es un archivo de otro usuario en una carpeta compartida; indique otro nombre</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>su carpeta se movió o se eliminó durante la ejecución</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2: el método %3 solo vale para la circunferencia; en %2 dimensiones use el método 3</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: --arc solo pregunta por la circunferencia; en %2 dimensiones la pregunta es un hemisferio, sin --arc</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: las líneas de ensayos son de la circunferencia; omita --samples</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>un número entero de 2 a 6</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>los puntos en la esfera de D dimensiones, todos en un mismo hemisferio (por defecto 2, la circunferencia; de 3 a 6 solo con el método 3)</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>La esfera de %1 dimensiones: todos los puntos en un mismo hemisferio</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>Empty circle</source>
        <translation>Circunferencia vacía</translation>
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
        <translation>%1; un diámetro que pasa por cada uno</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1; un diámetro que pasa por el primero</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1; un diámetro que pasa por cada uno de los %2 primeros</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>Desbordamiento de coma flotante.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1: guía para el profesorado</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>Un acertijo para una clase de unos diez minutos: N puntos caen al azar sobre una circunferencia; ¿qué probabilidad hay de que todos estén en una misma semicircunferencia? La página lo responde de tres maneras a la vez: por simulación, con ensayos sueltos dibujados en una circunferencia y con la respuesta exacta %1.</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>Objetivos de aprendizaje</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>Estimar una probabilidad contando los éxitos de muchos ensayos aleatorios, y esperar que una segunda ejecución dé una estimación algo distinta.</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>Ver que una simulación responde a la pregunta que plantea su prueba: dos de los métodos dan un número verosímil para la pregunta equivocada.</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Seguir el razonamiento de la respuesta exacta %1 y contrastarla con las estimaciones para 3, 4 y 5 puntos.</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>Una actividad de diez minutos</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>Muestre la página en el proyector, o dé a cada estudiante la misma dirección con %1 (abajo), para que todos vean los mismos ensayos.</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>Lea en voz alta el acertijo de arriba a la izquierda con 3 puntos, y pida estimaciones antes de que nadie pulse nada. Deje los spoilers cerrados. (1 minuto)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>Pulse «%1»: unos 0,750. Pregunte si una segunda pulsación da la misma cuenta (no: varía en algunos cientos en un millón de ensayos, la dispersión de toda estimación por ensayos aleatorios), y qué dan 4 y 5 puntos. (2 minutos)</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>Pulse una línea «%1» y luego una línea «%2» de la lista: el diagrama muestra los puntos y los diámetros que pasan por ellos. Pregunte qué mitad de la circunferencia contiene todos los puntos, y por qué un fallo no tiene ninguna. (2 minutos)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>Pulse «%1»: la misma estimación con otra prueba, sus líneas en el orden sorteado y, tras ellas, una cuenta de las 100 primeras. (1 minuto)</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>Ahora los incorrectos: «%1» da unos 0,500 y no atiende al número de puntos; «%2» da %3, 0,500 con 3 puntos donde los métodos correctos dan 0,750. Pida a la clase que busque, entre las líneas de «%4», un conjunto que cruce las 12 en punto. (3 minutos)</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Abra los spoilers: %1, y el razonamiento que lleva a ella. (1 minuto)</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>Si sobra tiempo, abra «%1»: los puntos de cada ensayo caen sobre una gran circunferencia con la razón de su veredicto, lo bastante grande para las últimas filas. Los estudiantes escriben antes una estimación; «%2» vuelve a empezar y oculta la respuesta.</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>Por qué fallan los métodos 1 y 2</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>Ambos leen un punto como un número de 0 a 1, la fracción de vuelta en el sentido de las agujas del reloj desde arriba, y buscan todos los puntos dentro de media vuelta a lo largo de esa línea. Olvidan que la circunferencia sigue más allá de las 12 en punto, donde 0,99 y 0,01 son vecinos: un conjunto que cruza la parte de arriba, como 0,9; 0,1 y 0,3, está en una semicircunferencia, pero lo cuentan como fallo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>«%1» toma siempre tres puntos y tiende a 0,500, no a 0,750. «%2» tiende a %3, la probabilidad de que los puntos estén en media vuelta que no cruce la parte de arriba, en lugar de %4.</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>Sus números parecen verosímiles, y esa es la lección: comprobar qué cuenta una simulación antes de fiarse de lo que estima. En «%1», «%2» avanza hasta el siguiente conjunto que un método incorrecto rechaza y el método 3 no.</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>Opciones de la dirección</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>Añádalas a la dirección de %1, la primera tras un ?, las demás tras un &amp;, #watch al final: %2. Un valor que la página no puede usar se nombra en un aviso, y se toma el valor por defecto.</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>Los puntos con los que empieza el campo, de %1 a %2 (%3 sin la opción).</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>El idioma, uno de %1; sin la opción, el primero de los idiomas del navegador que tenga la página, si no, el inglés. Esta guía también lo sigue.</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>Abre «%1»: los ensayos uno a uno en una gran circunferencia, para el proyector.</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>El método con el que empieza «%1», de 1 a %2.</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>Una página compacta para el marco de una página de curso, que conserva la línea de créditos. En Moodle, Google Classroom o cualquier página web, colóquela en un marco:</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>En el espacio web del centro</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>Descomprima %1 en cualquier carpeta del espacio web del centro: el área de archivos de una plataforma de aprendizaje, una carpeta web compartida o cualquier servidor web. No hacen falta programas de servidor, bases de datos ni cabeceras especiales; la página es un conjunto de archivos estáticos.</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>Dé a la clase la dirección de %1 en esa carpeta, con las opciones de arriba. Esta guía es %2, a su lado.</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>Abierta desde una memoria USB o un disco (%1), la página funciona igual; una vez cargada no necesita red.</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>Abrir la página</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>El arco por el que pregunta «%1», como parte de la circunferencia, por ejemplo 1/3 o 2/3 (1/2 sin la opción); los métodos 3 y 4 admiten cualquier arco.</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>Un número entero: cada ordenador que abre la misma dirección muestra, pulsación a pulsación, los mismos ensayos y mensajes. Sin la opción, la página elige una, y su enlace la da.</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>Si la clase pregunta por qué, «%1» expone el razonamiento junto a la circunferencia, paso a paso sobre el ensayo mostrado, y cuenta para cada punto los ensayos en que inicia la semicircunferencia. Con «%2» los puntos están en una esfera y la pregunta es por un hemisferio: la respuesta es %3, 7/8 para 4 puntos. «%4» (desactivado al principio) toca un tono en cada ensayo; con él y los veredictos leídos en voz alta, un estudiante ciego puede seguir una ejecución.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>«%1» empieza en la esfera («%2»): un hemisferio en lugar de una semicircunferencia, solo el método 3.</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>puntos al azar en un círculo: ¿están todos en un mismo semicírculo?</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>%1 enseña un acertijo de probabilidad: %2 puntos caen al azar en un círculo; ¿qué probabilidad hay de que todos estén en un mismo semicírculo? La respuesta exacta es %3.</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>El resto de esta página está en inglés.</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>points=%1 en la dirección no es un número de puntos de %2 a %3; el campo empieza en %4.</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>lang=%1 en la dirección no es uno de los idiomas de la página (%2); la página toma el idioma del navegador.</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>La simulación no pudo ejecutarse en este navegador, así que los botones de los métodos no hacen nada. Vuelva a cargar la página.</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>seed=%1 en la dirección no es un número entero de 0 a %2; la página elige una semilla.</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>Enlace a esto</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>La dirección de lo que se muestra, para compartir</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>La demostración, paso a paso</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>El razonamiento, en este ensayo</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. Qué punto inicia la semicircunferencia que contiene a los demás</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. Qué punto inicia el arco de %1 que contiene a los demás</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>Se toman N puntos aleatorios y se gira uno de ellos hasta 0 grados restando su valor a los N valores. La semicircunferencia de ese primer punto es una solución cuando los otros N-1 puntos caen todos del mismo lado del diámetro que va de 0 a 180 grados: el lado que queda en el sentido de las agujas del reloj a partir de ese punto.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>Este ensayo: el punto %1. Todos los demás puntos están en la semicircunferencia que parte del punto %1 en el sentido de las agujas del reloj.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>Este ensayo: el punto %1. Todos los demás puntos están en el arco de %2 que parte del punto %1 en el sentido de las agujas del reloj.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>Este ensayo: ninguno. Ningún punto tiene a todos los demás en la semicircunferencia que parte de él en el sentido de las agujas del reloj.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>Este ensayo: ninguno. Ningún punto tiene a todos los demás en el arco de %1 que parte de él en el sentido de las agujas del reloj.</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. Por qué cada uno de los N inicios tiene probabilidad 1/2^(N-1)</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. Por qué cada uno de los N inicios tiene probabilidad a^(N-1)</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>Cada punto cae de un lado dado con probabilidad 1/2, así que todos lo hacen con probabilidad (1/2)^(N-1).</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>Aquí N = %1: %2 para cada punto.</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>Cada uno de los demás puntos cae en el arco de %1 que parte del inicio en el sentido de las agujas del reloj con probabilidad %1, independientemente de los otros, así que todos lo hacen con probabilidad %2. Aquí N = %3: %4 para cada punto.</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. Por qué los sucesos se suman</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>Lo mismo vale para la semicircunferencia de cada uno de los N puntos, y solo una de ellas puede ser solución a la vez, así que la probabilidad de que haya una o más semicircunferencias solución es N/2^(N-1).</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>Aquí: %1.</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>Un arco más corto que media circunferencia no deja sitio para un segundo inicio: los sucesos se excluyen entre sí y se suman, %1.</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>Un arco más largo que media circunferencia puede empezar en dos puntos del mismo ensayo: los sucesos se solapan y N·a^(N-1) cuenta esos ensayos más de una vez. La respuesta exacta es la suma de inclusión-exclusión, %1. Abajo, cada éxito cuenta una vez, para el punto que sigue al mayor hueco.</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>El método %1 rompe el paso 1: no toma como inicio uno de los puntos, sino un lugar fijo, la parte superior de la circunferencia (0), desde donde lee en el sentido de las agujas del reloj hasta 1 sin cruzarla nunca. Así solo ve un inicio cuando su semicircunferencia no cruza la parte superior, cada uno con probabilidad %2 en lugar de %3, y su estimación se estabiliza en %4.</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>Este ensayo: el punto %1 inicia una semicircunferencia que contiene a los demás, pero esa semicircunferencia cruza la parte superior, así que el método %2 no la ve.</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>Los éxitos según su inicio</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>Punto %1: %2, una proporción de %3 (cerca de %4)</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>Cada éxito cuenta una vez, para el punto que inicia el arco que contiene a los demás: los recuentos suman los éxitos y cada proporción está cerca de %1.</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>Los éxitos de este método empiezan todos en el punto menor, el primero después de la parte superior: cada uno cuenta una vez, para ese punto, así que los recuentos suman sus éxitos; cada proporción está cerca de %1, no de %2.</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>Contando los inicios de los ensayos hechos hasta ahora: %1 de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n ensayo</numerusform>
            <numerusform>%n ensayos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>En total: %n éxito, el recuento de arriba.</numerusform>
            <numerusform>En total: %n éxitos, el recuento de arriba.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>Con el sonido activado, cada ensayo suena con un tono: cuanto mayor es su mayor hueco entre vecinos, más agudo.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>Con el sonido activado, cada ensayo suena con un tono: cuanto mayor es su amplitud desde el punto menor, más agudo.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>Con el sonido activado, cada ensayo suena con un tono: cuanto mayor es la mayor de sus tres distancias, más agudo.</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>Una nota para un éxito, dos notas descendentes para un fallo. A más de 100 ensayos por segundo, en su lugar, un tono suave de vez en cuando, más agudo cuanto mayor es la estimación.</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2: la circunferencia</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3: la esfera</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>En la esfera solo funciona el método 3, y solo para un hemisferio (el arco se queda en 1/2).</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>Arrastra la esfera, o pulsa las flechas sobre ella, para girarla.</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>Los puntos en la esfera (arrástrala, o usa las flechas, para girarla)</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>Éxito: el hemisferio sombreado contiene todos los puntos; su borde es el círculo máximo dibujado.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>Fallo: el centro de la esfera está dentro del tetraedro de los cuatro puntos (con sus aristas dibujadas), así que todo hemisferio deja fuera algún punto.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>Fallo: el centro de la esfera está dentro de la envolvente convexa de los puntos (con sus aristas dibujadas), así que todo hemisferio deja fuera algún punto.</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · en la esfera · %3 · semilla %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>Se coloca %n punto al azar en una esfera. ¿Qué probabilidad hay de que esté en un hemisferio?</numerusform>
            <numerusform>Se colocan %n puntos al azar en una esfera. ¿Qué probabilidad hay de que todos estén en un mismo hemisferio?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Se colocan tres puntos al azar sobre una circunferencia.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>¿Cuál es la probabilidad de que los tres puntos estén todos en la</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>misma semicircunferencia?</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>Soluciones experimentales:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>La estrategia consiste en simular muchos conjuntos aleatorios de puntos y dividir el número de resultados favorables entre el número de experimentos. La dificultad está en definir qué cuenta como éxito en un ensayo. Cada punto se genera como un número aleatorio entre 0 y 1: su posición como fracción de una vuelta completa, medida en el sentido de las agujas del reloj desde arriba.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>Estrategia de simulación n.º 1 (errónea):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>Esta estrategia entiende la pregunta así: ¿están tres números aleatorios entre 0 y 1 todos por debajo de 0,5, o todos por encima? Cada punto está en la mitad izquierda o en la derecha, así que hay ocho resultados izquierda/derecha, y solo dos de ellos (una cuarta parte) cuentan. Se le escapan todos los conjuntos de puntos cuya semicircunferencia cruza el límite donde el 1 vuelve a ser 0.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>Estrategia de simulación n.º 2 (errónea):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>Se ordenan los tres números y se resta el menor a los otros dos, lo que gira el primer punto hasta 0 grados. Se considera que los puntos están en una misma semicircunferencia si los otros dos quedan entonces ambos por debajo de 0,5 (o ambos por encima). Tiene el mismo defecto que la estrategia n.º 1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>Estrategia de simulación n.º 3 (¡éxito!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Se ordenan los números; después se suma temporalmente 1,0 al valor más bajo y se añade al final como el más alto. Se comprueba la separación entre cada valor y su vecino inmediatamente superior. Una separación de 0,5 o más significa que todos los puntos están en la otra semicircunferencia: la que delimita el diámetro que pasa por ese punto.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>Estrategia de simulación n.º 4 (¡éxito! – sin ordenar):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>Se toma el primer punto. Ese punto y el diametralmente opuesto se marcan como el inicio y el final de su semicircunferencia. Cada uno de los demás puntos se marca como izquierdo o derecho, según esté o no entre el inicio y el final. Si aparecen los dos lados, esa semicircunferencia no es solución; si no, sí lo es. Se sigue con las semicircunferencias de los demás puntos hasta que una sea solución o no quede ninguna.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>Los botones de abajo aplican estas estrategias. Cada experimento realiza un millón de ensayos e indica en cuántos de ellos todos los puntos están en al menos una semicircunferencia, junto con la probabilidad en forma decimal. Las estrategias «erróneas» solo se programaron para tres puntos. Las correctas pueden ejecutarse con entre 2 y 10 puntos; muestran sus primeros 100 ensayos a la derecha, donde al hacer clic en un resultado se ven sus puntos y semicircunferencias en una pequeña imagen.</translation>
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
        <translation>Se toman N puntos aleatorios y se gira uno de ellos hasta 0 grados restando su valor a los N valores. La semicircunferencia de ese primer punto es una solución cuando los otros N-1 puntos caen todos del mismo lado del diámetro que va de 0 a 180 grados: el lado que queda en el sentido de las agujas del reloj a partir de ese punto. Cada punto cae de un lado dado con probabilidad 1/2, así que todos lo hacen con probabilidad (1/2)^(N-1). Lo mismo vale para la semicircunferencia de cada uno de los N puntos, y solo una de ellas puede ser solución a la vez, así que la probabilidad de que haya una o más semicircunferencias solución es N/2^(N-1). Por ejemplo, N&#xa0;=&#xa0;3 da P = 3/4 = 0,75, N&#xa0;=&#xa0;4 da P = 4/8 = 0,500 y N&#xa0;=&#xa0;5 da P = 5/16 = 0,3125.</translation>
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
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>Ver los ensayos</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>Volver a la ventana</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>Arco (parte de la circunferencia)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>«%1» no es una parte de la circunferencia mayor que 0 y hasta 1: el arco sigue siendo %2.</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>Los métodos 1 y 2 solo juzgan la semicircunferencia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>«%1» no es una probabilidad entre 0 y 1: no se dibuja ninguna estimación.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>1 ensayo por segundo</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>%1 ensayos por segundo</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>A toda velocidad, hasta</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>Ensayos a toda velocidad</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>Ensayo %1: éxito</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>Ensayo %1: fallo</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>Éxito: el arco sombreado de %1 de la circunferencia contiene todos los puntos.</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>Fallo: cada hueco entre vecinos es más corto que %2 (el mayor: %1).</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>El método 1 mide las tres distancias a lo largo de 0 a 1, nunca por arriba: la mayor es %1 y debe quedar por debajo de 0,5.</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>El método 2 mide la amplitud desde el punto menor a lo largo de 0 a 1, nunca por arriba: %1, y debe quedar por debajo de 0,5.</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>Pulse «Reproducir» o «Paso» (la barra espaciadora reproduce y pausa, la flecha derecha avanza un paso).</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Mostrar la respuesta</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>Ocultar la respuesta</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>Ensayos hasta ahora (escala log.)</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimación</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>La respuesta %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>±2 errores típicos alrededor de la respuesta</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>donde se estabiliza este método erróneo: %1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>Su estimación %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>La serie en CSV</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>El gráfico en SVG</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>El gráfico en PNG</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>El valor %1=%2 de la dirección no es válido: se usa el predeterminado.</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>Primero su estimación (un decimal o una fracción; puede quedar vacía)</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%1 %2: estimación %3</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>Éxito: el método 4 prueba por turno el diámetro que pasa por cada punto, y el que pasa por el punto %1 deja todos los demás puntos a un mismo lado.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>Fallo: el método 4 probó el diámetro que pasa por cada uno de los %1 puntos, y cada uno tiene otros puntos a ambos lados.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>Éxito: el método 4 prueba por turno un arco de %2 desde cada punto, en ambos sentidos, y el que parte del punto %1 contiene todos los demás puntos.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>Fallo: el método 4 probó un arco de %2 desde cada uno de los %1 puntos, en ambos sentidos, y ninguno contiene todos los demás puntos.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>El método 3 juzga igual para los mismos puntos.</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>¡El método 3 juzga distinto para los mismos puntos!</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>Siguiente ensayo en que el método 3 juzga distinto</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>El método 3 juzga igual en todos los %1 ensayos siguientes.</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · arco %3 · %4 · semilla %5</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>Se coloca %n punto al azar en una circunferencia. ¿Qué probabilidad hay de que esté en una semicircunferencia?</numerusform>
            <numerusform>Se colocan %n puntos al azar en una circunferencia. ¿Qué probabilidad hay de que todos estén en una misma semicircunferencia?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>Se coloca %n punto al azar en una circunferencia. ¿Qué probabilidad hay de que esté en un arco de %1 de la circunferencia?</numerusform>
            <numerusform>Se colocan %n puntos al azar en una circunferencia. ¿Qué probabilidad hay de que todos estén en un mismo arco de %1 de la circunferencia?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>Se coloca %n punto al azar en una circunferencia. ¿Qué probabilidad hay de que esté en un arco tan largo como la circunferencia entera?</numerusform>
            <numerusform>Se colocan %n puntos al azar en una circunferencia. ¿Qué probabilidad hay de que todos estén en un mismo arco tan largo como la circunferencia entera?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>%n éxito</numerusform>
            <numerusform>%n éxitos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>en %n ensayo</numerusform>
            <numerusform>en %n ensayos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>%n ensayo</numerusform>
            <numerusform>%n ensayos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>El %n ensayo está hecho: aumente el número de ensayos o pulse Reiniciar.</numerusform>
            <numerusform>Los %n ensayos están hechos: aumente el número de ensayos o pulse Reiniciar.</numerusform>
        </translation>
    </message>
</context>
</TS>
