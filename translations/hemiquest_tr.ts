<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>Spoiler: aşağıda “iyi” düğmelerine basın ya da analitik çözüm için buraya tıklayın</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>Nokta sayısı </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>Denemelerin ilk 100’ü (satıra tıklayın: şekil)</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>Bu denemeyi çiz</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Hemiquest hakkında</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>Çemberdeki nokta sayısı</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>Denemelerin ilk 100’ü</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>Denemenin şekli</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>Deneysel çözümler</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>Analitik çözüm</translation>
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
        <translation>Hemiquest tek bir olasılık problemini öğretir: bir çember üzerindeki N rastgele noktanın hepsinin aynı yarım çember üzerinde bulunma olasılığı. Bu olasılık dört simülasyonla tahmin edilir ve akıl yürütmeyle kesin olarak bulunur.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>Lisans: MIT.</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>Hemiquest hakkında</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>Komut satırı: bir terminalde “%1” komutunu çalıştırın ya da “%2” ile kılavuzu okuyun.</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>Hemiquest’in tarayıcı sürümü bu klasördedir:</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1, yöntem başına %2 deneme, tohum %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Yanıt</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>%1 civarında dengelenir</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>Deneme sayısı arttıkça tahminler nasıl dengelenir</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>Çemberin %1 kadarı olan bir yay için tahminler nasıl dengelenir</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>Şimdiye kadarki denemeler (logaritmik ölçek)</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>Tahmini olasılık</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>yanıt ± 2σ/√n: iyi tahminlerin yaklaşık yüzde 95’i bu bantta kalır (Wilson skor aralığı)</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1: yalnızca N = %2, bu grafikte yok</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>kötü bir yöntemin bunun yerine dengelendiği değer</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>Tahmin başına %1 deneme (Yöntem 1: %2), tablo tohumu %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>Tahmin başına %1 deneme, tablo tohumu %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>±2 standart hata: işaretlerin içinde</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>Çubuklar: ±2 standart hata</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>Çubuklar: ±2 standart hata; çubuk çizilmeyen yerde işaretin içinde</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>N noktanın hepsi aynı yarım çemberde: tahminler ve yanıt</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>N noktanın hepsi çemberin %1 kadarı olan aynı yayda: tahminler ve yanıt</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>Çemberdeki nokta sayısı N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>Olasılık (logaritmik ölçek)</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Olasılık</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>Yanıt N/2^(N−1), yalnızca tam sayı N için</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>Kesin yanıt, yalnızca tam sayı N için</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>Bir yanıttan sonrakine uzanan yardımcı çizgi</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Yöntem 1 (kötü)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Yöntem 2 (kötü)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Yöntem 3 (iyi)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Yöntem 4 (iyi)</translation>
    </message>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>grafik bu boyutta çizilemedi</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>%1 boyutlu kürede tahminler nasıl dengelenir</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>N noktanın hepsi %1 boyutlu kürenin aynı yarım küresinde: tahminler ve yanıt</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>Küredeki nokta sayısı N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: hiçbir ekran açılamadı; pencerenin bir ekrana ihtiyacı var (run, table ve converge için gerekmez)</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: Qt başlatılamadı</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: grafik çizilemiyor: Qt’nin offscreen platformu başlamadı</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: --plot, uzantısı .svg, .png ya da .pdf olan bir dosya alır, “%2” değil</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: --plot “%2” dosyasına yazamıyor: %3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: grafik “%2” dosyasına yazılamadı: %3</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: bellek yetersiz</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>bilinmeyen komut “%1”; %2 komutunu mu demek istediniz? (bkz. hemiquest --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>bilinmeyen komut “%1”; komutlar şunlardır: run, table ve converge (bkz. hemiquest --help)</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>%1 komutu en başta gelmelidir: hemiquest %1 [seçenekler]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>beklenmeyen argüman “%1”; kabul edilenler: %2</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>bilinmeyen seçenek %1; %2 seçeneğini mi demek istediniz? Kabul edilenler: %3</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>bilinmeyen seçenek %1; kabul edilenler: %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>%1 pencerenin değil, bir komutun seçeneğidir; bkz. hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>%1, %2 komutunun bir seçeneği değil; kabul edilenler: %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>%1, Qt’nin pencere seçeneklerinden biridir; %2 pencere açmaz</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>%1 bir değer gerektirir: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 değer almaz</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>%1 için %2 gerekir, “%3” değil</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 birden fazla kez verilmiş</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>%1 gereklidir: %2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>--samples, --format text ya da json ile kullanılır, csv ile değil</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>%1 grafiği biçimlendirir ve --plot FILE ile birlikte kullanılır</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points: Yöntem %1 her zaman %2 nokta alır, %3 değil</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>--size ve --dpi, bir kenarı %1 pikselden büyük bir PNG grafiği oluşturuyor</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1: Yöntem %2 yalnızca yarım çember için tanımlıdır, --arc %3 için değil; Yöntem 3 ya da 4’ü kullanın</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1: %2 aralığı ters yazılmış; %3 yazın</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest: tahminler nasıl dengelenir</translation>
    </message>
    <message>
        <source>[Qt&apos;s options]</source>
        <translation>[Qt seçenekleri]</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Kullanım:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Komutlar:</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>hemiquest COMMAND --help bir komutun seçeneklerini gösterir. Ctrl+C bir çalıştırmayı durdurur (durum 130); hatalı bir komut satırı durum 2 verir.</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 ya da 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>çalıştırılacak yöntem (penceredeki dört düğme)</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>1, 2, 3 ve 4’ten oluşan, virgülle ayrılmış bir liste, örneğin 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>yöntemler, bu sırayla (varsayılan 1,2,3,4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>1 ile 10 arasında bir tam sayı</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>çemberdeki nokta sayısı (varsayılan 3; Yöntem 1 yalnızca 3 alır)</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>1 ile 10 arasında bir nokta sayısı ya da nokta sayısı aralığı, örneğin 3, 1-10 ya da 2-4,8</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>tablonun nokta sayıları (varsayılan 1-10; Yöntem 1 tek satırını 3 için verir)</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>çemberdeki nokta sayısı (varsayılan 3; Yöntem 1, 3 ile çalışır)</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>çemberin 0’dan büyük ve en çok 1 olan bir kesri, örneğin 1/3, 0.25 ya da 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>noktaların içinde bulunması gereken yay, çemberin kesri olarak (varsayılan 1/2, yani yarım çember; başka her değer yalnızca Yöntem 3 ve 4 ile)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>1 ile 10^12 arasında bir tam sayı, örneğin 1000000, 1e6 ya da 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>çalıştırma başına deneme sayısı (varsayılan pencereninki: 1000000, Yöntem 1 için 100000)</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>100 ile 10^12 arasında bir tam sayı, örneğin 10000000, 1e7 ya da 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>yöntem başına deneme sayısı (varsayılan 10000000)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>0 ile 18446744073709551615 arasında bir tam sayı</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>çalıştırmaları tekrarlanabilir kılar (varsayılan: saatten alınan bir tohum)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>1 ile 1024 arasında bir tam sayı</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>kullanılacak iş parçacığı sayısı (varsayılan: tüm donanım iş parçacıkları)</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>önce pencerenin listeleyeceği deneme satırları</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv ya da json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (varsayılan), csv ya da json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>grafiğin yazılabileceği bir dosya ya da standart çıktı için -</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>grafiği ayrıca FILE dosyasına, uzantısına göre SVG, PNG ya da PDF olarak çizer; - standart çıktıdır</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>1 ile 50 inç arasında bir genişlik ve yükseklik, örneğin 13.33x7.5, ya da şunlardan biri: 16:9, 4:3, a4, a4-portrait, letter, letter-portrait</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>grafiğin inç cinsinden boyutu, örneğin 13.33x7.5, ya da 16:9, 4:3, a4, a4-portrait, letter veya letter-portrait (varsayılan: grafiğin kendi boyutu)</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>24 ile 1200 arasında bir tam sayı</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>PNG grafiğinin inç başına piksel sayısı (varsayılan 192)</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>grafiğin olasılık eksenini logaritmik ölçekte çizer</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>bu yardımı gösterir</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>programın sürümünü gösterir</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>pencere</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>Bir çember üzerine rastgele N nokta düşüyor: hepsinin aynı yarım çember üzerinde bulunma olasılığı nedir? Komut verilmezse hemiquest penceresini açar: düğmelerle başlatılan, ikisi yanlış ikisi doğru dört Monte Carlo yöntemi ve kesin yanıt N/2^(N-1). --seed ile pencerenin çalıştırmaları tekrarlanabilir: aynı düğmelere basmak aynı denemeleri ve iletileri gösterir. Pencere, Qt’nin kendi seçeneklerini de kabul eder; örneğin -style fusion, -reverse, -platform xcb ya da -session ID.</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>pencerenin yöntemlerinden biri, istenen sayıda denemeyle, tüm çekirdeklerde</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Pencerenin dört yönteminden birini pencere olmadan, tüm çekirdeklerde çalıştırır. Metni, pencerenin sonuç iletisidir; --samples önce pencerenin listeleyeceği satırları listeler. Aynı --seed ile verilen aynı argümanlar, --threads ne olursa olsun aynı çıktıyı verir.</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>yöntemleri her nokta sayısı için, N/2^(N-1) yanıtının yanında çalıştırır</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Her yöntemi her nokta sayısında çalıştırır (Yöntem 1’i bir kez, 3 için) ve her biri için tahminini, standart hatasını, yöntemin yöneldiği değeri ve N/2^(N-1) yanıtını verir. Her satırın kendi tohumu vardır; run, satırı bu tohumla tekrarlar. Aynı --seed ile verilen aynı argümanlar, --threads ne olursa olsun aynı çıktıyı verir.</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>deneme sayısı arttıkça her yöntemin güncel tahminini izler</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>Her yöntemi bir kez T denemeye kadar çalıştırır ve güncel tahminini logaritmik ölçekte eşit aralıklı kontrol noktalarında, 100 denemeden başlayarak her on katta on noktada (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) ve T’nin kendisinde, table’ın sütunlarıyla bildirir; grafik yanıtın çevresinde ±2 standart hatayı çizer. Her yöntem, table’da o yönteme ve nokta sayısına ait satırın tohumuyla çalışır; böylece son satırın tohumuyla çalışan run o satırı tekrarlar. Aynı --seed ile verilen aynı argümanlar, --threads ne olursa olsun aynı çıktıyı verir.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>bu bir klasör</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>bu bir sembolik bağlantı döngüsü</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>klasörü yeni dosya kabul etmiyor: %1</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>klasörü açılamıyor: %1</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>bu, var olmayan bir klasör</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>klasörü yok</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>bu, başka bir kullanıcıya ait paylaşılan bir klasördeki sembolik bağlantı; bunun yerine gösterdiği dosyayı verin</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>yolundaki bir klasör, başka bir kullanıcıya ait paylaşılan bir klasördeki sembolik bağlantı; bunun yerine gösterdiği klasörü verin</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>bu, paylaşılan bir klasörde başka bir kullanıcının FIFO’su; başka bir ad verin</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>bu, paylaşılan bir klasörde başka bir kullanıcının dosyası; başka bir ad verin</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>bu bir disk (blok aygıtı)</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>bu bir soket</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>bu ne dosya ne aygıt ne de FIFO</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>bu, hiçbir programın okumadığı bir FIFO; önce okuyucusunu başlatın</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>yazılabilir değil: %1</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>açılırken değişti</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>bu standart çıktı; --plot - grafiği oraya tek başına yazar</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>bu standart hata çıktısı</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>başka adları var (sabit bağlantılar) ve paylaşılan bir klasörde bulunuyor</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>çalıştırma sırasında silindi</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>çalıştırma sırasında başka bir dosyayla değiştirildi; o dosyaya dokunulmadı</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>klasörü çalıştırma sırasında taşındı ya da silindi</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>çalıştırma sırasında başka bir dosya onun adını aldı; o dosyaya dokunulmadı</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 milyar deneme/sn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 milyon deneme/sn</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 deneme/sn</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>  %1  %2 left</source>
        <extracomment>The progress line after its percentage: %1 the rate (&quot;812.3 million trials/s&quot;), %2 the time left (&quot;7 s&quot;).</extracomment>
        <translation>  %1  %2 kaldı</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: çıktı yazılamadı</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>tohum %1, tekrarlamak için --seed %1</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>Yay: çemberin %1 kadarı</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest: tahminler ve yanıt</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2: Yöntem %3 yalnızca çember için tanımlıdır; %2 boyutta Yöntem 3’ü kullanın</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: --arc yalnızca çemberle ilgilidir; %2 boyutta soru tek bir yarım küredir, --arc olmadan</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: deneme satırları çembere aittir; --samples’ı çıkarın</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>2 ile 6 arasında bir tam sayı</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>D boyutlu küre üzerindeki noktalar, hepsi aynı yarım kürede (varsayılan 2, yani çember; 3 ile 6 arası yalnızca Yöntem 3 ile)</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>%1 boyutlu küre: tüm noktalar aynı yarım kürede</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>1 nokta, konumu: %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>%1 nokta, konumları: %2</translation>
    </message>
    <message>
        <source>Empty circle</source>
        <translation>Boş çember</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1; çap yok</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1; içinden bir çap geçiyor</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1; hepsinden çaplar geçiyor</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1; ilkinden bir çap geçiyor</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1; ilk %2 noktadan çaplar geçiyor</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>Kayan nokta taşması.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Bellek yetersiz.</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1: öğretmen kılavuzu</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>Yaklaşık on dakikalık bir ders etkinliği için tek bir problem: bir çember üzerine rastgele N nokta düşüyor; hepsinin aynı yarım çember üzerinde bulunma olasılığı nedir? Sayfa bu soruyu aynı anda üç yoldan yanıtlar: simülasyonla, bir çember üzerine çizilen tek tek denemelerle ve %1 kesin yanıtıyla.</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>Kazanımlar</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>Birçok rastgele denemedeki başarıları sayarak bir olasılığı tahmin etmek ve ikinci bir çalıştırmanın biraz farklı bir tahmin vereceğini beklemek.</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>Bir simülasyonun, testinin sorduğu soruyu yanıtladığını görmek: yöntemlerden ikisi yanlış soru için makul görünen bir sayı verir.</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>%1 kesin yanıtına götüren akıl yürütmeyi izlemek ve yanıtı 3, 4 ve 5 nokta için elde edilen tahminlerle karşılaştırmak.</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>On dakikalık bir etkinlik</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>Sayfayı projeksiyonla gösterin ya da her öğrenciye %1 içeren aynı adresi verin (aşağıya bakın); böylece herkes aynı denemeleri görür.</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>Sol üstteki problemi 3 nokta için sesli okuyun ve kimse bir şeye basmadan önce öğrencilerin tahminlerini sorun. Spoiler kapalı kalsın. (1 dakika)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>“%1” düğmesine basın: yaklaşık 0,750. İkinci bir basışın aynı sayıyı verip vermeyeceğini sorun (vermez: bir milyon denemede birkaç yüz kadar oynar; bu, rastgele denemelerden elde edilen her tahminin yayılımıdır) ve 4 ile 5 noktanın ne verdiğini sorun. (2 dakika)</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>Listede önce bir “%1” satırına, ardından bir “%2” satırına tıklayın: şekil, noktaları ve onlardan geçen çapları gösterir. Çemberin hangi yarısının tüm noktaları içerdiğini ve bir başarısızlıkta neden böyle bir yarı olmadığını sorun. (2 dakika)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>“%1” düğmesine basın: başka bir testle aynı tahmin, noktaların çekildiği sırayla satırlar ve ardından ilk 100 denemenin sayımı. (1 dakika)</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>Şimdi yanlış olanlar: “%1” yaklaşık 0,500 verir ve nokta sayısını hiç dikkate almaz; “%2” %3 verir, yani 3 noktada 0,500; oysa doğru yöntemler 0,750 verir. Sınıftan, “%4” satırları arasında saat 12’nin iki yanına yayılan bir nokta kümesi bulmasını isteyin. (3 dakika)</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>Spoiler’ı açın: %1 ve gerekçesi. (1 dakika)</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>Zaman kalırsa “%1” görünümünü açın: her denemenin noktaları, kararın gerekçesiyle birlikte büyük bir çember üzerine düşer; arka sıralardan da görülecek kadar büyüktür. Öğrenciler önce bir tahmin yazar; “%2” baştan başlatır ve yanıtı gizler.</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>Yöntem 1 ve 2 neden yanılır</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>İkisi de bir noktayı 0 ile 1 arasında bir sayı, yani tepeden saat yönünde ölçülen tam turun kesri olarak okur ve tüm noktaları bu sayı doğrusu boyunca yarım tur içinde arar. Çemberin saat 12’yi geçip devam ettiğini unuturlar; orada 0,99 ile 0,01 komşudur: tepeyi aşan bir küme, örneğin 0,9; 0,1 ve 0,3, bir yarım çember üzerindedir, ama bu yöntemler onu başarısızlık sayar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>“%1” her zaman üç nokta alır ve 0,750’ye değil 0,500’e yönelir. “%2”, %4 yerine %3 değerine yönelir: bu, noktaların tepeyi aşmayan bir yarım tur içinde bulunma olasılığıdır.</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>Verdikleri sayılar makul görünür; asıl ders de budur: bir simülasyonun tahminine güvenmeden önce neyi saydığını kontrol edin. “%1” görünümünde “%2”, kötü bir yöntemin başarısız saydığı ama Yöntem 3’ün başarılı saydığı bir sonraki kümeye geçer.</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>Adresteki seçenekler</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>Bunları %1 adresine ekleyin: ilkini ? işaretinden, diğerlerini &amp; işaretinden sonra, #watch’ı en sona: %2. Sayfanın kullanamadığı bir değer bir uyarıda belirtilir ve yerine varsayılan değer kullanılır.</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>Alanın başlangıçtaki nokta sayısı, %1 ile %2 arası (verilmezse %3).</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>Bir tam sayı: aynı adresi açan her bilgisayar, her basışta aynı denemeleri ve iletileri gösterir. Verilmezse sayfa bir tohum seçer ve bağlantısı bu tohumu içerir.</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>Dil; şunlardan biri: %1. Verilmezse tarayıcının dillerinden sayfada bulunan ilki, o da yoksa İngilizce. Bu kılavuz da bu seçeneğe uyar.</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>“%1” görünümünü açar: projeksiyon için denemeler büyük bir çember üzerinde tek tek gösterilir.</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>“%1” görünümünün başladığı yöntem, 1 ile %2 arası.</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>“%1” görünümünün sorduğu yay, çemberin kesri olarak, örneğin 1/3 ya da 2/3 (verilmezse 1/2); Yöntem 3 ve 4 her yayı kabul eder.</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>Bir ders sayfasındaki çerçeve için, künye satırını koruyan sade bir sayfa. Moodle, Google Classroom ya da herhangi bir web sayfasında onu bir çerçeveye yerleştirin:</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>Okulun web alanında</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>%1 dosyasını okulun web alanındaki herhangi bir klasöre açın: bir öğrenme platformunun dosya alanı, paylaşılan bir web klasörü ya da herhangi bir web sunucusu. Sunucu programı, veritabanı ya da özel başlık gerekmez; sayfa statik dosyalardan oluşur.</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>Sınıfa, yukarıdaki seçeneklerle birlikte bu klasördeki %1 dosyasının adresini verin. Bu kılavuz, onun yanındaki %2 dosyasıdır.</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>USB bellekten ya da diskten açıldığında (%1) sayfa aynı şekilde çalışır; bir kez yüklendikten sonra ağa ihtiyaç duymaz.</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>Sayfayı aç</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>Sınıf nedenini sorarsa “%1” gerekçeyi çemberin yanında, gösterilen deneme üzerinde adım adım açıklar ve her nokta için, yarım çemberi o noktanın başlattığı denemeleri sayar. “%2” seçilince noktalar bir küre üzerindedir ve soru bir yarım küreyle ilgilidir: yanıt %3, 4 nokta için 7/8’dir. “%4” (başta kapalı) her deneme için bir ton çalar; bununla ve sesli okunan kararlarla görme engelli bir öğrenci bir çalıştırmayı izleyebilir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>“%1” küre üzerinde başlar (“%2”): yarım çember yerine yarım küre, yalnızca Yöntem 3.</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>çember üzerinde rastgele noktalar: hepsi aynı yarım çember üzerinde mi?</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>%1 tek bir olasılık problemini ele alır: bir çember üzerinde rastgele %2 nokta seçilir; bu noktaların hepsinin aynı yarım çember üzerinde bulunma olasılığı nedir? Kesin cevap: %3.</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>Bu sayfanın geri kalanı İngilizcedir.</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>Adresteki points=%1, %2 ile %3 arasında bir nokta sayısı değil; alan %4 ile başlıyor.</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>Adresteki seed=%1, 0 ile %2 arasında bir tam sayı değil; sayfa bir tohum seçiyor.</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>Adresteki lang=%1, sayfanın dillerinden (%2) biri değil; sayfa tarayıcının dilini kullanıyor.</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>Simülasyon bu tarayıcıda çalıştırılamadı; bu yüzden yöntem düğmeleri bir şey yapmıyor. Sayfayı yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>Bunun bağlantısı</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>Gösterilenin paylaşılacak adresi</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>Kanıt, adım adım</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>Bu denemede akıl yürütme</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. Diğerlerini içeren yarım çemberi hangi nokta başlatır</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. Diğerlerini içeren %1 yayını hangi nokta başlatır</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>N rastgele nokta alın ve birinin değerini tüm N değerden çıkararak o noktayı 0 dereceye döndürün. Bu ilk noktanın yarım çemberi, diğer N-1 noktanın hepsi 0’dan 180 derecedeki ucuna uzanan doğrunun aynı tarafına, yani ondan saat yönündeki tarafa düştüğünde bir çözümdür.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>Bu deneme: %1. nokta. Diğer her nokta, %1. noktadan saat yönünde uzanan yarım çemberin içinde.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>Bu deneme: %1. nokta. Diğer her nokta, %1. noktadan saat yönünde uzanan %2 yayının içinde.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>Bu deneme: hiçbiri. Hiçbir noktadan saat yönünde uzanan yarım çember diğerlerinin hepsini içermiyor.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>Bu deneme: hiçbiri. Hiçbir noktadan saat yönünde uzanan %1 yayı diğerlerinin hepsini içermiyor.</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. N başlangıcın her biri neden 1/2^(N-1) olasılığa sahip</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. N başlangıcın her biri neden a^(N-1) olasılığa sahip</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>Her nokta belirli bir tarafa 1/2 olasılıkla düşer; dolayısıyla hepsi birden (1/2)^(N-1) olasılıkla düşer.</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>Burada N = %1: her nokta için %2.</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>Diğer her nokta, başlangıçtan saat yönünde uzanan %1 yayına, ötekilerden bağımsız olarak %1 olasılıkla düşer; dolayısıyla hepsi birden %2 olasılıkla düşer. Burada N = %3: her nokta için %4.</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. Olaylar neden toplanır</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>Aynı şey N noktanın her birinin yarım çemberi için de geçerlidir ve aynı anda bunlardan yalnızca biri çözüm olabilir; bu yüzden bir ya da daha fazla çözüm yarım çemberi bulunma olasılığı N/2^(N-1) olur.</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>Burada: %1.</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>Çemberin yarısından kısa bir yay ikinci bir başlangıca yer bırakmaz: olaylar birbirini dışlar ve toplanır, %1.</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>Çemberin yarısından uzun bir yay aynı denemede iki noktada başlayabilir: olaylar örtüşür ve N·a^(N-1) bu denemeleri birden çok kez sayar. Kesin cevap içerme-dışarma toplamıdır: %1. Aşağıda her başarı bir kez, en geniş boşluktan sonraki nokta için sayılır.</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>Yöntem %1 1. adımı bozar: başlangıç olarak noktalardan birini değil, sabit bir yeri, çemberin tepesini (0) alır ve oradan saat yönünde 1’e kadar, tepeyi hiç geçmeden okur. Bu yüzden bir başlangıcı yalnızca yarım çemberi tepeyi geçmediğinde görür; her birini %3 yerine %2 olasılıkla, ve tahmini %4 değerine oturur.</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>Bu deneme: %1. nokta diğerlerini içeren bir yarım çember başlatıyor, ama bu yarım çember tepeyi geçiyor; bu yüzden Yöntem %2 onu görmüyor.</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>Başarılar, başlangıçlarına göre</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>Nokta %1: %2, %3 pay (%4 civarı)</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>Her başarı bir kez, diğerlerini içeren yayı başlatan nokta için sayılır: sayıların toplamı başarılara eşittir ve her pay %1 civarındadır.</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>Bu yöntemin başarıları hep en küçük noktada, tepeden sonraki ilk noktada başlar: her biri bir kez, o nokta için sayılır; bu yüzden sayıların toplamı yöntemin başarılarına eşittir; her pay %2 değil, %1 civarındadır.</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>Şimdiye kadarki denemelerin başlangıçları sayılıyor: %2 denemeden %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n deneme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>Toplam: %n başarı, yukarıdaki sayım.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>Ses</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>Ses açıkken her deneme bir ton çalar: komşu noktalar arasındaki en büyük boşluk ne kadar genişse ton o kadar tizdir.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>Ses açıkken her deneme bir ton çalar: en küçük noktadan başlayan yayılım ne kadar genişse ton o kadar tizdir.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>Ses açıkken her deneme bir ton çalar: üç uzaklığın en büyüğü ne kadar büyükse ton o kadar tizdir.</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>Başarı için tek nota, başarısızlık için inen iki nota. Saniyede 100 denemeden hızlıysa bunun yerine ara sıra hafif bir ton çalar: tahmin ne kadar büyükse o kadar tizdir.</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2: çember</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3: küre</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>Kürede yalnızca Yöntem 3 çalışır, o da yalnızca yarım küre için (yay 1/2 kalır).</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>Küreyi döndürmek için sürükleyin ya da üzerindeyken ok tuşlarına basın.</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>Küre üzerindeki noktalar (döndürmek için sürükleyin ya da ok tuşlarını kullanın)</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>Başarı: taralı yarım küre tüm noktaları içeriyor; sınırı çizilen büyük çemberdir.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>Başarısızlık: kürenin merkezi dört noktanın oluşturduğu dörtyüzlünün içinde (ayrıtları çizili); bu yüzden her yarım küre bir noktayı dışarıda bırakır.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>Başarısızlık: kürenin merkezi noktaların dışbükey örtüsünün içinde (ayrıtları çizili); bu yüzden her yarım küre bir noktayı dışarıda bırakır.</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · küre üzerinde · %3 · tohum %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>Bir küre üzerine rastgele %n nokta yerleştiriliyor. Hepsinin aynı yarım küre üzerinde bulunma olasılığı nedir?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>%2 denemede %1 başarı (olasılık: %3)</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>Toplam: 100 denemede %1 başarı, P=%2</translation>
    </message>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>Bir çemberin üzerine rastgele üç nokta yerleştiriliyor.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>Üç noktanın da aynı yarım çember üzerinde bulunma olasılığı</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>nedir?</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>Deneysel çözümler:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>Strateji, çok sayıda rastgele nokta kümesini simüle etmek ve başarılı sonuçların sayısını deney sayısına bölmektir. Zorluk, tek bir denemede neyin başarı sayılacağını tanımlamaktır. Her nokta 0 ile 1 arasında rastgele bir sayı olarak üretilir: bu sayı, noktanın tepeden saat yönünde ölçülen konumunu tam turun kesri olarak verir.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>1. simülasyon stratejisi (hatalı):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>Bu strateji soruyu şöyle ele alır: 0 ile 1 arasındaki üç rastgele sayının hepsi 0,5’ten küçük mü, yoksa hepsi 0,5’ten büyük mü? Her nokta sol ya da sağ yarıdadır; dolayısıyla sekiz sol/sağ sonucu vardır ve bunlardan yalnızca ikisi (dörtte biri) sayılır. Strateji, yarım çemberi 1’in yeniden 0’a döndüğü sınırı aşan her nokta kümesini kaçırır.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>2. simülasyon stratejisi (hatalı):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>Üç sayı sıralanır ve en küçüğü diğer ikisinden çıkarılır; bu, ilk noktayı sıfır dereceye döndürür. Bundan sonra diğer iki sayının ikisi de 0,5’ten küçükse (ya da ikisi de büyükse) noktaların aynı yarım çember üzerinde bulunduğuna karar verilir. Bunun da 1. stratejiyle aynı sorunu vardır.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>3. simülasyon stratejisi (başarılı!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>Sayılar sıralanır; sonra en küçük değere geçici olarak 1,0 eklenir ve sonuç en büyük değer olarak sona eklenir. Her değerle bir sonraki büyük komşusu arasındaki boşluk kontrol edilir. 0,5 ya da daha büyük bir boşluk, tüm noktaların öbür yarım çember üzerinde bulunduğu anlamına gelir: o noktadan geçen çapın ayırdığı yarım çember üzerinde.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>4. simülasyon stratejisi (başarılı! – sıralamadan):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>İlk nokta alınır. Bu nokta ve çapın öbür ucundaki nokta, yarım çemberinin başlangıcı ve sonu olarak işaretlenir. Diğer her nokta, başlangıç ile son arasında olup olmamasına göre sol ya da sağ olarak işaretlenir. Her iki tarafta da nokta varsa bu yarım çember bir çözüm değildir; aksi hâlde çözümdür. Biri çözüm olana ya da hiç kalmayana kadar diğer noktaların yarım çemberleriyle devam edilir.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>Aşağıdaki düğmeler bu stratejileri uygular. Her deney 1.000.000 deneme yapar ve bunlardan kaçında tüm noktaların en az bir yarım çember üzerinde bulunduğunu ve buna karşılık gelen olasılığı ondalık sayı olarak bildirir. “Hatalı” stratejiler yalnızca üç nokta için uygulanmıştır. Başarılı olanlar 2 ile 10 nokta için çalıştırılabilir; ilk 100 denemelerini sağda listelerler ve bir sonuca tıklandığında onun noktaları ve yarım çemberleri küçük bir resimde gösterilir.</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>Analitik çözüm:</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>N rastgele nokta alın ve birinin değerini tüm N değerden çıkararak o noktayı 0 dereceye döndürün. Bu ilk noktanın yarım çemberi, diğer N-1 noktanın hepsi 0’dan 180 derecedeki ucuna uzanan doğrunun aynı tarafına, yani ondan saat yönündeki tarafa düştüğünde bir çözümdür. Her nokta belirli bir tarafa 1/2 olasılıkla düşer; dolayısıyla hepsi birden (1/2)^(N-1) olasılıkla düşer. Aynı şey N noktanın her birinin yarım çemberi için de geçerlidir ve aynı anda bunlardan yalnızca biri çözüm olabilir; bu yüzden bir ya da daha fazla çözüm yarım çemberi bulunma olasılığı N/2^(N-1) olur. Örneğin N&#xa0;=&#xa0;3 için P = 3/4 = 0,75, N&#xa0;=&#xa0;4 için P = 4/8 = 0,500 ve N&#xa0;=&#xa0;5 için P = 5/16 = 0,3125 olur.</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>Yöntem 1 (kötü)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>Yöntem 2 (kötü)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>Yöntem 3 (iyi)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>Yöntem 4 (iyi)</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>Denemeleri izle</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>Pencereye dön</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Yöntem</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Nokta sayısı</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>Yay (çemberin kesri)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>“%1”, çemberin 0’dan büyük ve en çok 1 olan bir kesri değil: yay %2 olarak kalıyor.</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>Yöntem 1 ve 2 yalnızca yarım çemberi değerlendirir.</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>Önce tahmininiz (ondalık sayı ya da kesir; boş bırakılabilir)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>“%1”, 0 ile 1 arasında bir olasılık değil: tahmin çizilmedi.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>Saniyede 1 deneme</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>Saniyede %1 deneme</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>Olabildiğince hızlı, en fazla</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>Tam hızda yapılacak deneme sayısı</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%2 %1: tahmin %3</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>Deneme %1: başarı</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>Deneme %1: başarısızlık</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>Başarı: çemberin %1 kadarı olan taralı yay tüm noktaları içeriyor.</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>Başarısızlık: komşu noktalar arasındaki her boşluk %2 değerinden kısa (en büyüğü: %1).</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>Yöntem 1, üç uzaklığı 0’dan 1’e giden doğru boyunca ölçer, asla tepenin üzerinden değil: en büyüğü %1 ve 0,5’in altında kalmalıdır.</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>Yöntem 2, en küçük noktadan başlayan yayılımı 0’dan 1’e giden doğru boyunca ölçer, asla tepenin üzerinden değil: %1 ve 0,5’in altında kalmalıdır.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>Başarı: Yöntem 4 sırayla her noktadan geçen çapı dener ve %1 numaralı noktadan geçen çap diğer tüm noktaları bir tarafta bırakır.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>Başarısızlık: Yöntem 4, %1 noktanın her birinden geçen çapı denedi ve her çapın iki tarafında da başka noktalar var.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>Başarı: Yöntem 4 sırayla her noktadan başlayan %2 kadarlık bir yayı iki yönde de dener ve %1 numaralı noktadan başlayan yay diğer tüm noktaları içerir.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>Başarısızlık: Yöntem 4, %1 noktanın her birinden başlayan %2 kadarlık bir yayı iki yönde de denedi ve hiçbiri diğer tüm noktaları içermiyor.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarı</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Başarısızlık</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>Yöntem 3 aynı noktalar için aynı kararı veriyor.</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>Yöntem 3 aynı noktalar için farklı karar veriyor!</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>Yöntem 3’ün farklı karar verdiği sonraki deneme</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>Yöntem 3 sonraki %1 denemenin hepsinde aynı kararı veriyor.</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>“Oynat” ya da “Adım” düğmesine basın (Boşluk tuşu oynatır ve duraklatır, sağ ok bir adım ilerletir).</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Yanıtı göster</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>Yanıtı gizle</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>Şimdiye kadarki denemeler (logaritmik ölçek)</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Tahmin</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>Yanıt %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>Yanıtın çevresinde ±2 standart hata</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>bu kötü yöntemin dengelendiği değer: %1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>Tahmininiz %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>Çalıştırmayı CSV olarak</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>Grafiği SVG olarak</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>Grafiği PNG olarak</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · yay %3 · %4 · tohum %5</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>Adresteki %1=%2 geçerli değil: varsayılan değer kullanılıyor.</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>Bir çember üzerine rastgele %n nokta yerleştiriliyor. Hepsinin aynı yarım çember üzerinde bulunma olasılığı nedir?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>Bir çember üzerine rastgele %n nokta yerleştiriliyor. Hepsinin, uzunluğu çemberin %1 kadarı olan aynı yay üzerinde bulunma olasılığı nedir?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>Bir çember üzerine rastgele %n nokta yerleştiriliyor. Hepsinin, uzunluğu çemberin tamamı kadar olan aynı yay üzerinde bulunma olasılığı nedir?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>%n başarı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n denemede</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>%n nokta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>%n deneme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>İstenen %n deneme tamamlandı: deneme sayısını artırın ya da “Sıfırla” düğmesine basın.</numerusform>
        </translation>
    </message>
</context>
</TS>
