<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>كشف الحل: انقر «صحيحة» أدناه أو هنا</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>عدد النقاط </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>أول 100 محاولة (انقر سطرًا لرؤية الرسم)</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>ارسم هذه المحاولة</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>حول Hemiquest</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>عدد النقاط في الدائرة</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>أول 100 محاولة</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>رسم المحاولة</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>المسألة</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>الحلول التجريبية</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>الحل التحليلي</translation>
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
        <translation>يعلّم البرنامج مسألة واحدة في الاحتمالات: احتمال أن تقع N من النقاط العشوائية على دائرة جميعها في نصف دائرة واحد، ويقدّره بأربع طرق محاكاة ويستنتجه بالبرهان.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>الترخيص: MIT.</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>حول Hemiquest</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>سطر الأوامر: شغّل «%1» في الطرفية، أو اقرأ «%2».</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>توجد نسخة من Hemiquest للمتصفح في هذا المجلد:</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1، %2 محاولة لكل طريقة، البذرة %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>يستقر عند %1</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>كيف تستقر التقديرات مع تزايد عدد المحاولات</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>كيف تستقر التقديرات لقوس طوله %1 من الدائرة</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>المحاولات حتى الآن (مقياس لوغاريتمي)</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>الاحتمال المقدَّر</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>الإجابة ⁦± 2σ/√n⁩: يقع نحو 95% من التقديرات الجيدة في هذا الشريط (فترة ويلسون)</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1: عند N = %2 فقط، وليست في هذا المخطط</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>حيث تستقر طريقة خاطئة بدلًا من ذلك</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>%1 محاولة لكل تقدير (الطريقة 1: %2)، بذرة الجدول %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>%1 محاولة لكل تقدير، بذرة الجدول %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>⁦±2⁩ خطأ معياري: داخل العلامات</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>الأشرطة: ⁦±2⁩ خطأ معياري</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>الأشرطة: ⁦±2⁩ خطأ معياري؛ وحيث لا يُرسم شريط فهي داخل العلامة</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>وقوع النقاط N جميعها في نصف دائرة واحد: التقديرات والإجابة</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>وقوع النقاط N جميعها في قوس واحد طوله %1 من الدائرة: التقديرات والإجابة</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>عدد النقاط في الدائرة N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>الاحتمال (مقياس لوغاريتمي)</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>الاحتمال</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>الإجابة ⁦N/2^(N−1)⁩، عند قيم N الصحيحة فقط</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>الإجابة الدقيقة، عند قيم N الصحيحة فقط</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>خط يرشد العين من إجابة إلى التي تليها</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>الطريقة 1 (خاطئة)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>الطريقة 2 (خاطئة)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>الطريقة 3 (صحيحة)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>الطريقة 4 (صحيحة)</translation>
    </message>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>تعذّر رسم المخطط بهذا الحجم</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>كيف تستقر التقديرات على الكرة في %1 أبعاد</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>وقوع النقاط N جميعها في نصف كرة واحد من الكرة في %1 أبعاد: التقديرات والإجابة</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>عدد النقاط على الكرة N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: تعذّر فتح شاشة عرض؛ والنافذة تحتاج إليها (أما run و table و converge فلا)</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: تعذّر تشغيل Qt</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: لا يمكن رسم المخطط: لم تبدأ منصة Qt للعرض خارج الشاشة (offscreen)</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: يقبل --plot ملفًا امتداده .svg أو .png أو .pdf، لا «%2»</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: لا يستطيع --plot الكتابة في «%2»: %3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: تعذّرت كتابة المخطط في «%2»: %3</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: نفدت الذاكرة</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>أمر غير معروف «%1»؛ هل تقصد %2؟ (انظر hemiquest --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>أمر غير معروف «%1»؛ الأوامر هي run و table و converge (انظر hemiquest --help)</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>يجب أن يأتي الأمر %1 أولًا: hemiquest %1 [خيارات]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>وسيط غير متوقع «%1»؛ يقبل الأمر %2</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>خيار غير معروف %1؛ هل تقصد %2؟ يقبل الأمر %3</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>خيار غير معروف %1؛ يقبل الأمر %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>الخيار %1 خاص بأحد الأوامر لا بالنافذة؛ انظر hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>الخيار %1 ليس من خيارات %2؛ يقبل الأمر %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>الخيار %1 من خيارات Qt الخاصة بالنافذة؛ والأمر %2 لا يفتح نافذة</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>الخيار %1 يحتاج إلى قيمة: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>الخيار %1 لا يقبل قيمة</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>المطلوب لـ %1: %2، لا «%3»</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>الخيار %1 مذكور أكثر من مرة</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>الخيار %1 مطلوب: %2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>يُستخدم --samples مع --format text أو json، لا مع csv</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>الخيار %1 يحدد شكل المخطط ويُستخدم مع --plot FILE</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points: الطريقة %1 تأخذ دائمًا %2 نقاط، لا %3</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>ينتج عن --size و --dpi مخطط PNG يزيد طول ضلعه على %1 بكسل</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1: الطريقة %2 معرَّفة لنصف الدائرة فقط، لا لـ --arc %3؛ استخدم الطريقة 3 أو 4</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1: طرفا المدى %2 معكوسان؛ اكتب %3</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest: كيف تستقر التقديرات</translation>
    </message>
    <message>
        <source>[Qt&apos;s options]</source>
        <translation>[خيارات Qt]</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>الاستخدام:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>الأوامر:</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>يعرض hemiquest COMMAND --help خيارات الأمر. يوقف Ctrl+C التشغيل (رمز الخروج 130)، ويعطي سطر الأوامر الخاطئ رمز الخروج 2.</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1 أو 2 أو 3 أو 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>الطريقة المراد تشغيلها (أزرار النافذة الأربعة)</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>قائمة من 1 و2 و3 و4 مفصولة بفواصل، مثل 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>الطرق، بهذا الترتيب (الافتراضي 1,2,3,4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>عدد صحيح من 1 إلى 10</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>عدد النقاط في الدائرة (الافتراضي 3؛ والطريقة 1 تأخذ 3 فقط)</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>عدد نقاط أو مدى من الأعداد من 1 إلى 10، مثل 3 أو ⁦1-10⁩ أو ⁦2-4,8⁩</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>أعداد النقاط في الجدول (الافتراضي ⁦1-10⁩؛ والطريقة 1 تعطي صفها الوحيد عند 3)</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>عدد النقاط في الدائرة (الافتراضي 3؛ والطريقة 1 تعمل عند 3)</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>جزء من الدائرة أكبر من 0 ولا يزيد على 1، مثل 1/3 أو 0.25 أو 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>القوس الذي يجب أن تقع فيه النقاط، جزءًا من الدائرة (الافتراضي 1/2، أي نصف الدائرة؛ وأي قوس آخر يقتصر على الطريقتين 3 و4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>عدد صحيح من 1 إلى ⁦10^12⁩، مثل 1000000 أو 1e6 أو 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>عدد المحاولات في كل تشغيل (الافتراضي كما في النافذة: 1000000، و100000 للطريقة 1)</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>عدد صحيح من 100 إلى ⁦10^12⁩، مثل 10000000 أو 1e7 أو 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>عدد المحاولات لكل طريقة (الافتراضي 10000000)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>عدد صحيح من 0 إلى 18446744073709551615</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>يجعل التشغيل قابلًا للتكرار (الافتراضي: بذرة مأخوذة من ساعة النظام)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>عدد صحيح من 1 إلى 1024</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>عدد خيوط التنفيذ (الافتراضي: كل خيوط المعالج)</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>يعرض أولًا أسطر المحاولات التي كانت النافذة ستعرضها</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text أو csv أو json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (الافتراضي) أو csv أو json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>ملف يمكن كتابة المخطط فيه، أو - للإخراج القياسي</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>يرسم المخطط أيضًا في FILE بصيغة SVG أو PNG أو PDF حسب امتداده؛ و - تعني الإخراج القياسي</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>عرض وارتفاع بالبوصة من 1 إلى 50، مثل 13.33x7.5، أو واحد من 16:9 و 4:3 و a4 و a4-portrait و letter و letter-portrait</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>حجم المخطط بالبوصة، مثل 13.33x7.5، أو 16:9 أو 4:3 أو a4 أو a4-portrait أو letter أو letter-portrait (الافتراضي: حجم المخطط نفسه)</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>عدد صحيح من 24 إلى 1200</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>عدد البكسلات في البوصة لمخطط PNG (الافتراضي 192)</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>محور الاحتمال في المخطط بمقياس لوغاريتمي</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>يعرض هذه المساعدة</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>يعرض إصدار البرنامج</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>النافذة</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>تقع N من النقاط عشوائيًا على دائرة: ما احتمال أن تقع جميعها في نصف دائرة واحد؟ من دون أمر يفتح hemiquest نافذته: أربع طرق مونت كارلو تُشغَّل بالأزرار، اثنتان خاطئتان واثنتان صحيحتان، والإجابة الدقيقة N/2^(N-1). ومع --seed يصبح التشغيل في النافذة قابلًا للتكرار: الضغطات نفسها تُظهر المحاولات والرسائل نفسها. وتقبل النافذة أيضًا خيارات Qt المعتادة، مثل -style fusion أو -reverse أو -platform xcb أو -session ID.</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>إحدى طرق النافذة، بعدد المحاولات المطلوب، على كل الأنوية</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>يشغّل إحدى طرق النافذة الأربع من دون النافذة، على كل الأنوية. ونصّه هو رسالة النتيجة في النافذة؛ ويسرد --samples أولًا الأسطر التي كانت النافذة ستسردها. والوسائط نفسها مع قيمة --seed نفسها تعطي الإخراج نفسه، أيًّا كانت قيمة --threads.</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>يشغّل الطرق لكل عدد من النقاط، بجانب الإجابة N/2^(N-1)</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>يشغّل كل طريقة عند كل عدد من النقاط (الطريقة 1 مرة واحدة، عند 3) ويعطي لكل منها تقديرها وخطأها المعياري والقيمة التي تؤول إليها الطريقة والإجابة N/2^(N-1). ولكل صف بذرته الخاصة، وبها يكرره الأمر run. والوسائط نفسها مع قيمة --seed نفسها تعطي الإخراج نفسه، أيًّا كانت قيمة --threads.</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>يتتبع التقدير الجاري لكل طريقة مع تزايد محاولاتها</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>يشغّل كل طريقة مرة واحدة حتى T محاولة، ويذكر تقديرها الجاري عند نقاط قياس موزعة بانتظام على مقياس لوغاريتمي، عشر نقاط بين كل قوتين متتاليتين للعدد 10 ابتداءً من 100 محاولة (100، 126، 158، 200، 251، 316، 398، 501، 631، 794، 1000، 1260، ...) وعند T نفسها، في أعمدة table؛ ويرسم المخطط ⁦±2⁩ خطأ معياري حول الإجابة. وتعمل كل طريقة ببذرة صف table الخاص بتلك الطريقة وبذلك العدد من النقاط، بحيث يكرر run ببذرة الصف الأخير ذلك الصف. والوسائط نفسها مع قيمة --seed نفسها تعطي الإخراج نفسه، أيًّا كانت قيمة --threads.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>إنه حلقة من الروابط الرمزية</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>مجلده لا يقبل ملفات جديدة: %1</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>تعذّر فتح مجلده: %1</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>إنه مجلد غير موجود</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>مجلده غير موجود</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>إنه رابط رمزي في مجلد مشترك يملكه مستخدم آخر؛ حدّد بدلًا منه الملف الذي يشير إليه</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>أحد المجلدات في مساره رابط رمزي في مجلد مشترك يملكه مستخدم آخر؛ حدّد بدلًا منه المجلد الذي يشير إليه</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>إنه FIFO لمستخدم آخر في مجلد مشترك؛ اختر اسمًا آخر</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>إنه ملف لمستخدم آخر في مجلد مشترك؛ اختر اسمًا آخر</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>إنه قرص (جهاز كتلي)</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>إنه مقبس (socket)</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>ليس ملفًا ولا جهازًا ولا FIFO</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>إنه FIFO لا يقرأ منه أي برنامج؛ شغّل البرنامج القارئ أولًا</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>لا تمكن الكتابة فيه: %1</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>تغيّر أثناء فتحه</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>إنه الإخراج القياسي؛ والخيار --plot - يكتب المخطط وحده هناك</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>إنه مخرج الأخطاء القياسي</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>له أسماء أخرى (روابط صلبة) ويقع في مجلد مشترك</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>حُذف أثناء التشغيل</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>حلّ محله ملف آخر أثناء التشغيل؛ ولن يُمَسّ ذلك الملف</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>نُقل مجلده أو حُذف أثناء التشغيل</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>أخذ ملف آخر اسمه أثناء التشغيل؛ ولن يُمَسّ ذلك الملف</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 مليار محاولة/ث</numerusform>
            <numerusform>%1 مليار محاولة/ث</numerusform>
            <numerusform>%1 مليار محاولة/ث</numerusform>
            <numerusform>%1 مليار محاولة/ث</numerusform>
            <numerusform>%1 مليار محاولة/ث</numerusform>
            <numerusform>%1 مليار محاولة/ث</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 مليون محاولة/ث</numerusform>
            <numerusform>%1 مليون محاولة/ث</numerusform>
            <numerusform>%1 مليون محاولة/ث</numerusform>
            <numerusform>%1 مليون محاولة/ث</numerusform>
            <numerusform>%1 مليون محاولة/ث</numerusform>
            <numerusform>%1 مليون محاولة/ث</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 محاولة/ث</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>  %1  %2 left</source>
        <extracomment>The progress line after its percentage: %1 the rate (&quot;812.3 million trials/s&quot;), %2 the time left (&quot;7 s&quot;).</extracomment>
        <translation>  %1  يتبقى %2</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: تعذّرت كتابة الإخراج</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>البذرة %1، وللتكرار: --seed %1</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>القوس: %1 من الدائرة</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest: التقديرات والإجابة</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2: الطريقة %3 معرَّفة للدائرة فقط؛ استخدم الطريقة 3 في %2 أبعاد</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: يخص --arc الدائرة فقط؛ في %2 أبعاد يكون السؤال عن نصف كرة واحد، دون --arc</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: أسطر المحاولات خاصة بالدائرة؛ احذف --samples</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>عدد صحيح من 2 إلى 6</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>النقاط على الكرة في D أبعاد، تقع جميعها في نصف كرة واحد (الافتراضي 2، أي الدائرة؛ ومن 3 إلى 6 تقتصر على الطريقة 3)</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>الكرة في %1 أبعاد: جميع النقاط في نصف كرة واحد</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>نقطة واحدة عند %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>%1 من النقاط عند %2</translation>
    </message>
    <message>
        <source>Empty circle</source>
        <translation>دائرة فارغة</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1؛ بلا أقطار</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1؛ وقطر يمر بها</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1؛ وأقطار تمر بها جميعًا</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1؛ وقطر يمر بالأولى</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1؛ وأقطار تمر بأول %2 منها</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>تجاوز السعة في حساب الفاصلة العائمة.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>نفدت الذاكرة.</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1: دليل المعلّم</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>مسألة واحدة لنحو عشر دقائق من الحصة: تقع N من النقاط عشوائيًا على دائرة؛ فما احتمال أن تقع جميعها في نصف دائرة واحد؟ تجيب الصفحة عنها بثلاث طرق معًا: بالمحاكاة، وبمحاولات منفردة مرسومة على دائرة، وبالإجابة الدقيقة %1.</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>أهداف التعلّم</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>تقدير احتمال بعدّ حالات النجاح في محاولات عشوائية كثيرة، وتوقّع أن يعطي تشغيل ثانٍ تقديرًا مختلفًا قليلًا.</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>إدراك أن المحاكاة تجيب عن السؤال الذي يطرحه اختبارها: فطريقتان من الطرق تعطيان عددًا معقولًا لسؤال غير السؤال المطلوب.</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>تتبّع البرهان على الإجابة الدقيقة %1 ومقارنتها بالتقديرات لـ 3 و4 و5 نقاط.</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>نشاط مدته عشر دقائق</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>اعرض الصفحة على جهاز العرض، أو أعطِ كل الطلاب العنوان نفسه مع %1 (انظر أدناه)، ليرى الجميع المحاولات نفسها.</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>اقرأ بصوت مسموع المسألة المكتوبة في أعلى الصفحة مع 3 نقاط، واطلب التخمينات قبل أن يضغط أحد على أي شيء. وأبقِ الحل التحليلي مخفيًا. (دقيقة واحدة)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>اضغط «%1»: نحو 0.750. اسأل هل تعطي ضغطة ثانية العدد نفسه (لا: يتغير ببضع مئات في مليون محاولة، وهذا هو تشتت أي تقدير مبني على محاولات عشوائية)، وماذا تعطي 4 و5 نقاط. (دقيقتان)</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>انقر في القائمة سطرًا فيه «%1» ثم سطرًا فيه «%2»: يُظهر الرسم النقاط والأقطار المارّة بها. اسأل: أيّ نصفي الدائرة يحوي جميع النقاط؟ ولماذا لا يوجد مثل هذا النصف في حالة الفشل؟ (دقيقتان)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>اضغط «%1»: التقدير نفسه باختبار آخر، وأسطره بترتيب سحبها، وبعدها عدٌّ لنتائج أول 100 محاولة. (دقيقة واحدة)</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>والآن الطريقتان الخاطئتان: «%1» تعطي نحو 0.500 وتتجاهل عدد النقاط؛ و«%2» تعطي %3، أي 0.500 عند 3 نقاط حيث تعطي الطريقتان الصحيحتان 0.750. اطلب من الصف أن يجد بين أسطر «%4» مجموعة نقاط تمتد عبر موضع الساعة 12. (3 دقائق)</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>اكشف الحل التحليلي: %1، مع البرهان عليه. (دقيقة واحدة)</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>إن بقي وقت، افتح «%1»: تقع نقاط كل محاولة على دائرة كبيرة مع سبب الحكم عليها، بحجم يراه الجالسون في الصفوف الخلفية. يكتب الطلاب تخمينهم أولًا؛ و«%2» يبدأ من جديد ويُخفي الإجابة.</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>لماذا تخفق الطريقتان 1 و2</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>كلتاهما تقرأ النقطة عددًا من 0 إلى 1، أي الجزء من دورة كاملة باتجاه عقارب الساعة بدءًا من الأعلى، وتبحث عن جميع النقاط ضمن نصف دورة على خط الأعداد هذا. وتنسيان أن الدائرة تستمر بعد موضع الساعة 12، حيث تتجاور 0.99 و0.01: فالمجموعة التي تمتد عبر القمة، مثل 0.9 و0.1 و0.3، تقع في نصف دائرة واحد، ومع ذلك تعدّانها فشلًا.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>«%1» تأخذ دائمًا ثلاث نقاط وتؤول إلى 0.500 لا إلى 0.750. و«%2» تؤول إلى %3، وهو احتمال أن تقع النقاط ضمن نصف دورة لا يعبر القمة، بدلًا من %4.</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>تبدو أعدادهما معقولة، وهذا هو الدرس: تحقّق مما تعدّه المحاكاة قبل أن تثق بما تقدّره. وفي «%1» ينتقل «%2» إلى المجموعة التالية التي تحكم عليها طريقة خاطئة بالفشل ولا تحكم عليها الطريقة 3 بذلك.</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>خيارات في العنوان</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>أضفها إلى عنوان %1: الأول بعد ? والبقية بعد &amp;، و#watch في النهاية: %2. والقيمة التي لا تستطيع الصفحة استخدامها تذكرها الصفحة في إشعار وتستخدم القيمة الافتراضية.</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>عدد النقاط الذي يبدأ به الحقل، من %1 إلى %2 (و%3 من دون هذا الخيار).</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>عدد صحيح: كل حاسوب يفتح العنوان نفسه يُظهر المحاولات والرسائل نفسها، ضغطةً بضغطة. ومن دون هذا الخيار تختار الصفحة بذرة، ويتضمنها رابطها.</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>اللغة، وهي واحدة من %1؛ ومن دون هذا الخيار تُستخدم أول لغة من لغات المتصفح تتوفر في الصفحة، وإلا فالإنجليزية. ويتبعه هذا الدليل أيضًا.</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>يفتح عرض «%1»: المحاولات واحدة تلو الأخرى على دائرة كبيرة، لجهاز العرض.</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>الطريقة التي يبدأ بها عرض «%1»، من 1 إلى %2.</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>القوس الذي يسأل عنه عرض «%1»، جزءًا من الدائرة مثل ⁦1/3⁩ أو ⁦2/3⁩ (و⁦1/2⁩ من دون هذا الخيار)؛ والطريقتان 3 و4 تقبلان أي قوس.</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>صفحة مدمجة لإطار داخل صفحة مقرر، تحتفظ بسطر الإسناد. في Moodle أو Google Classroom أو أي صفحة ويب، ضعها في إطار:</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>على مساحة الويب الخاصة بالمدرسة</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>فُكّ ضغط %1 في أي مجلد على مساحة الويب الخاصة بالمدرسة: منطقة الملفات في منصة تعليمية، أو مجلد ويب مشترك، أو أي خادم ويب. ولا حاجة إلى برنامج خادم أو قاعدة بيانات أو ترويسات خاصة؛ فالصفحة مجموعة من الملفات الثابتة.</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>أعطِ الصف عنوان %1 في ذلك المجلد، مع الخيارات المذكورة أعلاه. وهذا الدليل هو الملف %2 بجانبه.</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>إذا فُتحت الصفحة من ذاكرة USB أو من قرص (%1) فإنها تعمل بالطريقة نفسها؛ وبعد تحميلها لا تحتاج إلى شبكة.</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>افتح الصفحة</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>إن سأل الطلاب عن السبب، فإن «%1» يشرح التعليل بجانب الدائرة خطوة خطوة على المحاولة المعروضة، ويعدّ لكل نقطة المحاولات التي تبدأ فيها نصف الدائرة. ومع «%2» تقع النقاط على كرة ويصير السؤال عن نصف كرة: الإجابة %3، أي ⁦7/8⁩ لأربع نقاط. و«%4» (مطفأ في البداية) يُصدر نغمة لكل محاولة؛ وبها وبالأحكام المقروءة صوتيًا يستطيع الطالب الكفيف متابعة التشغيل.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>يبدأ «%1» على الكرة («%2»): نصف كرة بدلًا من نصف دائرة، والطريقة 3 وحدها.</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>نقاط عشوائية على دائرة: هل تقع جميعها في نصف دائرة واحد؟</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>يتناول برنامج %1 مسألة واحدة في الاحتمالات: نضع %2 من النقاط على دائرة بشكل عشوائي؛ ما احتمال أن تقع جميعها في نصف دائرة واحد؟ الإجابة الدقيقة هي %3.</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>بقية هذه الصفحة باللغة الإنجليزية.</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>القيمة points=%1 في العنوان ليست عددًا من النقاط من %2 إلى %3؛ يبدأ الحقل عند %4.</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>القيمة seed=%1 في العنوان ليست عددًا صحيحًا من 0 إلى %2؛ تختار الصفحة بذرة.</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>القيمة lang=%1 في العنوان ليست من لغات الصفحة (%2)؛ تأخذ الصفحة لغة المتصفح.</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>تعذّر تشغيل المحاكاة في هذا المتصفح، لذا لا تعمل أزرار الطرق. أعد تحميل الصفحة.</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>رابط لهذا</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>عنوان ما يُعرض، للمشاركة</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>البرهان خطوة خطوة</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>الحجة على هذه المحاولة</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. أيّ نقطة تبدأ نصف الدائرة الذي يحوي النقاط الأخرى</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. أيّ نقطة تبدأ القوس الذي طوله %1 من الدائرة ويحوي النقاط الأخرى</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>خذ N من النقاط العشوائية، وأدِر إحداها إلى 0 درجة بطرح قيمتها من القيم N جميعها. يكون نصف دائرة هذه النقطة الأولى حلًّا عندما تقع النقاط ⁦N-1⁩ الأخرى جميعها في الجانب نفسه من القطر الممتد من 0 إلى طرفه الآخر عند 180 درجة: الجانب الواقع منها باتجاه عقارب الساعة.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>هذه المحاولة: النقطة %1. كل نقطة أخرى تقع في نصف الدائرة الممتد من النقطة %1 باتجاه عقارب الساعة.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>هذه المحاولة: النقطة %1. كل نقطة أخرى تقع في القوس الذي طوله %2 من الدائرة والممتد من النقطة %1 باتجاه عقارب الساعة.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>هذه المحاولة: لا نقطة. ليس هناك نقطة تقع النقاط الأخرى جميعها في نصف الدائرة الممتد منها باتجاه عقارب الساعة.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>هذه المحاولة: لا نقطة. ليس هناك نقطة تقع النقاط الأخرى جميعها في القوس الذي طوله %1 من الدائرة والممتد منها باتجاه عقارب الساعة.</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. لماذا احتمال كل بداية من البدايات N هو ⁦1/2^(N-1)⁩</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. لماذا احتمال كل بداية من البدايات N هو ⁦a^(N-1)⁩</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>وتقع كل نقطة في جانب معيّن باحتمال ⁦1/2⁩، فتقع جميعها فيه باحتمال ⁦(1/2)^(N-1)⁩.</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>هنا N = %1: %2 لكل نقطة.</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>تقع كل نقطة أخرى في القوس الذي طوله %1 من الدائرة والممتد من البداية باتجاه عقارب الساعة باحتمال %1، مستقلةً عن غيرها، فتقع جميعها فيه باحتمال %2. هنا N = %3: %4 لكل نقطة.</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. لماذا تُجمع الأحداث</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>ويصح الأمر نفسه لنصف دائرة كل نقطة من النقاط N، ولا يمكن أن يكون إلا واحد منها حلًّا في كل مرة، لذا فإن احتمال وجود نصف دائرة واحد أو أكثر يكون حلًّا هو ⁦N/2^(N-1)⁩.</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>هنا: %1.</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>القوس الأقصر من نصف الدائرة لا يترك مكانًا لبداية ثانية: الأحداث متنافية فتُجمع، %1.</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>القوس الأطول من نصف الدائرة قد يبدأ من نقطتين في المحاولة نفسها: الأحداث متداخلة، و ⁦N·a^(N-1)⁩ يعدّ هذه المحاولات أكثر من مرة. الجواب الدقيق هو مجموع مبدأ الاحتواء والاستبعاد، %1. وفيما يلي يُعدّ كل نجاح مرة واحدة، للنقطة التي تلي أوسع فجوة.</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>الطريقة %1 تخالف الخطوة 1: لا تأخذ إحدى النقاط بدايةً بل موضعًا ثابتًا، أعلى الدائرة (0)، تقرأ منه باتجاه عقارب الساعة حتى 1 دون أن تعبره أبدًا. لذا لا ترى بدايةً إلا إذا لم يعبر نصف دائرتها الأعلى، كل بداية باحتمال %2 بدلًا من %3، ويستقر تقديرها عند %4.</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>هذه المحاولة: النقطة %1 تبدأ نصف دائرة يحوي النقاط الأخرى، لكن نصف الدائرة هذا يعبر الأعلى، لذا لا تراه الطريقة %2.</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>النجاحات حسب بدايتها</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>النقطة %1: %2، بنسبة %3 (قريبة من %4)</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>يُعدّ كل نجاح مرة واحدة، للنقطة التي تبدأ القوس الحاوي للنقاط الأخرى: مجموع الأعداد يساوي النجاحات، وكل نسبة قريبة من %1.</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>نجاحات هذه الطريقة تبدأ كلها عند أصغر نقطة، أول نقطة بعد الأعلى: يُعدّ كل نجاح مرة واحدة لتلك النقطة، فمجموع الأعداد يساوي نجاحاتها؛ وكل نسبة قريبة من %1 لا من %2.</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>جارٍ عدّ بدايات المحاولات حتى الآن: %1 من %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>%n محاولة</numerusform>
            <numerusform>محاولة واحدة</numerusform>
            <numerusform>محاولتان</numerusform>
            <numerusform>%n محاولات</numerusform>
            <numerusform>%n محاولة</numerusform>
            <numerusform>%n محاولة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>المجموع: %n نجاح، العدد أعلاه.</numerusform>
            <numerusform>المجموع: نجاح واحد، العدد أعلاه.</numerusform>
            <numerusform>المجموع: نجاحان، العدد أعلاه.</numerusform>
            <numerusform>المجموع: %n نجاحات، العدد أعلاه.</numerusform>
            <numerusform>المجموع: %n نجاحًا، العدد أعلاه.</numerusform>
            <numerusform>المجموع: %n نجاح، العدد أعلاه.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>عند تشغيل الصوت، تُصدر كل محاولة نغمة: كلما اتسعت أكبر فجوة بين نقطتين متجاورتين، ارتفعت النغمة.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>عند تشغيل الصوت، تُصدر كل محاولة نغمة: كلما اتسع المدى من أصغر نقطة، ارتفعت النغمة.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>عند تشغيل الصوت، تُصدر كل محاولة نغمة: كلما كبرت أكبر مسافاتها الثلاث، ارتفعت النغمة.</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>نغمة واحدة للنجاح، ونغمتان هابطتان للفشل. وبأسرع من 100 محاولة في الثانية، تُسمع بدلًا من ذلك نغمة خافتة من حين لآخر، ترتفع كلما كبر التقدير.</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2: الدائرة</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3: الكرة</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>على الكرة لا تعمل إلا الطريقة 3، ولنصف كرة فقط (يبقى القوس ⁦1/2⁩).</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>اسحب الكرة، أو اضغط مفاتيح الأسهم عليها، لتدويرها.</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>النقاط على الكرة (اسحبها، أو استعمل مفاتيح الأسهم، لتدويرها)</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>نجاح: نصف الكرة المظلَّل يحوي جميع النقاط؛ وحدّه هو الدائرة العظمى المرسومة.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>فشل: مركز الكرة يقع داخل رباعي السطوح الذي رؤوسه النقاط الأربع (أحرفه مرسومة)، فكل نصف كرة يترك نقطة خارجه.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>فشل: مركز الكرة يقع داخل الغلاف المحدب للنقاط (أحرفه مرسومة)، فكل نصف كرة يترك نقطة خارجه.</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · على الكرة · %3 · البذرة %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>توضع %n نقطة عشوائيًا على كرة. ما احتمال أن تقع جميعها في نصف كرة واحد؟</numerusform>
            <numerusform>توضع نقطة واحدة عشوائيًا على كرة. ما احتمال أن تقع في نصف كرة واحد؟</numerusform>
            <numerusform>توضع نقطتان عشوائيًا على كرة. ما احتمال أن تقعا كلتاهما في نصف كرة واحد؟</numerusform>
            <numerusform>توضع %n نقاط عشوائيًا على كرة. ما احتمال أن تقع جميعها في نصف كرة واحد؟</numerusform>
            <numerusform>توضع %n نقطة عشوائيًا على كرة. ما احتمال أن تقع جميعها في نصف كرة واحد؟</numerusform>
            <numerusform>توضع %n نقطة عشوائيًا على كرة. ما احتمال أن تقع جميعها في نصف كرة واحد؟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>المحاولات الناجحة: %1 من %2 (الاحتمال: %3)</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>المحاولات الناجحة: %1 من 100، P=%2</translation>
    </message>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>توضع ثلاث نقاط عشوائيًا على محيط دائرة.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>ما احتمال أن تقع النقاط الثلاث جميعها في</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>نصف دائرة واحد؟</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>الحلول التجريبية:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>تقوم الاستراتيجية على محاكاة مجموعات عشوائية كثيرة من النقاط، ثم قسمة عدد النتائج الناجحة على عدد المحاولات. والصعوبة في تحديد ما يُعدّ نجاحًا في محاولة واحدة. وتُولَّد كل نقطة على هيئة عدد عشوائي بين 0 و1: هو موضعها جزءًا من دورة كاملة، مقيسًا باتجاه عقارب الساعة بدءًا من الأعلى.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>استراتيجية المحاكاة رقم 1 (خاطئة):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>تفهم هذه الاستراتيجية السؤال على أنه: هل الأعداد العشوائية الثلاثة بين 0 و1 جميعها أصغر من 0.5، أو جميعها أكبر منه؟ تقع كل نقطة في النصف الأيسر أو في النصف الأيمن، فهناك ثماني نتائج يسار/يمين، ولا يُحسب منها إلا اثنتان (أي الربع). وهي تُغفل كل مجموعة نقاط يمتد نصف دائرتها عبر الحد الذي يعود عنده 1 إلى 0.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>استراتيجية المحاكاة رقم 2 (خاطئة):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>رتّب الأعداد الثلاثة واطرح أصغرها من العددين الآخرين، فتُدار النقطة الأولى بذلك إلى الزاوية صفر. ويُحكم بأن النقاط تقع في نصف دائرة واحد إذا كان العددان الآخران بعد ذلك كلاهما أصغر من 0.5 (أو كلاهما أكبر منه). ولهذه الاستراتيجية المشكلة نفسها التي في الاستراتيجية رقم 1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>استراتيجية المحاكاة رقم 3 (نجاح!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>رتّب الأعداد، ثم أضف 1.0 مؤقتًا إلى أصغر قيمة وألحِق الناتج في آخر القائمة بوصفه أكبر قيمة. افحص الفجوة بين كل قيمة والقيمة الأكبر التالية لها مباشرة. فالفجوة التي تساوي 0.5 أو أكثر تعني أن جميع النقاط تقع في نصف الدائرة الآخر: النصف الذي يحدده القطر المارّ بتلك النقطة.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>استراتيجية المحاكاة رقم 4 (نجاح! – بلا ترتيب):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>خذ النقطة الأولى. علّمها هي والنقطة التي تبعد عنها نصف دورة بدايةً ونهايةً لنصف دائرتها. وصنّف كل نقطة أخرى يسارًا أو يمينًا، بحسب وقوعها بين البداية والنهاية أو عدم وقوعها. فإن وُجد الجانبان كلاهما فليس نصف الدائرة هذا حلًّا، وإلا فهو حل. وتابع مع أنصاف دوائر النقاط الأخرى حتى يكون أحدها حلًّا أو لا يبقى منها شيء.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>تطبّق الأزرار أدناه هذه الاستراتيجيات. تُجري كل تجربة مليون محاولة، وتذكر عدد المحاولات التي تقع فيها جميع النقاط في نصف دائرة واحد على الأقل، والاحتمال في صورة عدد عشري. ونُفِّذت الاستراتيجيتان «الخاطئتان» لثلاث نقاط فقط. أما الناجحتان فيمكن تشغيلهما من 2 إلى 10 نقاط، وتعرضان أول 100 محاولة في القائمة المجاورة، حيث يُظهر النقر على نتيجة نقاطَها وأنصاف دوائرها في صورة صغيرة.</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>الحل التحليلي:</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>خذ N من النقاط العشوائية، وأدِر إحداها إلى 0 درجة بطرح قيمتها من القيم N جميعها. يكون نصف دائرة هذه النقطة الأولى حلًّا عندما تقع النقاط ⁦N-1⁩ الأخرى جميعها في الجانب نفسه من القطر الممتد من 0 إلى طرفه الآخر عند 180 درجة: الجانب الواقع منها باتجاه عقارب الساعة. وتقع كل نقطة في جانب معيّن باحتمال ⁦1/2⁩، فتقع جميعها فيه باحتمال ⁦(1/2)^(N-1)⁩. ويصح الأمر نفسه لنصف دائرة كل نقطة من النقاط N، ولا يمكن أن يكون إلا واحد منها حلًّا في كل مرة، لذا فإن احتمال وجود نصف دائرة واحد أو أكثر يكون حلًّا هو ⁦N/2^(N-1)⁩. مثلًا: ⁦N&#xa0;=&#xa0;3⁩ يعطي ⁦P = 3/4 = 0.75⁩، و ⁦N&#xa0;=&#xa0;4⁩ يعطي ⁦P = 4/8 = 0.500⁩، و ⁦N&#xa0;=&#xa0;5⁩ يعطي ⁦P = 5/16 = 0.3125⁩.</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>طريقة 1 (خاطئة)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>طريقة 2 (خاطئة)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>طريقة 3 (صحيحة)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>طريقة 4 (صحيحة)</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>مشاهدة المحاولات</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>العودة إلى النافذة</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>القوس (جزء من الدائرة)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>«%1» ليس جزءًا من الدائرة أكبر من 0 ولا يزيد على 1: يبقى القوس %2.</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>الطريقتان 1 و2 تحكمان على نصف الدائرة فقط.</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>تخمينك أولًا (عدد عشري أو كسر؛ يمكن تركه فارغًا)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>«%1» ليس احتمالًا بين 0 و1: لم يُرسم أي تخمين.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>خطوة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة الضبط</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>محاولة واحدة في الثانية</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>%1 محاولة/ثانية</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>بأقصى سرعة، حتى</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>عدد المحاولات بأقصى سرعة</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%1 %2: التقدير %3</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>المحاولة %1: نجاح</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>المحاولة %1: فشل</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>نجاح: القوس المظلَّل الذي طوله %1 من الدائرة يحوي جميع النقاط.</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>فشل: كل فجوة بين نقطتين متجاورتين أقصر من %2 (أكبرها: %1).</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>تقيس الطريقة 1 المسافات الثلاث على امتداد 0 إلى 1، ولا تقيسها أبدًا عبر القمة: أكبرها %1، ويجب أن تبقى أصغر من 0.5.</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>تقيس الطريقة 2 المدى من أصغر نقطة على امتداد 0 إلى 1، ولا تقيسه أبدًا عبر القمة: %1، ويجب أن يبقى أصغر من 0.5.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>نجاح: تجرّب الطريقة 4 القطر المارّ بكل نقطة، نقطةً تلو الأخرى، والقطر المارّ بالنقطة %1 يترك جميع النقاط الأخرى في جانب واحد.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>فشل: جرّبت الطريقة 4 القطر المارّ بكل نقطة من النقاط وعددها %1، ولكل قطر منها نقاط أخرى على جانبيه.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>نجاح: تجرّب الطريقة 4 قوسًا طوله %2 يبدأ من كل نقطة، نقطةً تلو الأخرى، في الاتجاهين، والقوس الذي يبدأ من النقطة %1 يحوي جميع النقاط الأخرى.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>فشل: جرّبت الطريقة 4 قوسًا طوله %2 يبدأ من كل نقطة من النقاط وعددها %1، في الاتجاهين، ولا يحوي أيٌّ منها جميع النقاط الأخرى.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>نجاح</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>تتفق الطريقة 3 معها في الحكم على النقاط نفسها.</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>تخالفها الطريقة 3 في الحكم على النقاط نفسها!</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>المحاولة التالية التي تخالف فيها الطريقة 3</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>تتفق الطريقة 3 في الحكم على جميع المحاولات التالية، وعددها %1.</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>اضغط «تشغيل» أو «خطوة» (مفتاح المسافة للتشغيل والإيقاف المؤقت، والسهم الأيمن للتقدم خطوة).</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>إظهار الإجابة</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>إخفاء الإجابة</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>المحاولات حتى الآن (مقياس لوغاريتمي)</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>التقدير</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>الإجابة %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>⁦±2⁩ خطأ معياري حول الإجابة</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>حيث تستقر هذه الطريقة الخاطئة: %1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>تخمينك %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>التشغيل بصيغة CSV</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>المخطط بصيغة SVG</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>المخطط بصيغة PNG</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · القوس %3 · %4 · البذرة %5</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>القيمة %1=%2 في العنوان غير صالحة: تُستخدم القيمة الافتراضية.</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>توضع %n نقطة عشوائيًا على دائرة. ما احتمال أن تقع جميعها في نصف دائرة واحد؟</numerusform>
            <numerusform>توضع نقطة واحدة عشوائيًا على دائرة. ما احتمال أن تقع في نصف دائرة واحد؟</numerusform>
            <numerusform>توضع نقطتان عشوائيًا على دائرة. ما احتمال أن تقعا كلتاهما في نصف دائرة واحد؟</numerusform>
            <numerusform>توضع %n نقاط عشوائيًا على دائرة. ما احتمال أن تقع جميعها في نصف دائرة واحد؟</numerusform>
            <numerusform>توضع %n نقطة عشوائيًا على دائرة. ما احتمال أن تقع جميعها في نصف دائرة واحد؟</numerusform>
            <numerusform>توضع %n نقطة عشوائيًا على دائرة. ما احتمال أن تقع جميعها في نصف دائرة واحد؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>توضع %n نقطة عشوائيًا على دائرة. ما احتمال أن تقع جميعها في قوس واحد طوله %1 من الدائرة؟</numerusform>
            <numerusform>توضع نقطة واحدة عشوائيًا على دائرة. ما احتمال أن تقع في قوس واحد طوله %1 من الدائرة؟</numerusform>
            <numerusform>توضع نقطتان عشوائيًا على دائرة. ما احتمال أن تقعا كلتاهما في قوس واحد طوله %1 من الدائرة؟</numerusform>
            <numerusform>توضع %n نقاط عشوائيًا على دائرة. ما احتمال أن تقع جميعها في قوس واحد طوله %1 من الدائرة؟</numerusform>
            <numerusform>توضع %n نقطة عشوائيًا على دائرة. ما احتمال أن تقع جميعها في قوس واحد طوله %1 من الدائرة؟</numerusform>
            <numerusform>توضع %n نقطة عشوائيًا على دائرة. ما احتمال أن تقع جميعها في قوس واحد طوله %1 من الدائرة؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>توضع %n نقطة عشوائيًا على دائرة. ما احتمال أن تقع جميعها في قوس واحد طوله طول الدائرة كاملة؟</numerusform>
            <numerusform>توضع نقطة واحدة عشوائيًا على دائرة. ما احتمال أن تقع في قوس واحد طوله طول الدائرة كاملة؟</numerusform>
            <numerusform>توضع نقطتان عشوائيًا على دائرة. ما احتمال أن تقعا كلتاهما في قوس واحد طوله طول الدائرة كاملة؟</numerusform>
            <numerusform>توضع %n نقاط عشوائيًا على دائرة. ما احتمال أن تقع جميعها في قوس واحد طوله طول الدائرة كاملة؟</numerusform>
            <numerusform>توضع %n نقطة عشوائيًا على دائرة. ما احتمال أن تقع جميعها في قوس واحد طوله طول الدائرة كاملة؟</numerusform>
            <numerusform>توضع %n نقطة عشوائيًا على دائرة. ما احتمال أن تقع جميعها في قوس واحد طوله طول الدائرة كاملة؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>%n نجاح</numerusform>
            <numerusform>نجاح واحد</numerusform>
            <numerusform>نجاحان</numerusform>
            <numerusform>%n نجاحات</numerusform>
            <numerusform>%n نجاحًا</numerusform>
            <numerusform>%n نجاح</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>في %n محاولة</numerusform>
            <numerusform>في محاولة واحدة</numerusform>
            <numerusform>في محاولتين</numerusform>
            <numerusform>في %n محاولات</numerusform>
            <numerusform>في %n محاولة</numerusform>
            <numerusform>في %n محاولة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>%n نقطة</numerusform>
            <numerusform>نقطة واحدة</numerusform>
            <numerusform>نقطتان</numerusform>
            <numerusform>%n نقاط</numerusform>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>%n محاولة</numerusform>
            <numerusform>محاولة واحدة</numerusform>
            <numerusform>محاولتان</numerusform>
            <numerusform>%n محاولات</numerusform>
            <numerusform>%n محاولة</numerusform>
            <numerusform>%n محاولة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>اكتملت المحاولات المطلوبة وعددها %n: زد عدد المحاولات، أو اضغط «إعادة الضبط».</numerusform>
            <numerusform>اكتملت المحاولة الوحيدة المطلوبة: زد عدد المحاولات، أو اضغط «إعادة الضبط».</numerusform>
            <numerusform>اكتملت المحاولتان المطلوبتان: زد عدد المحاولات، أو اضغط «إعادة الضبط».</numerusform>
            <numerusform>اكتملت المحاولات المطلوبة وعددها %n: زد عدد المحاولات، أو اضغط «إعادة الضبط».</numerusform>
            <numerusform>اكتملت المحاولات المطلوبة وعددها %n: زد عدد المحاولات، أو اضغط «إعادة الضبط».</numerusform>
            <numerusform>اكتملت المحاولات المطلوبة وعددها %n: زد عدد المحاولات، أو اضغط «إعادة الضبط».</numerusform>
        </translation>
    </message>
</context>
</TS>
