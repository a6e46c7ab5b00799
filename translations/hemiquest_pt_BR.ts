<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>Spoiler: clique em “correto” abaixo ou aqui para ver/ocultar a solução analítica</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>Número de pontos </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>Os 100 primeiros ensaios (clique: diagrama)</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>Desenhar este ensaio</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Sobre o Hemiquest</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>Pontos por circunferência</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>Os 100 primeiros ensaios</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>Diagrama do ensaio</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>Soluções experimentais</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>Solução analítica</translation>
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
        <translation>O Hemiquest trata de um problema de probabilidade: a probabilidade de que N pontos escolhidos ao acaso em uma circunferência estejam todos em uma mesma semicircunferência, estimada por quatro simulações e obtida por raciocínio.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>Licença: MIT.</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Sobre o Hemiquest</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>A linha de comando: execute “%1” em um terminal ou leia “%2”.</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>Uma edição do Hemiquest para o navegador está nesta pasta:</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1, %2 ensaios por método, semente %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>A resposta</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>se estabiliza em %1</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>Como as estimativas se estabilizam à medida que os ensaios aumentam</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>Como as estimativas se estabilizam para um arco de %1 da circunferência</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>Ensaios até agora (escala logarítmica)</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>Probabilidade estimada</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>a resposta ± 2σ/√n: cerca de 95% das estimativas dos métodos corretos caem nesta faixa (intervalo de Wilson)</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1: só N = %2, fora deste gráfico</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>onde um método errado se estabiliza</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>%1 ensaios por estimativa (método 1: %2), semente da tabela %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>%1 ensaios por estimativa, semente da tabela %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>±2 erros-padrão: dentro dos marcadores</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>Barras: ±2 erros-padrão</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>Barras: ±2 erros-padrão; onde não há barra, dentro do marcador</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>Todos os N pontos em uma mesma semicircunferência: estimativas e resposta</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>Todos os N pontos em um mesmo arco de %1 da circunferência: estimativas e resposta</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>Pontos por circunferência N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>Probabilidade (escala logarítmica)</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidade</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>A resposta N/2^(N−1), só para N inteiro</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>A resposta exata, só para N inteiro</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>Uma linha de referência visual de uma resposta à seguinte</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Método 1 (errado)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Método 2 (errado)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Método 3 (correto)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Método 4 (correto)</translation>
    </message>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>não foi possível desenhar o gráfico neste tamanho</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>Como as estimativas se estabilizam na esfera em %1 dimensões</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>Todos os N pontos em um mesmo hemisfério da esfera em %1 dimensões: estimativas e resposta</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>Pontos por esfera N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: não foi possível abrir nenhuma tela; a janela precisa de uma (run, table e converge não)</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: não foi possível iniciar o Qt</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: não é possível desenhar o gráfico: a plataforma offscreen do Qt não foi iniciada</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: --plot aceita um arquivo terminado em .svg, .png ou .pdf, não “%2”</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: --plot não consegue gravar “%2”: %3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: não foi possível gravar o gráfico em “%2”: %3</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: memória insuficiente</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>comando desconhecido “%1”; você quis dizer %2? (veja hemiquest --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>comando desconhecido “%1”; os comandos são run, table e converge (veja hemiquest --help)</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>o comando %1 deve vir primeiro: hemiquest %1 [opções]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>argumento inesperado “%1”; opções aceitas: %2</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>opção desconhecida %1; você quis dizer %2? Opções aceitas: %3</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>opção desconhecida %1; opções aceitas: %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>%1 é uma opção de um comando, não da janela; veja hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>%1 não é uma opção de %2; opções aceitas: %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>%1 é uma das opções do Qt para a janela; %2 não abre nenhuma</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 precisa de um valor: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>%1 deve ser %2, não “%3”</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 foi indicada mais de uma vez</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 é obrigatória: %2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>--samples vai com --format text ou json, não com csv</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>%1 ajusta o gráfico e vai com --plot FILE</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points: o método %1 sempre usa %2 pontos, não %3</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>--size e --dpi resultam em um gráfico PNG com mais de %1 pixels de lado</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1: o método %2 só é definido para a semicircunferência, não para --arc %3; use o método 3 ou 4</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1: o intervalo %2 está invertido; escreva %3</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest: como as estimativas se estabilizam</translation>
    </message>
    <message>
        <source>[Qt&apos;s options]</source>
        <translation>[opções do Qt]</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>hemiquest COMMAND --help mostra as opções de um comando. Ctrl+C interrompe uma execução (código de saída 130); uma linha de comando errada resulta no código de saída 2.</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 ou 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>o método a executar (os quatro botões da janela)</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>uma lista de 1, 2, 3 e 4 separados por vírgulas, como 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>os métodos, nesta ordem (padrão 1,2,3,4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>um número inteiro de 1 a 10</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>pontos por circunferência (padrão 3; o método 1 só usa 3)</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>um número de pontos ou um intervalo de 1 a 10, como 3, 1-10 ou 2-4,8</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>os números de pontos da tabela (padrão 1-10; o método 1 dá sua única linha com 3)</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>pontos por circunferência (padrão 3; o método 1 é executado com 3)</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>uma fração da circunferência maior que 0 e no máximo 1, como 1/3, 0.25 ou 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>o arco em que os pontos devem estar, como fração da circunferência (padrão 1/2, a semicircunferência; qualquer outro só com os métodos 3 e 4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>um número inteiro de 1 a 10^12, como 1000000, 1e6 ou 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>ensaios por execução (padrão: os da janela, 1000000, e 100000 para o método 1)</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>um número inteiro de 100 a 10^12, como 10000000, 1e7 ou 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>ensaios por método (padrão 10000000)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>um número inteiro de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>torna as execuções reproduzíveis (padrão: uma semente tirada do relógio)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>um número inteiro de 1 a 1024</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>threads usadas na execução (padrão: todas as threads do hardware)</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>primeiro as linhas de ensaios que a janela listaria</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv ou json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (padrão), csv ou json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>um arquivo em que o gráfico possa ser gravado, ou - para a saída padrão</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>também desenha o gráfico em FILE, como SVG, PNG ou PDF conforme a extensão; - é a saída padrão</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>uma largura e uma altura em polegadas de 1 a 50, como 13.33x7.5, ou um de 16:9, 4:3, a4, a4-portrait, letter e letter-portrait</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>o tamanho do gráfico em polegadas, como 13.33x7.5, ou 16:9, 4:3, a4, a4-portrait, letter ou letter-portrait (padrão: o tamanho próprio do gráfico)</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>um número inteiro de 24 a 1200</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>pixels por polegada de um gráfico PNG (padrão 192)</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>o eixo de probabilidade do gráfico em escala logarítmica</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>mostra esta ajuda</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>mostra a versão do programa</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>a janela</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>N pontos caem ao acaso em uma circunferência: qual é a probabilidade de que todos estejam em uma mesma semicircunferência? Sem comando, o hemiquest abre sua janela: quatro métodos de Monte Carlo iniciados por botões, dois errados e dois corretos, e a resposta exata N/2^(N-1). Com --seed, as execuções da janela são reproduzíveis: os mesmos cliques mostram os mesmos ensaios e mensagens. A janela também aceita as opções próprias do Qt, como -style fusion, -reverse, -platform xcb ou -session ID.</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>um dos métodos da janela, com quantos ensaios forem pedidos, em todos os núcleos</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Executa um dos quatro métodos da janela sem a janela, em todos os núcleos. Seu texto é a mensagem de resultado da janela; --samples lista antes as linhas que a janela listaria. Os mesmos argumentos com o mesmo --seed dão a mesma saída, qualquer que seja --threads.</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>executa os métodos para cada número de pontos, ao lado da resposta N/2^(N-1)</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Executa cada método com cada número de pontos (o método 1 uma vez, com 3) e dá para cada um sua estimativa, o erro-padrão, o valor para o qual o método tende e a resposta N/2^(N-1). Cada linha tem sua própria semente, com a qual run a repete. Os mesmos argumentos com o mesmo --seed dão a mesma saída, qualquer que seja --threads.</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>acompanha a estimativa corrente de cada método à medida que seus ensaios aumentam</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Executa cada método uma vez até T ensaios e informa sua estimativa corrente em pontos de controle igualmente espaçados em escala logarítmica, dez por década a partir de 100 ensaios (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) e no próprio T, nas colunas de table; o gráfico desenha ±2 erros-padrão em torno da resposta. Cada método roda com a semente da linha de table para esse método e esse número de pontos, de modo que run com a semente da última linha repete essa linha. Os mesmos argumentos com o mesmo --seed dão a mesma saída, qualquer que seja --threads.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>é um ciclo de links simbólicos</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>sua pasta não aceita arquivos novos: %1</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>não é possível abrir sua pasta: %1</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>é uma pasta que não existe</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>sua pasta não existe</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>é um link simbólico em uma pasta compartilhada que pertence a outro usuário; indique, em seu lugar, o arquivo para o qual ele aponta</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>uma pasta do seu caminho é um link simbólico em uma pasta compartilhada que pertence a outro usuário; indique, em seu lugar, a pasta para a qual ele aponta</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>é um FIFO de outro usuário em uma pasta compartilhada; indique outro nome</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>é um arquivo de outro usuário em uma pasta compartilhada; indique outro nome</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>é um disco (um dispositivo de blocos)</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>é um socket</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>não é um arquivo, nem um dispositivo, nem um FIFO</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>é um FIFO que nenhum programa lê; inicie primeiro o seu leitor</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>não permite gravação: %1</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>mudou enquanto estava sendo aberto</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>é a saída padrão; --plot - grava ali só o gráfico</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>é a saída de erro padrão</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>tem outros nomes (links físicos) e está em uma pasta compartilhada</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>foi removido durante a execução</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>foi substituído por outro arquivo durante a execução; esse arquivo é mantido intacto</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>sua pasta foi movida ou removida durante a execução</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>outro arquivo tomou seu nome durante a execução; esse arquivo é mantido intacto</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 bilhão de ensaios/s</numerusform>
            <numerusform>%1 bilhões de ensaios/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 milhão de ensaios/s</numerusform>
            <numerusform>%1 milhões de ensaios/s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 ensaios/s</translation>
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
        <translation>  %1  termina em %2</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: não foi possível gravar a saída</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>semente %1, repita com --seed %1</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>Arco: %1 da circunferência</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest: estimativas e resposta</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2: o método %3 só é definido para a circunferência; em %2 dimensões use o método 3</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: --arc só trata da circunferência; em %2 dimensões a pergunta é um hemisfério, sem --arc</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: as linhas de ensaios são da circunferência; omita --samples</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>um número inteiro de 2 a 6</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>os pontos na esfera em D dimensões, todos em um mesmo hemisfério (padrão 2, a circunferência; de 3 a 6 só com o método 3)</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>A esfera em %1 dimensões: todos os pontos em um mesmo hemisfério</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>1 ponto na posição %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>%1 pontos nas posições %2</translation>
    </message>
    <message>
        <source>Empty circle</source>
        <translation>Circunferência vazia</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1; nenhum diâmetro</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1; um diâmetro passando por ele</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1; um diâmetro passando por cada um</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1; um diâmetro passando pelo primeiro</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1; um diâmetro passando por cada um dos %2 primeiros</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>Estouro de ponto flutuante.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1: guia para o professor</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>Um problema para uma aula de uns dez minutos: N pontos caem ao acaso em uma circunferência; qual é a probabilidade de que todos estejam em uma mesma semicircunferência? A página responde de três maneiras ao mesmo tempo: por simulação, por ensaios individuais desenhados em uma circunferência e pela resposta exata %1.</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>Objetivos de aprendizagem</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>Estimar uma probabilidade contando os sucessos de muitos ensaios aleatórios, e esperar que uma segunda execução dê uma estimativa um pouco diferente.</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>Perceber que uma simulação responde à pergunta que o seu teste faz: dois dos métodos dão um número plausível para a pergunta errada.</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Acompanhar o raciocínio que leva à resposta exata %1 e compará-la com as estimativas para 3, 4 e 5 pontos.</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>Uma atividade de dez minutos</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>Mostre a página no projetor, ou dê a cada aluno o mesmo endereço com %1 (abaixo), para que todos vejam os mesmos ensaios.</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>Leia em voz alta o problema do canto superior esquerdo com 3 pontos e peça palpites antes que alguém clique em qualquer coisa. Mantenha o spoiler fechado. (1 minuto)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>Clique em “%1”: cerca de 0,750. Pergunte se um segundo clique dá a mesma contagem (não: ela varia em algumas centenas em um milhão de ensaios, a dispersão de qualquer estimativa feita com ensaios aleatórios) e o que dão 4 e 5 pontos. (2 minutos)</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>Clique em uma linha “%1” e depois em uma linha “%2” da lista: o diagrama mostra os pontos e os diâmetros que passam por eles. Pergunte qual metade da circunferência contém todos os pontos e por que um fracasso não tem nenhuma. (2 minutos)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>Clique em “%1”: a mesma estimativa por outro teste, suas linhas na ordem sorteada e, depois delas, uma contagem das 100 primeiras. (1 minuto)</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>Agora os errados: “%1” dá cerca de 0,500 e ignora o número de pontos; “%2” dá %3, ou seja, 0,500 com 3 pontos, quando os métodos corretos dão 0,750. Peça à turma que encontre, entre as linhas de “%4”, um conjunto que atravesse a marca das 12 horas. (3 minutos)</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Abra o spoiler: %1, e o raciocínio que leva a ela. (1 minuto)</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>Se sobrar tempo, abra “%1”: os pontos de cada ensaio caem em uma circunferência grande, visível até das últimas fileiras, com o motivo do veredito. Os alunos digitam um palpite primeiro; “%2” recomeça e esconde a resposta.</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>Por que os métodos 1 e 2 falham</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>Ambos leem um ponto como um número de 0 a 1, a fração de volta no sentido horário a partir do topo, e procuram todos os pontos dentro de meia volta ao longo dessa escala. Eles se esquecem de que a circunferência continua depois das 12 horas, onde 0,99 e 0,01 são vizinhos: um conjunto que atravessa o topo, como 0,9; 0,1 e 0,3, está em uma semicircunferência, mas eles o contam como fracasso.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>“%1” sempre usa três pontos e tende a 0,500, não a 0,750. “%2” tende a %3, a probabilidade de que os pontos estejam dentro de meia volta que não passe pelo topo, em vez de %4.</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>Os números deles parecem plausíveis, e essa é a lição: verificar o que uma simulação conta antes de confiar no que ela estima. Em “%1”, “%2” avança até o próximo conjunto que um método errado rejeita e o método 3 não.</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>Opções no endereço</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>Acrescente-as ao endereço de %1, a primeira depois de um ?, as outras depois de um &amp;, #watch no final: %2. Um valor que a página não pode usar é indicado em um aviso, e usa-se o padrão.</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>Os pontos com que o campo começa, de %1 a %2 (%3 sem a opção).</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>Um número inteiro: todo computador que abre o mesmo endereço mostra, clique a clique, os mesmos ensaios e mensagens. Sem a opção, a página escolhe uma, e o seu link a informa.</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>O idioma, um de %1; sem a opção, o primeiro dos idiomas do navegador que a página tiver, senão o inglês. Este guia também o segue.</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>Abre “%1”: os ensaios um a um em uma circunferência grande, para o projetor.</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>O método com que “%1” começa, de 1 a %2.</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>O arco sobre o qual “%1” pergunta, como fração da circunferência, por exemplo 1/3 ou 2/3 (1/2 sem a opção); os métodos 3 e 4 aceitam qualquer arco.</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>Uma página compacta para o iframe de uma página de curso, que mantém a linha de créditos. No Moodle, no Google Classroom ou em qualquer página web, coloque-a em um iframe:</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>No espaço web da escola</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>Descompacte %1 em qualquer pasta do espaço web da escola: a área de arquivos de uma plataforma de aprendizagem, uma pasta web compartilhada ou qualquer servidor web. Não são necessários programas de servidor, banco de dados nem cabeçalhos especiais; a página é um conjunto de arquivos estáticos.</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>Dê à turma o endereço de %1 nessa pasta, com as opções acima. Este guia é o arquivo %2, ao lado.</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>Aberta a partir de um pendrive ou de um disco (%1), a página funciona do mesmo jeito; depois de carregada, não precisa de rede.</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>Abrir a página</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>Se a turma perguntar por quê, “%1” expõe o raciocínio ao lado da circunferência, passo a passo no ensaio mostrado, e conta, para cada ponto, os ensaios em que ele inicia a semicircunferência. Com “%2” os pontos ficam em uma esfera e a pergunta é sobre um hemisfério: a resposta é %3, ou seja, 7/8 para 4 pontos. “%4” (desligado no início) toca uma nota a cada ensaio; com ela e os veredictos lidos em voz alta, um aluno cego pode acompanhar uma execução.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>“%1” começa na esfera (“%2”): um hemisfério em vez de uma semicircunferência, só o método 3.</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>pontos escolhidos ao acaso em uma circunferência: estão todos em uma mesma semicircunferência?</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>%1 apresenta um problema de probabilidade: %2 pontos são escolhidos ao acaso em uma circunferência; qual é a probabilidade de que estejam todos em uma mesma semicircunferência? A resposta exata é %3.</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>O restante desta página está em inglês.</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>points=%1 no endereço não é um número de pontos de %2 a %3; o campo começa em %4.</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>seed=%1 no endereço não é um número inteiro de 0 a %2; a página escolhe uma semente.</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>lang=%1 no endereço não é um dos idiomas da página (%2); a página usa o idioma do navegador.</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>A simulação não pôde rodar neste navegador, então os botões dos métodos não fazem nada. Recarregue a página.</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>Link para esta tela</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>O endereço do que é mostrado, para compartilhar</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>A demonstração, passo a passo</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>O raciocínio, neste ensaio</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. Qual ponto inicia a semicircunferência que contém os outros</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. Qual ponto inicia o arco de %1 que contém os outros</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>Tomam-se N pontos aleatórios e gira-se um deles até 0°, subtraindo seu valor de todos os N valores. A semicircunferência desse primeiro ponto é uma solução quando os outros N-1 pontos caem todos do mesmo lado do diâmetro que vai de 0° a 180°: o lado que fica no sentido horário a partir dele.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>Este ensaio: o ponto %1. Todos os outros pontos estão na semicircunferência que parte do ponto %1 no sentido horário.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>Este ensaio: o ponto %1. Todos os outros pontos estão no arco de %2 que parte do ponto %1 no sentido horário.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>Este ensaio: nenhum. Nenhum ponto tem todos os outros na semicircunferência que parte dele no sentido horário.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>Este ensaio: nenhum. Nenhum ponto tem todos os outros no arco de %1 que parte dele no sentido horário.</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. Por que cada um dos N inícios tem probabilidade 1/2^(N-1)</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. Por que cada um dos N inícios tem probabilidade a^(N-1)</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>Cada ponto cai em um dado lado com probabilidade 1/2, então todos caem nele com probabilidade (1/2)^(N-1).</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>Aqui N = %1: %2 para cada ponto.</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>Cada um dos outros pontos cai no arco de %1 que parte do início no sentido horário com probabilidade %1, independentemente dos demais, então todos caem nele com probabilidade %2. Aqui N = %3: %4 para cada ponto.</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. Por que os eventos se somam</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>O mesmo vale para a semicircunferência de cada um dos N pontos, e, em cada ensaio, no máximo uma delas pode ser solução; então a probabilidade de haver uma ou mais semicircunferências-solução é N/2^(N-1).</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>Aqui: %1.</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>Um arco menor que meia circunferência não deixa lugar para um segundo início: os eventos se excluem mutuamente e se somam, %1.</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>Um arco maior que meia circunferência pode começar em dois pontos do mesmo ensaio: os eventos se sobrepõem, e N·a^(N-1) conta esses ensaios mais de uma vez. A resposta exata é a soma de inclusão-exclusão, %1. Abaixo, cada sucesso conta uma vez, para o ponto depois da maior lacuna.</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>O método %1 quebra o passo 1: não toma um dos pontos como início, mas um lugar fixo, o topo da circunferência (0), a partir do qual lê no sentido horário até 1 sem nunca atravessá-lo. Assim, só vê um início quando a semicircunferência dele não atravessa o topo, cada um com probabilidade %2 em vez de %3, e sua estimativa se estabiliza em %4.</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>Este ensaio: o ponto %1 inicia uma semicircunferência que contém os outros, mas essa semicircunferência atravessa o topo, então o método %2 não a vê.</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>Os sucessos pelo seu início</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>Ponto %1: %2, uma fração de %3 (perto de %4)</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>Cada sucesso conta uma vez, para o ponto que inicia o arco que contém os outros: as contagens somam os sucessos, e cada fração fica perto de %1.</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>Os sucessos deste método começam todos no menor ponto, o primeiro depois do topo: cada um conta uma vez, para esse ponto, então as contagens somam seus sucessos; cada fração fica perto de %1, não de %2.</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>Contando os inícios dos ensaios feitos até agora: %1 de %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>ensaios: %n</numerusform>
            <numerusform>ensaios: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>No total: %n sucesso, a contagem acima.</numerusform>
            <numerusform>No total: %n sucessos, a contagem acima.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>Som</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>Com o som ligado, cada ensaio toca uma nota: quanto maior a maior distância entre pontos vizinhos, mais aguda.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>Com o som ligado, cada ensaio toca uma nota: quanto maior a amplitude a partir do ponto de menor valor, mais aguda.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>Com o som ligado, cada ensaio toca uma nota: quanto maior a maior de suas três distâncias, mais aguda.</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>Uma nota para um sucesso, duas notas descendentes para um fracasso. Acima de 100 ensaios por segundo, em vez disso, uma nota suave de vez em quando, mais aguda quanto maior a estimativa.</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2: a circunferência</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3: a esfera</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>Na esfera só o método 3 funciona, e só para um hemisfério (o arco continua 1/2).</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>Arraste a esfera, ou use as setas do teclado sobre ela, para girá-la.</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>Os pontos na esfera (arraste-a, ou use as setas, para girá-la)</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>Sucesso: o hemisfério sombreado contém todos os pontos; sua borda é a circunferência máxima desenhada.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>Fracasso: o centro da esfera está dentro do tetraedro dos quatro pontos (arestas desenhadas), então todo hemisfério deixa algum ponto de fora.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>Fracasso: o centro da esfera está dentro da envoltória convexa dos pontos (arestas desenhadas), então todo hemisfério deixa algum ponto de fora.</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · na esfera · %3 · semente: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>%n ponto é escolhido ao acaso em uma esfera. Qual é a probabilidade de que ele esteja em um hemisfério?</numerusform>
            <numerusform>%n pontos são escolhidos ao acaso em uma esfera. Qual é a probabilidade de que todos estejam em um mesmo hemisfério?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>Sucessos: %1 em %2 ensaios (probabilidade: %3)</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>Sucessos: %1 em 100 ensaios, P=%2</translation>
    </message>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Três pontos são escolhidos ao acaso em uma circunferência.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>Qual é a probabilidade de que os três pontos estejam na mesma</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>semicircunferência?</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>Soluções experimentais:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>A estratégia é simular muitos conjuntos aleatórios de pontos e dividir o número de resultados favoráveis pelo número de experimentos. A dificuldade é definir o que conta como sucesso em um ensaio. Cada ponto é gerado como um número aleatório entre 0 e 1: sua posição como fração de uma volta completa, medida no sentido horário a partir do topo.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>Estratégia de simulação nº 1 (errada):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>Esta estratégia entende a pergunta assim: três números aleatórios entre 0 e 1 estão todos abaixo de 0,5, ou todos acima? Cada ponto está na metade esquerda ou na direita, então há oito resultados esquerda/direita, e só dois deles (um quarto) contam. Ela deixa escapar todos os conjuntos de pontos cuja semicircunferência passa pela fronteira onde o 1 volta a ser 0.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>Estratégia de simulação nº 2 (errada):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>Ordenam-se os três números e subtrai-se o menor dos outros dois, o que equivale a girar o primeiro ponto até 0°. Considera-se que os pontos estão em uma mesma semicircunferência se os outros dois ficam então ambos abaixo de 0,5 (ou ambos acima). Esta estratégia tem o mesmo defeito da estratégia nº 1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>Estratégia de simulação nº 3 (sucesso!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Ordenam-se os números; depois soma-se temporariamente 1,0 ao menor valor, e o resultado é acrescentado no final, como o maior. Verifica-se a distância entre cada valor e o seu vizinho imediatamente maior. Uma distância de 0,5 ou mais significa que todos os pontos estão na outra semicircunferência: a delimitada pelo diâmetro que passa por esse ponto.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>Estratégia de simulação nº 4 (sucesso! – sem ordenação):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>Toma-se o primeiro ponto. Ele e o ponto diametralmente oposto são marcados como início e fim da sua semicircunferência. Cada um dos outros pontos é marcado como “esquerdo” ou “direito”, conforme esteja ou não entre o início e o fim. Se aparecerem os dois lados, essa semicircunferência não é solução; caso contrário, é. Continua-se com as semicircunferências dos outros pontos até que uma seja solução ou não reste nenhuma.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>Os botões abaixo aplicam essas estratégias. Cada experimento faz 1.000.000 de ensaios e informa em quantos deles todos os pontos estão em pelo menos uma semicircunferência, junto com a probabilidade em forma decimal. As estratégias “erradas” foram implementadas só para três pontos. As corretas podem ser executadas com 2 a 10 pontos; elas listam seus 100 primeiros ensaios à direita, onde um clique em um resultado mostra seus pontos e semicircunferências em uma pequena imagem.</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>Solução analítica:</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>Tomam-se N pontos aleatórios e gira-se um deles até 0°, subtraindo seu valor de todos os N valores. A semicircunferência desse primeiro ponto é uma solução quando os outros N-1 pontos caem todos do mesmo lado do diâmetro que vai de 0° a 180°: o lado que fica no sentido horário a partir dele. Cada ponto cai em um dado lado com probabilidade 1/2, então todos caem nele com probabilidade (1/2)^(N-1). O mesmo vale para a semicircunferência de cada um dos N pontos, e, em cada ensaio, no máximo uma delas pode ser solução; então a probabilidade de haver uma ou mais semicircunferências-solução é N/2^(N-1). Por exemplo, N&#xa0;=&#xa0;3 dá P = 3/4 = 0,75, N&#xa0;=&#xa0;4 dá P = 4/8 = 0,500 e N&#xa0;=&#xa0;5 dá P = 5/16 = 0,3125.</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Mét. 1 (errado)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Mét. 2 (errado)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Mét. 3 (correto)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Mét. 4 (correto)</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>Ver os ensaios</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>Voltar à janela</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>Arco (fração da circunferência)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>“%1” não é uma fração da circunferência maior que 0 e no máximo 1: o arco continua %2.</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>Os métodos 1 e 2 só avaliam a semicircunferência.</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>Primeiro, seu palpite (um número decimal ou uma fração; opcional)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>“%1” não é uma probabilidade entre 0 e 1: nenhum palpite desenhado.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>1 ensaio por segundo</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>%1 ensaios por segundo</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>O mais rápido possível, até</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>Ensaios na velocidade máxima</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%1 · %2 · estimativa: %3</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>Ensaio %1: sucesso</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>Ensaio %1: fracasso</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>Sucesso: o arco sombreado de %1 da circunferência contém todos os pontos.</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>Fracasso: cada distância entre pontos vizinhos é menor que %2 (a maior: %1).</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>O método 1 mede as três distâncias ao longo da escala de 0 a 1, nunca passando pelo topo: a maior é %1, e ela precisa ficar abaixo de 0,5.</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>O método 2 mede a amplitude a partir do ponto de menor valor ao longo da escala de 0 a 1, nunca passando pelo topo: %1, e ela precisa ficar abaixo de 0,5.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>Sucesso: o método 4 testa, um por vez, o diâmetro que passa por cada ponto, e o que passa pelo ponto %1 deixa todos os outros pontos de um mesmo lado.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>Fracasso: o método 4 testou o diâmetro que passa por cada um dos %1 pontos, e todos têm outros pontos dos dois lados.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>Sucesso: o método 4 testa, um por vez, um arco de %2 a partir de cada ponto, nos dois sentidos, e o que parte do ponto %1 contém todos os outros pontos.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>Fracasso: o método 4 testou um arco de %2 a partir de cada um dos %1 pontos, nos dois sentidos, e nenhum contém todos os outros pontos.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fracasso</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>O método 3 chega ao mesmo veredito para os mesmos pontos.</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>O método 3 chega a outro veredito para os mesmos pontos!</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>Próximo ensaio em que o método 3 discorda</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>O método 3 concorda em todos os %1 ensaios seguintes.</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>Clique em “Reproduzir” ou “Passo” (a barra de espaço reproduz e pausa, a seta para a direita avança um passo).</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Mostrar a resposta</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>Ocultar a resposta</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>Ensaios até agora (escala log.)</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimativa</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>A resposta %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>±2 erros-padrão em torno da resposta</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>onde este método errado se estabiliza: %1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>Seu palpite %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>A execução em CSV</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>O gráfico em SVG</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>O gráfico em PNG</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · arco: %3 · %4 · semente: %5</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>O valor %1=%2 do endereço não é válido: usa-se o padrão.</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>%n ponto é escolhido ao acaso em uma circunferência. Qual é a probabilidade de que ele esteja em uma semicircunferência?</numerusform>
            <numerusform>%n pontos são escolhidos ao acaso em uma circunferência. Qual é a probabilidade de que todos estejam em uma mesma semicircunferência?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>%n ponto é escolhido ao acaso em uma circunferência. Qual é a probabilidade de que ele esteja em um arco de %1 da circunferência?</numerusform>
            <numerusform>%n pontos são escolhidos ao acaso em uma circunferência. Qual é a probabilidade de que todos estejam em um mesmo arco de %1 da circunferência?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>%n ponto é escolhido ao acaso em uma circunferência. Qual é a probabilidade de que ele esteja em um arco tão longo quanto a circunferência inteira?</numerusform>
            <numerusform>%n pontos são escolhidos ao acaso em uma circunferência. Qual é a probabilidade de que todos estejam em um mesmo arco tão longo quanto a circunferência inteira?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>Sucessos: %n</numerusform>
            <numerusform>Sucessos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>ensaios: %n</numerusform>
            <numerusform>ensaios: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>pontos: %n</numerusform>
            <numerusform>pontos: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>ensaios: %n</numerusform>
            <numerusform>ensaios: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>%n ensaio feito, como pedido: aumente o número de ensaios ou clique em “Reiniciar”.</numerusform>
            <numerusform>Todos os %n ensaios pedidos foram feitos: aumente o número de ensaios ou clique em “Reiniciar”.</numerusform>
        </translation>
    </message>
</context>
</TS>
