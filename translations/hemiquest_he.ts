<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>TForm1</name>
    <message>
        <source>Hemiquest</source>
        <translation>Hemiquest</translation>
    </message>
    <message>
        <source>Spoilers - click &quot;Good&quot; buttons below, or click here to view/hide analytical solution</source>
        <translation>ספוילר: לחצו למטה על כפתורי &quot;נכונה&quot;, או כאן כדי להציג/להסתיר את הפתרון האנליטי</translation>
    </message>
    <message>
        <source># of points per circle </source>
        <translation>נקודות במעגל </translation>
    </message>
    <message>
        <source>First 100 samples (Click a line to see diagram)</source>
        <translation>100 הניסויים הראשונים (לחצו לתרשים)</translation>
    </message>
    <message>
        <source>Draw this sample</source>
        <translation>שרטוט הניסוי הזה</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>אודות Hemiquest</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Points per circle</source>
        <translation>מספר הנקודות במעגל</translation>
    </message>
    <message>
        <source>First 100 samples</source>
        <translation>100 הניסויים הראשונים</translation>
    </message>
    <message>
        <source>Sample diagram</source>
        <translation>תרשים הניסוי</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>הבעיה</translation>
    </message>
    <message>
        <source>Experimental solutions</source>
        <translation>פתרונות ניסויים</translation>
    </message>
    <message>
        <source>Analytical solution</source>
        <translation>פתרון אנליטי</translation>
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
        <translation>התוכנה מלמדת בעיה אחת בהסתברות: ההסתברות ש-N נקודות אקראיות על מעגל נמצאות כולן בתוך חצי מעגל אחד; ההסתברות נאמדת בארבע סימולציות ומחושבת גם בהוכחה.</translation>
    </message>
    <message>
        <source>Licence: MIT.</source>
        <translation>רישיון: MIT.</translation>
    </message>
    <message>
        <source>About Hemiquest</source>
        <translation>אודות Hemiquest</translation>
    </message>
    <message>
        <source>The command line: run &quot;%1&quot; in a terminal, or read &quot;%2&quot;.</source>
        <translation>שורת הפקודה: הריצו את &quot;%1&quot; במסוף, או קראו את &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A browser edition of Hemiquest is in this folder:</source>
        <translation>גרסת דפדפן של Hemiquest נמצאת בתיקייה זו:</translation>
    </message>
</context>
<context>
    <name>hq::chart</name>
    <message>
        <source>N = %1, %2 trials per method, seed %3</source>
        <translation>N = %1, %2 ניסויים לכל שיטה, זרע %3</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>התשובה</translation>
    </message>
    <message>
        <source>%1/2^%2 %3</source>
        <translation>%1/2^%2 %3</translation>
    </message>
    <message>
        <source>settles at %1</source>
        <translation>מתייצב סביב %1</translation>
    </message>
    <message>
        <source>How the estimates settle as the trials grow</source>
        <translation>כיצד האומדנים מתייצבים ככל שמספר הניסויים גדל</translation>
    </message>
    <message>
        <source>How the estimates settle for an arc of %1 of the circle</source>
        <translation>כיצד האומדנים מתייצבים עבור קשת של %1 מהמעגל</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <translation>ניסויים עד כה (סקאלה לוגריתמית)</translation>
    </message>
    <message>
        <source>Estimated probability</source>
        <translation>ההסתברות הנאמדת</translation>
    </message>
    <message>
        <source>the answer ± 2σ/√n: about 95% of good estimates fall in this band (Wilson score)</source>
        <extracomment>The shaded band around the answer: sigma is sqrt(p(1 - p)) of the answer p, n the trials so far. Wilson&apos;s score interval is the name statisticians know.</extracomment>
        <translation>התשובה ⁦± 2σ/√n⁩: כ-95% מהאומדנים הטובים נופלים ברצועה זו (רווח הסמך של וילסון)</translation>
    </message>
    <message>
        <source>%1: N = %2 only, not in this chart</source>
        <translation>%1: רק עבור N = %2, לא בגרף זה</translation>
    </message>
    <message>
        <source>where a bad method settles instead</source>
        <translation>היכן ששיטה שגויה מתייצבת במקום זאת</translation>
    </message>
    <message>
        <source>%1 trials per estimate (Method 1: %2), table seed %3</source>
        <translation>%1 ניסויים לכל אומדן (שיטה 1: %2), זרע הטבלה %3</translation>
    </message>
    <message>
        <source>%1 trials per estimate, table seed %2</source>
        <translation>%1 ניסויים לכל אומדן, זרע הטבלה %2</translation>
    </message>
    <message>
        <source>±2 standard errors: within the markers</source>
        <translation>⁦±2⁩ טעויות תקן: בתוך הסמנים</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors</source>
        <translation>מוטות: ⁦±2⁩ טעויות תקן</translation>
    </message>
    <message>
        <source>Bars: ±2 standard errors; where none is drawn, within the marker</source>
        <translation>מוטות: ⁦±2⁩ טעויות תקן; היכן שלא משורטט מוט, בתוך הסמן</translation>
    </message>
    <message>
        <source>All N points within one semicircle: estimates and the answer</source>
        <translation>כל N הנקודות בתוך חצי מעגל אחד: האומדנים והתשובה</translation>
    </message>
    <message>
        <source>All N points within one arc of %1 of the circle: estimates and the answer</source>
        <translation>כל N הנקודות בתוך קשת אחת של %1 מהמעגל: האומדנים והתשובה</translation>
    </message>
    <message>
        <source>Points per circle N</source>
        <translation>מספר הנקודות במעגל N</translation>
    </message>
    <message>
        <source>Probability (log scale)</source>
        <translation>הסתברות (סקאלה לוגריתמית)</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>הסתברות</translation>
    </message>
    <message>
        <source>The answer N/2^(N−1), at whole N only</source>
        <translation>התשובה ⁦N/2^(N−1)⁩, עבור N שלם בלבד</translation>
    </message>
    <message>
        <source>The exact answer, at whole N only</source>
        <translation>התשובה המדויקת, עבור N שלם בלבד</translation>
    </message>
    <message>
        <source>A guide for the eye from one answer to the next</source>
        <translation>קו עזר לעין מתשובה אחת לבאה אחריה</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method&apos;s name in a chart&apos;s legend, where there is room: write it out in full. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>שיטה 1 (שגויה)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>שיטה 2 (שגויה)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>שיטה 3 (נכונה)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>שיטה 4 (נכונה)</translation>
    </message>
    <message>
        <source>the chart could not be drawn at this size</source>
        <translation>לא ניתן היה לשרטט את הגרף בגודל זה</translation>
    </message>
    <message>
        <source>How the estimates settle on the sphere in %1 dimensions</source>
        <translation>כיצד האומדנים מתייצבים על הספירה ב-%1 ממדים</translation>
    </message>
    <message>
        <source>All N points within one hemisphere of the sphere in %1 dimensions: estimates and the answer</source>
        <translation>כל N הנקודות בתוך חצי ספירה אחת של הספירה ב-%1 ממדים: האומדנים והתשובה</translation>
    </message>
    <message>
        <source>Points per sphere N</source>
        <translation>מספר הנקודות על הספירה N</translation>
    </message>
</context>
<context>
    <name>hq::cli</name>
    <message>
        <source>hemiquest: no display could be opened; the window needs one (run, table and converge do not)</source>
        <translation>hemiquest: לא ניתן היה לפתוח תצוגה; החלון זקוק לתצוגה (הפקודות run, table ו-converge אינן זקוקות לה)</translation>
    </message>
    <message>
        <source>hemiquest: Qt could not start</source>
        <translation>hemiquest: לא ניתן היה להפעיל את Qt</translation>
    </message>
    <message>
        <source>hemiquest: the chart cannot be drawn: Qt&apos;s offscreen platform did not start</source>
        <translation>hemiquest: לא ניתן לשרטט את הגרף: פלטפורמת ה-offscreen של Qt לא הופעלה</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot takes a file ending in .svg, .png or .pdf, not &quot;%2&quot;</source>
        <translation>hemiquest %1: --plot מקבלת קובץ עם סיומת .svg, .png או .pdf, לא &quot;%2&quot;</translation>
    </message>
    <message>
        <source>hemiquest %1: --plot cannot write &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: --plot אינה יכולה לכתוב את &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>hemiquest %1: %2</source>
        <translation>hemiquest %1: %2</translation>
    </message>
    <message>
        <source>hemiquest %1: the chart could not be written to &quot;%2&quot;: %3</source>
        <translation>hemiquest %1: לא ניתן היה לכתוב את הגרף אל &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>hemiquest: out of memory</source>
        <translation>hemiquest: אין די זיכרון</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; did you mean %2? (see hemiquest --help)</source>
        <translation>פקודה לא מוכרת &quot;%1&quot;; האם התכוונתם ל-%2? (ראו hemiquest --help)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are run, table and converge (see hemiquest --help)</source>
        <translation>פקודה לא מוכרת &quot;%1&quot;; הפקודות הן run, table ו-converge (ראו hemiquest --help)</translation>
    </message>
    <message>
        <source>the command %1 must come first: hemiquest %1 [options]</source>
        <translation>הפקודה %1 חייבת לבוא ראשונה: hemiquest %1 [אפשרויות]</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;; it takes %2</source>
        <translation>ארגומנט לא צפוי &quot;%1&quot;; הפקודה מקבלת %2</translation>
    </message>
    <message>
        <source>unknown option %1; did you mean %2? It takes %3</source>
        <translation>אפשרות לא מוכרת %1; האם התכוונתם ל-%2? הפקודה מקבלת %3</translation>
    </message>
    <message>
        <source>unknown option %1; it takes %2</source>
        <translation>אפשרות לא מוכרת %1; הפקודה מקבלת %2</translation>
    </message>
    <message>
        <source>%1 is an option of a command, not of the window; see hemiquest --help</source>
        <translation>האפשרות %1 שייכת לפקודה, לא לחלון; ראו hemiquest --help</translation>
    </message>
    <message>
        <source>%1 is not an option of %2; it takes %3</source>
        <translation>לפקודה %2 אין אפשרות %1; היא מקבלת %3</translation>
    </message>
    <message>
        <source>%1 is one of Qt&apos;s options for the window; %2 opens none</source>
        <translation>האפשרות %1 היא מאפשרויות Qt לחלון; הפקודה %2 אינה פותחת חלון</translation>
    </message>
    <message>
        <source>%1 needs a value: %2</source>
        <translation>האפשרות %1 דורשת ערך: %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>האפשרות %1 אינה מקבלת ערך</translation>
    </message>
    <message>
        <source>%1 must be %2, not &quot;%3&quot;</source>
        <translation>הערך של %1 חייב להיות %2, לא &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>האפשרות %1 ניתנה יותר מפעם אחת</translation>
    </message>
    <message>
        <source>%1 is required: %2</source>
        <translation>האפשרות %1 נדרשת: %2</translation>
    </message>
    <message>
        <source>--samples goes with --format text or json, not csv</source>
        <translation>האפשרות --samples פועלת יחד עם --format text או json, לא עם csv</translation>
    </message>
    <message>
        <source>%1 shapes a chart and goes with --plot FILE</source>
        <translation>האפשרות %1 מעצבת את הגרף ופועלת יחד עם --plot FILE</translation>
    </message>
    <message>
        <source>--points: Method %1 always takes %2 points, not %3</source>
        <translation>--points: שיטה %1 לוקחת תמיד %2 נקודות, לא %3</translation>
    </message>
    <message>
        <source>--size and --dpi make a PNG chart of more than %1 pixels a side</source>
        <translation>השילוב של --size ושל --dpi יוצר גרף PNG שאורך צלעו עולה על %1 פיקסלים</translation>
    </message>
    <message>
        <source>%1: Method %2 is defined for the semicircle only, not for --arc %3; take Method 3 or 4</source>
        <translation>%1: שיטה %2 מוגדרת לחצי מעגל בלבד, לא עבור --arc %3; בחרו בשיטה 3 או 4</translation>
    </message>
    <message>
        <source>%1: the range %2 is reversed; write %3</source>
        <translation>%1: גבולות הטווח %2 הפוכים; כתבו %3</translation>
    </message>
    <message>
        <source>Hemiquest: how the estimates settle</source>
        <translation>Hemiquest: כיצד האומדנים מתייצבים</translation>
    </message>
    <message>
        <source>[Qt&apos;s options]</source>
        <translation>[אפשרויות Qt]</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>שימוש:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>אפשרויות:</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>פקודות:</translation>
    </message>
    <message>
        <source>hemiquest COMMAND --help shows a command&apos;s options. Ctrl+C stops a run (status 130); a bad command line gives status 2.</source>
        <translation>הפקודה hemiquest COMMAND --help מציגה את האפשרויות של פקודה. Ctrl+C עוצר הרצה (קוד יציאה 130); שורת פקודה שגויה מחזירה קוד יציאה 2.</translation>
    </message>
    <message>
        <source>1, 2, 3 or 4</source>
        <translation>1, 2, 3 או 4</translation>
    </message>
    <message>
        <source>the method to run (the window&apos;s four buttons)</source>
        <translation>השיטה להרצה (ארבעת הכפתורים של החלון)</translation>
    </message>
    <message>
        <source>a comma-separated list of 1, 2, 3 and 4, such as 1,2,3,4</source>
        <translation>רשימה של 1, 2, 3 ו-4 מופרדים בפסיקים, למשל 1,2,3,4</translation>
    </message>
    <message>
        <source>the methods, in this order (default 1,2,3,4)</source>
        <translation>השיטות, בסדר הזה (ברירת מחדל 1,2,3,4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10</source>
        <translation>מספר שלם מ-1 עד 10</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 takes 3 only)</source>
        <translation>מספר הנקודות במעגל (ברירת מחדל 3; שיטה 1 לוקחת 3 בלבד)</translation>
    </message>
    <message>
        <source>a point count or a range of them from 1 to 10, such as 3, 1-10 or 2-4,8</source>
        <translation>מספר נקודות או טווח של מספרים כאלה מ-1 עד 10, למשל 3, 1-10 או 2-4,8</translation>
    </message>
    <message>
        <source>the point counts of the table (default 1-10; Method 1 gives its one row at 3)</source>
        <translation>מספרי הנקודות בטבלה (ברירת מחדל 1-10; שיטה 1 נותנת את השורה היחידה שלה עבור 3)</translation>
    </message>
    <message>
        <source>points per circle (default 3; Method 1 runs at 3)</source>
        <translation>מספר הנקודות במעגל (ברירת מחדל 3; שיטה 1 רצה עם 3)</translation>
    </message>
    <message>
        <source>a fraction of the circle above 0 and at most 1, such as 1/3, 0.25 or 2/3</source>
        <translation>חלק מהמעגל, גדול מ-0 ולכל היותר 1, למשל 1/3, 0.25 או 2/3</translation>
    </message>
    <message>
        <source>the arc the points must lie within, as a fraction of the circle (default 1/2, the semicircle; any other takes Methods 3 and 4 only)</source>
        <translation>הקשת שבתוכה הנקודות צריכות להימצא, כחלק מהמעגל (ברירת מחדל 1/2, חצי המעגל; כל קשת אחרת רק עם שיטות 3 ו-4)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 10^12, such as 1000000, 1e6 or 1_000_000</source>
        <translation>מספר שלם מ-1 עד ⁦10^12⁩, למשל 1000000, 1e6 או 1_000_000</translation>
    </message>
    <message>
        <source>trials per run (default the window&apos;s: 1000000, 100000 for Method 1)</source>
        <translation>מספר הניסויים בכל הרצה (ברירת המחדל כמו בחלון: 1000000, ו-100000 לשיטה 1)</translation>
    </message>
    <message>
        <source>a whole number from 100 to 10^12, such as 10000000, 1e7 or 10_000_000</source>
        <translation>מספר שלם מ-100 עד ⁦10^12⁩, למשל 10000000, 1e7 או 10_000_000</translation>
    </message>
    <message>
        <source>trials per method (default 10000000)</source>
        <translation>מספר הניסויים לכל שיטה (ברירת מחדל 10000000)</translation>
    </message>
    <message>
        <source>a whole number from 0 to 18446744073709551615</source>
        <translation>מספר שלם מ-0 עד 18446744073709551615</translation>
    </message>
    <message>
        <source>makes the runs reproducible (default: a seed from the clock)</source>
        <translation>מאפשרת לשחזר את ההרצות (ברירת מחדל: זרע הנלקח מהשעון)</translation>
    </message>
    <message>
        <source>a whole number from 1 to 1024</source>
        <translation>מספר שלם מ-1 עד 1024</translation>
    </message>
    <message>
        <source>threads to run on (default every hardware thread)</source>
        <translation>מספר התהליכונים להרצה (ברירת מחדל: כל תהליכוני החומרה)</translation>
    </message>
    <message>
        <source>first the sample lines the window would list</source>
        <translation>מציגה קודם את שורות הניסויים שהחלון היה מציג</translation>
    </message>
    <message>
        <source>text, csv or json</source>
        <translation>text, csv או json</translation>
    </message>
    <message>
        <source>text (default), csv or json</source>
        <translation>text (ברירת מחדל), csv או json</translation>
    </message>
    <message>
        <source>a file the chart can be written to, or - for standard output</source>
        <translation>קובץ שאפשר לכתוב אליו את הגרף, או - לפלט התקני</translation>
    </message>
    <message>
        <source>also draws the chart in FILE, as SVG, PNG or PDF by its extension; - is standard output</source>
        <translation>משרטטת גם את הגרף בקובץ FILE, כ-SVG, PNG או PDF לפי הסיומת שלו; - הוא הפלט התקני</translation>
    </message>
    <message>
        <source>a width and a height in inches from 1 to 50, such as 13.33x7.5, or one of 16:9, 4:3, a4, a4-portrait, letter and letter-portrait</source>
        <translation>רוחב וגובה באינצ&apos;ים מ-1 עד 50, למשל 13.33x7.5, או אחד מאלה: 16:9, 4:3, a4, a4-portrait, letter ו-letter-portrait</translation>
    </message>
    <message>
        <source>the chart&apos;s size in inches, such as 13.33x7.5, or 16:9, 4:3, a4, a4-portrait, letter or letter-portrait (default the chart&apos;s own)</source>
        <translation>גודל הגרף באינצ&apos;ים, למשל 13.33x7.5, או 16:9, 4:3, a4, a4-portrait, letter או letter-portrait (ברירת מחדל: הגודל של הגרף עצמו)</translation>
    </message>
    <message>
        <source>a whole number from 24 to 1200</source>
        <translation>מספר שלם מ-24 עד 1200</translation>
    </message>
    <message>
        <source>pixels per inch of a PNG chart (default 192)</source>
        <translation>פיקסלים לאינץ&apos; בגרף PNG (ברירת מחדל 192)</translation>
    </message>
    <message>
        <source>the chart&apos;s probability axis on a log scale</source>
        <translation>ציר ההסתברות של הגרף בסקאלה לוגריתמית</translation>
    </message>
    <message>
        <source>shows this help</source>
        <translation>מציגה עזרה זו</translation>
    </message>
    <message>
        <source>shows the program&apos;s version</source>
        <translation>מציגה את גרסת התוכנה</translation>
    </message>
    <message>
        <source>the window</source>
        <translation>החלון</translation>
    </message>
    <message>
        <source>N points fall at random on a circle: what is the chance that all of them lie within one semicircle? Without a command hemiquest opens its window: four Monte Carlo methods started by buttons, two wrong and two right, and the exact answer N/2^(N-1). With --seed the window&apos;s runs are reproducible: the same presses show the same samples and messages. The window also takes Qt&apos;s own options, such as -style fusion, -reverse, -platform xcb or -session ID.</source>
        <translation>על מעגל נופלות באקראי N נקודות: מה ההסתברות שכולן נמצאות בתוך חצי מעגל אחד? ללא פקודה, hemiquest פותחת את החלון שלה: ארבע שיטות מונטה קרלו המופעלות בכפתורים, שתיים שגויות ושתיים נכונות, והתשובה המדויקת N/2^(N-1). עם --seed אפשר לשחזר את ההרצות בחלון: אותן לחיצות מציגות אותם ניסויים ואותן הודעות. החלון מקבל גם את האפשרויות של Qt עצמה, כגון -style fusion, -reverse, -platform xcb או -session ID.</translation>
    </message>
    <message>
        <source>one of the window&apos;s methods, as many trials as asked, on every core</source>
        <translation>אחת משיטות החלון, עם כל מספר ניסויים שתבקשו, על כל הליבות</translation>
    </message>
    <message>
        <source>Runs one of the window&apos;s four methods without the window, on every core. Its text is the window&apos;s result message; --samples first lists the lines the window would list. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>מריצה אחת מארבע השיטות של החלון בלי החלון, על כל הליבות. הטקסט שלה הוא הודעת התוצאה של החלון; עם --samples היא מציגה קודם את השורות שהחלון היה מציג. אותם ארגומנטים עם אותו --seed נותנים אותו פלט, יהיה ערכו של --threads אשר יהיה.</translation>
    </message>
    <message>
        <source>runs the methods for each point count, next to the answer N/2^(N-1)</source>
        <translation>מריצה את השיטות לכל מספר נקודות, לצד התשובה N/2^(N-1)</translation>
    </message>
    <message>
        <source>Runs each method at each point count (Method 1 once, at 3) and gives for each its estimate, standard error, the value the method tends to and the answer N/2^(N-1). Each row has its own seed, with which run repeats it. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>מריצה כל שיטה עבור כל מספר נקודות (את שיטה 1 פעם אחת, עבור 3) ונותנת לכל אחת את האומדן שלה, את טעות התקן, את הערך שאליו השיטה שואפת ואת התשובה N/2^(N-1). לכל שורה יש זרע משלה, שבעזרתו הפקודה run חוזרת עליה. אותם ארגומנטים עם אותו --seed נותנים אותו פלט, יהיה ערכו של --threads אשר יהיה.</translation>
    </message>
    <message>
        <source>follows each method&apos;s running estimate as its trials grow</source>
        <translation>עוקבת אחר האומדן המצטבר של כל שיטה ככל שמספר הניסויים שלה גדל</translation>
    </message>
    <message>
        <source>Runs each method once to T trials and reports its running estimate at checkpoints spaced evenly on a log scale, ten per decade from 100 trials on (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) and T itself, in table&apos;s columns; the chart draws ±2 standard errors around the answer. Each method runs with the seed of table&apos;s row for that method and point count, so that run with the last row&apos;s seed repeats that row. The same arguments with the same --seed give the same output, whatever --threads is.</source>
        <translation>מריצה כל שיטה פעם אחת עד T ניסויים ומדווחת על האומדן המצטבר שלה בנקודות ביקורת הפרוסות באופן אחיד בסקאלה לוגריתמית, עשר לכל סדר גודל החל מ-100 ניסויים (100, 126, 158, 200, 251, 316, 398, 501, 631, 794, 1000, 1260, ...) וב-T עצמו, בעמודות של table; הגרף משרטט ±2 טעויות תקן סביב התשובה. כל שיטה רצה עם הזרע של השורה ב-table עבור אותה שיטה ואותו מספר נקודות, כך ש-run עם הזרע של השורה האחרונה חוזרת על אותה שורה. אותם ארגומנטים עם אותו --seed נותנים אותו פלט, יהיה ערכו של --threads אשר יהיה.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>זוהי תיקייה</translation>
    </message>
    <message>
        <source>it is a loop of symbolic links</source>
        <translation>זוהי לולאה של קישורים סמליים</translation>
    </message>
    <message>
        <source>its folder does not take new files: %1</source>
        <translation>התיקייה שלו אינה מקבלת קבצים חדשים: %1</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <translation>לא ניתן לפתוח את התיקייה שלו: %1</translation>
    </message>
    <message>
        <source>it is a folder that does not exist</source>
        <translation>זוהי תיקייה שאינה קיימת</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>התיקייה שלו אינה קיימת</translation>
    </message>
    <message>
        <source>it is a symbolic link in a shared folder that belongs to another user; give the file it points to instead</source>
        <translation>זהו קישור סמלי בתיקייה משותפת השייכת למשתמש אחר; ציינו במקומו את הקובץ שהוא מצביע עליו</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link in a shared folder that belongs to another user; give the folder it points to instead</source>
        <translation>תיקייה בנתיב שלו היא קישור סמלי בתיקייה משותפת השייכת למשתמש אחר; ציינו במקומה את התיקייה שהקישור מצביע עליה</translation>
    </message>
    <message>
        <source>it is another user&apos;s FIFO in a shared folder; give another name</source>
        <translation>זהו FIFO של משתמש אחר בתיקייה משותפת; בחרו שם אחר</translation>
    </message>
    <message>
        <source>it is another user&apos;s file in a shared folder; give another name</source>
        <translation>זהו קובץ של משתמש אחר בתיקייה משותפת; בחרו שם אחר</translation>
    </message>
    <message>
        <source>it is a disk (a block device)</source>
        <translation>זהו דיסק (התקן בלוקים)</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>זהו שקע (socket)</translation>
    </message>
    <message>
        <source>it is neither a file nor a device nor a FIFO</source>
        <translation>הוא אינו קובץ, אינו התקן ואינו FIFO</translation>
    </message>
    <message>
        <source>it is a FIFO that no program reads; start its reader first</source>
        <translation>זהו FIFO שאף תוכנה אינה קוראת ממנו; הפעילו קודם את התוכנה הקוראת</translation>
    </message>
    <message>
        <source>it is not writable: %1</source>
        <translation>לא ניתן לכתוב אליו: %1</translation>
    </message>
    <message>
        <source>it changed while it was being opened</source>
        <translation>הוא השתנה בזמן שנפתח</translation>
    </message>
    <message>
        <source>it is the standard output; --plot - writes the chart there alone</source>
        <translation>זהו הפלט התקני; --plot - כותבת לשם את הגרף בלבד</translation>
    </message>
    <message>
        <source>it is the standard error output</source>
        <translation>זהו פלט השגיאות התקני</translation>
    </message>
    <message>
        <source>it has other names (hard links) and lies in a shared folder</source>
        <translation>יש לו שמות נוספים (קישורים קשיחים) והוא נמצא בתיקייה משותפת</translation>
    </message>
    <message>
        <source>it was removed during the run</source>
        <translation>הוא הוסר במהלך ההרצה</translation>
    </message>
    <message>
        <source>it was replaced by another file during the run; that file is left alone</source>
        <translation>הוא הוחלף בקובץ אחר במהלך ההרצה; הקובץ ההוא נשאר ללא שינוי</translation>
    </message>
    <message>
        <source>its folder was moved or removed during the run</source>
        <translation>התיקייה שלו הועברה או הוסרה במהלך ההרצה</translation>
    </message>
    <message>
        <source>another file took its name during the run; that file is left alone</source>
        <translation>קובץ אחר קיבל את שמו במהלך ההרצה; הקובץ ההוא נשאר ללא שינוי</translation>
    </message>
    <message numerus="yes">
        <source>%1 billion trials/s</source>
        <translation>
            <numerusform>%1 מיליארד ניסויים לשנייה</numerusform>
            <numerusform>%1 מיליארד ניסויים לשנייה</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 million trials/s</source>
        <translation>
            <numerusform>%1 מיליון ניסויים לשנייה</numerusform>
            <numerusform>%1 מיליון ניסויים לשנייה</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 trials/s</source>
        <translation>%1 ניסויים לשנייה</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 שנ׳</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 דק׳ %2 שנ׳</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 שע׳ %2 דק׳</translation>
    </message>
    <message>
        <source>  %1  %2 left</source>
        <extracomment>The progress line after its percentage: %1 the rate (&quot;812.3 million trials/s&quot;), %2 the time left (&quot;7 s&quot;).</extracomment>
        <translation>  %1  נותרו %2</translation>
    </message>
    <message>
        <source>hemiquest: the output could not be written</source>
        <translation>hemiquest: לא ניתן היה לכתוב את הפלט</translation>
    </message>
    <message>
        <source>seed %1, repeat with --seed %1</source>
        <translation>זרע %1; לחזרה: --seed %1</translation>
    </message>
    <message>
        <source>Arc: %1 of the circle</source>
        <extracomment>The arc of --arc as a fraction such as 1/3 (or 1, the whole circle).</extracomment>
        <translation>קשת: %1 מהמעגל</translation>
    </message>
    <message>
        <source>Hemiquest: estimates and the answer</source>
        <translation>Hemiquest: האומדנים והתשובה</translation>
    </message>
    <message>
        <source>%1 %2: Method %3 is defined on the circle only; in %2 dimensions take Method 3</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6), %3 the method asked for.</extracomment>
        <translation>%1 %2: שיטה %3 מוגדרת למעגל בלבד; ב-%2 ממדים בחרו בשיטה 3</translation>
    </message>
    <message>
        <source>%1 %2: --arc asks about the circle only; in %2 dimensions the question is one hemisphere, without --arc</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: האפשרות --arc עוסקת במעגל בלבד; ב-%2 ממדים השאלה היא חצי ספירה אחת, בלי --arc</translation>
    </message>
    <message>
        <source>%1 %2: the sample lines are the circle&apos;s; leave out --samples</source>
        <extracomment>%1 is --dimension, %2 its value (3 to 6).</extracomment>
        <translation>%1 %2: שורות הניסויים שייכות למעגל; השמיטו את --samples</translation>
    </message>
    <message>
        <source>a whole number from 2 to 6</source>
        <translation>מספר שלם מ-2 עד 6</translation>
    </message>
    <message>
        <source>the points on the sphere in D dimensions, all to lie within one hemisphere (default 2, the circle; 3 to 6 take Method 3 only)</source>
        <extracomment>D = 2 is the circle of the puzzle; D = 3 the ordinary sphere, with hemispheres for semicircles.</extracomment>
        <translation>הנקודות על הספירה ב-D ממדים, כולן בתוך חצי ספירה אחת (ברירת מחדל 2, המעגל; 3 עד 6 רק עם שיטה 3)</translation>
    </message>
    <message>
        <source>The sphere in %1 dimensions: all points within one hemisphere</source>
        <extracomment>The first line of a text output with --dimension D for D = 3 to 6: the points lie on the sphere in D dimensions (the ordinary sphere for 3), and the question is whether all lie within one hemisphere.</extracomment>
        <translation>הספירה ב-%1 ממדים: כל הנקודות בתוך חצי ספירה אחת</translation>
    </message>
</context>
<context>
    <name>hq::diagram</name>
    <message>
        <source>1 point at %1</source>
        <extracomment>The diagram&apos;s description for screen readers; %1 the positions of the points, written with a point as the diagram reads them.</extracomment>
        <translation>נקודה אחת במיקום %1</translation>
    </message>
    <message>
        <source>%1 points at %2</source>
        <extracomment>%1 the number of points, %2 their positions.</extracomment>
        <translation>%1 נקודות במיקומים %2</translation>
    </message>
    <message>
        <source>Empty circle</source>
        <translation>מעגל ריק</translation>
    </message>
    <message>
        <source>%1; no diameters</source>
        <translation>%1; ללא קטרים</translation>
    </message>
    <message>
        <source>%1; a diameter through it</source>
        <translation>%1; קוטר העובר דרכה</translation>
    </message>
    <message>
        <source>%1; diameters through all</source>
        <translation>%1; קטרים העוברים דרך כולן</translation>
    </message>
    <message>
        <source>%1; a diameter through the first</source>
        <translation>%1; קוטר העובר דרך הראשונה</translation>
    </message>
    <message>
        <source>%1; diameters through the first %2</source>
        <translation>%1; קטרים העוברים דרך %2 הראשונות</translation>
    </message>
</context>
<context>
    <name>hq::errors</name>
    <message>
        <source>Floating point overflow.</source>
        <translation>גלישה בחישוב בנקודה צפה.</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>אין די זיכרון.</translation>
    </message>
</context>
<context>
    <name>hq::guide</name>
    <message>
        <source>%1: a teacher&apos;s guide</source>
        <extracomment>The guide&apos;s heading and the browser tab&apos;s title. %1 the program&apos;s name.</extracomment>
        <translation>%1: מדריך למורה</translation>
    </message>
    <message>
        <source>One puzzle for a lesson of about ten minutes: N points fall at random on a circle; what is the chance that all of them lie within one semicircle? The page answers it three ways at once: by simulation, by single trials drawn on a circle, and by the exact answer %1.</source>
        <extracomment>%1 the exact answer as a formula (N/2^(N-1)).</extracomment>
        <translation>בעיה אחת לפעילות של כעשר דקות בשיעור: N נקודות נופלות באקראי על מעגל; מה ההסתברות שכולן נמצאות בתוך חצי מעגל אחד? הדף עונה עליה בשלוש דרכים בבת אחת: בסימולציה, בניסויים בודדים המשורטטים על מעגל, ובתשובה המדויקת %1.</translation>
    </message>
    <message>
        <source>Learning goals</source>
        <translation>מטרות למידה</translation>
    </message>
    <message>
        <source>Estimate a probability by counting the successes of many random trials, and expect a second run to give a slightly different estimate.</source>
        <translation>לאמוד הסתברות על ידי ספירת ההצלחות בניסויים אקראיים רבים, ולצפות שהרצה שנייה תיתן אומדן שונה במקצת.</translation>
    </message>
    <message>
        <source>See that a simulation answers the question its test asks: two of the methods give a plausible number for the wrong question.</source>
        <translation>להבין שסימולציה עונה על השאלה שהבדיקה שלה שואלת: שתיים מהשיטות נותנות מספר סביר, אבל לשאלה אחרת.</translation>
    </message>
    <message>
        <source>Follow the argument for the exact answer %1 and check it against the estimates for 3, 4 and 5 points.</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>לעקוב אחר ההוכחה של התשובה המדויקת %1 ולבדוק אותה מול האומדנים עבור 3, 4 ו-5 נקודות.</translation>
    </message>
    <message>
        <source>A ten-minute activity</source>
        <translation>פעילות של עשר דקות</translation>
    </message>
    <message>
        <source>Show the page on the projector, or give every student the same address with %1 (below), so that all see the same samples.</source>
        <extracomment>%1 the address&apos;s option for the seed (&quot;?seed=&quot;, a name: keep it).</extracomment>
        <translation>הציגו את הדף במקרן, או תנו לכל התלמידים את אותה כתובת עם %1 (ראו למטה), כדי שכולם יראו את אותם ניסויים.</translation>
    </message>
    <message>
        <source>Read the puzzle at the top left aloud with 3 points, and ask for guesses before anyone presses anything. Keep the spoiler closed. (1 minute)</source>
        <translation>קראו בקול את הבעיה שבראש הדף עם 3 נקודות, ובקשו ניחושים לפני שמישהו לוחץ על משהו. השאירו את הספוילר סגור. (דקה אחת)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: about 0.750. Ask whether a second press gives the same count (it does not: it moves by some hundreds in a million trials, the spread of any estimate from random trials), and what 4 and 5 points give. (2 minutes)</source>
        <extracomment>%1 the caption of the button of Method 3, as the page shows it.</extracomment>
        <translation>לחצו על &quot;%1&quot;: בערך 0.750. שאלו אם לחיצה שנייה נותנת את אותה ספירה (לא: היא זזה בכמה מאות במיליון ניסויים, וזה הפיזור של כל אומדן המבוסס על ניסויים אקראיים), ומה מתקבל עבור 4 ו-5 נקודות. (2 דקות)</translation>
    </message>
    <message>
        <source>Click a &quot;%1&quot; line and then a &quot;%2&quot; line in the list: the diagram shows the points and the diameters through them. Ask which half of the circle holds all the points, and why a failure has none. (2 minutes)</source>
        <extracomment>%1 and %2 the verdict words of a sample line, which stay in English in the list (&quot;Fail,&quot; and &quot;Success,&quot;).</extracomment>
        <translation>לחצו ברשימה על שורה של &quot;%1&quot; ואחר כך על שורה של &quot;%2&quot;: התרשים מציג את הנקודות ואת הקטרים העוברים דרכן. שאלו איזה חצי של המעגל מכיל את כל הנקודות, ומדוע בכישלון אין חצי כזה. (2 דקות)</translation>
    </message>
    <message>
        <source>Press &quot;%1&quot;: the same estimate by another test, its lines in the order drawn, and a count of the first 100 after them. (1 minute)</source>
        <extracomment>%1 the caption of the button of Method 4.</extracomment>
        <translation>לחצו על &quot;%1&quot;: אותו אומדן בבדיקה אחרת, השורות שלה בסדר ההגרלה, ואחריהן ספירה של 100 הראשונות. (דקה אחת)</translation>
    </message>
    <message>
        <source>Now the wrong ones: &quot;%1&quot; gives about 0.500 and ignores the point count; &quot;%2&quot; gives %3, 0.500 at 3 points where the right methods give 0.750. Ask the class to find a set among the lines of &quot;%4&quot; that straddles 12 o&apos;clock. (3 minutes)</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the button of Method 3.</extracomment>
        <translation>עכשיו השגויות: &quot;%1&quot; נותנת בערך 0.500 ומתעלמת ממספר הנקודות; &quot;%2&quot; נותנת %3, כלומר 0.500 עבור 3 נקודות, בעוד שהשיטות הנכונות נותנות 0.750. בקשו מהכיתה למצוא בין השורות של &quot;%4&quot; קבוצה שחוצה את שעה 12. (3 דקות)</translation>
    </message>
    <message>
        <source>Open the spoiler: %1, and the argument for it. (1 minute)</source>
        <extracomment>%1 the exact answer as a formula.</extracomment>
        <translation>פתחו את הספוילר: %1, וההוכחה לכך. (דקה אחת)</translation>
    </message>
    <message>
        <source>With time to spare, open &quot;%1&quot;: each trial&apos;s points fall on a large circle with the reason for its verdict, large enough for the back rows. Students type a guess first; &quot;%2&quot; starts again and hides the answer.</source>
        <extracomment>%1 the title of the page&apos;s second view, &quot;Watch the trials&quot;, %2 the caption of its button &quot;Reset&quot;.</extracomment>
        <translation>אם נשאר זמן, פתחו את &quot;%1&quot;: הנקודות של כל ניסוי נופלות על מעגל גדול, עם הנימוק לתוצאה, בגודל שנראה גם מהשורות האחוריות. התלמידים מקלידים קודם ניחוש; &quot;%2&quot; מתחיל מחדש ומסתיר את התשובה.</translation>
    </message>
    <message>
        <source>Why Methods 1 and 2 fail</source>
        <translation>מדוע שיטות 1 ו-2 נכשלות</translation>
    </message>
    <message>
        <source>Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the top, and look for all the points within half a turn along that line. They forget that the circle goes on past 12 o&apos;clock, where 0.99 and 0.01 are neighbours: a set that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they count it as a failure.</source>
        <translation>שתיהן קוראות נקודה כמספר מ-0 עד 1, החלק של סיבוב שלם בכיוון השעון מלמעלה, ומחפשות את כל הנקודות בתוך חצי סיבוב לאורך ציר המספרים הזה. הן שוכחות שהמעגל ממשיך מעבר לשעה 12, ושם 0.99 ו-0.01 הן שכנות: קבוצה שחוצה את הנקודה העליונה, כמו 0.9, 0.1 ו-0.3, נמצאת בחצי מעגל אחד, ובכל זאת הן סופרות אותה ככישלון.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; always takes three points and tends to 0.500, not 0.750. &quot;%2&quot; tends to %3, the chance that the points lie within half a turn that does not cross the top, instead of %4.</source>
        <extracomment>%1 and %2 the captions of the buttons of Methods 1 and 2, %3 the limit of Method 2 as a formula, %4 the exact answer as a formula.</extracomment>
        <translation>&quot;%1&quot; לוקחת תמיד שלוש נקודות ושואפת ל-0.500, לא ל-0.750. &quot;%2&quot; שואפת ל-%3, ההסתברות שהנקודות נמצאות בתוך חצי סיבוב שאינו חוצה את הנקודה העליונה, במקום ל-%4.</translation>
    </message>
    <message>
        <source>Their numbers look plausible, which is the lesson: check what a simulation counts before trusting what it estimates. In &quot;%1&quot;, &quot;%2&quot; steps on to the next set that a bad method fails and Method 3 does not.</source>
        <extracomment>%1 the title of the view &quot;Watch the trials&quot;, %2 the caption of its button that steps on to the next trial where Method 3 disagrees.</extracomment>
        <translation>המספרים שלהן נראים סבירים, וזה הלקח: בדקו מה סימולציה סופרת לפני שאתם סומכים על מה שהיא אומדת. ב-&quot;%1&quot;, הכפתור &quot;%2&quot; מדלג לקבוצה הבאה ששיטה שגויה פוסלת ושיטה 3 אינה פוסלת.</translation>
    </message>
    <message>
        <source>Options in the address</source>
        <translation>אפשרויות בכתובת</translation>
    </message>
    <message>
        <source>Add them to the address of %1, the first after a ?, the others after an &amp;, #watch at the end: %2. A value the page cannot use is named in a notice, and the default is used.</source>
        <extracomment>%1 the page&apos;s file (&quot;index.html&quot;), %2 an example address. Both are names: keep them.</extracomment>
        <translation>הוסיפו אותן לכתובת של %1: את הראשונה אחרי ?, את האחרות אחרי &amp;, ואת #watch בסוף: %2. על ערך שהדף אינו יכול להשתמש בו מופיעה הודעה, ובמקומו נעשה שימוש בברירת המחדל.</translation>
    </message>
    <message>
        <source>The points the field starts with, %1 to %2 (%3 without it).</source>
        <extracomment>The option ?points=. %1 and %2 the field&apos;s bounds, %3 its value without the option.</extracomment>
        <translation>מספר הנקודות שבו השדה מתחיל, מ-%1 עד %2 (%3 בלי האפשרות).</translation>
    </message>
    <message>
        <source>A whole number: every computer that opens the same address shows the same samples and messages, press by press. Without it the page chooses one, and its link gives it.</source>
        <translation>מספר שלם: כל מחשב שפותח את אותה כתובת מציג את אותם ניסויים ואותן הודעות, לחיצה אחר לחיצה. בלי האפשרות הדף בוחר זרע, והקישור שלו מציין אותו.</translation>
    </message>
    <message>
        <source>The language, one of %1; without it the first of the browser&apos;s languages that the page has, else English. This guide takes it too.</source>
        <extracomment>The option ?lang=. %1 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;).</extracomment>
        <translation>השפה, אחת מ-%1; בלי האפשרות, השפה הראשונה מבין שפות הדפדפן שקיימת בדף, ואחרת אנגלית. גם מדריך זה פועל לפיה.</translation>
    </message>
    <message>
        <source>Opens &quot;%1&quot;: the trials one by one on a large circle, for a projector.</source>
        <extracomment>The part #watch. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>פותח את התצוגה &quot;%1&quot;: הניסויים אחד אחרי השני על מעגל גדול, למקרן.</translation>
    </message>
    <message>
        <source>The method &quot;%1&quot; starts with, 1 to %2.</source>
        <extracomment>The option ?method=. %1 the title of the view &quot;Watch the trials&quot;, %2 the number of the last method.</extracomment>
        <translation>השיטה שבה מתחילה התצוגה &quot;%1&quot;, מ-1 עד %2.</translation>
    </message>
    <message>
        <source>The arc &quot;%1&quot; asks about, as a share of the circle such as 1/3 or 2/3 (1/2 without it); Methods 3 and 4 take any arc.</source>
        <extracomment>The option ?arc=. %1 the title of the view &quot;Watch the trials&quot;.</extracomment>
        <translation>הקשת שהתצוגה &quot;%1&quot; שואלת עליה, כחלק מהמעגל, למשל ⁦1/3⁩ או ⁦2/3⁩ (⁦1/2⁩ בלי האפשרות); שיטות 3 ו-4 מקבלות כל קשת.</translation>
    </message>
    <message>
        <source>A compact page for a course page&apos;s frame that keeps the credit line. In Moodle, Google Classroom or any web page, put it in a frame:</source>
        <translation>דף קומפקטי למסגרת בתוך דף של קורס, השומר על שורת הקרדיט. ב-Moodle, ב-Google Classroom או בכל דף אינטרנט, שימו אותו במסגרת:</translation>
    </message>
    <message>
        <source>On the school&apos;s web space</source>
        <translation>באחסון האתר של בית הספר</translation>
    </message>
    <message>
        <source>Unpack %1 into any folder of the school&apos;s web space: a learning platform&apos;s file area, a shared web folder or any web server. No server program, database or special headers are needed; the page is a set of static files.</source>
        <extracomment>%1 the file to unpack (&quot;hemiquest-web-VERSION.zip&quot;), a name.</extracomment>
        <translation>חלצו את %1 לכל תיקייה באחסון האתר של בית הספר: אזור הקבצים של סביבת למידה, תיקיית אינטרנט משותפת או כל שרת אינטרנט. אין צורך בתוכנת שרת, במסד נתונים או בכותרות מיוחדות; הדף הוא אוסף של קבצים סטטיים.</translation>
    </message>
    <message>
        <source>Give the class the address of %1 in that folder, with the options above. This guide is %2 beside it.</source>
        <extracomment>%1 the page&apos;s file in the unpacked folder, %2 this guide&apos;s file.</extracomment>
        <translation>תנו לכיתה את הכתובת של %1 בתיקייה ההיא, עם האפשרויות שלמעלה. מדריך זה הוא הקובץ %2 שלצדו.</translation>
    </message>
    <message>
        <source>Opened from a USB stick or a disk (%1), the page works the same; once loaded it needs no network.</source>
        <extracomment>%1 &quot;file://&quot;, a name.</extracomment>
        <translation>כשהדף נפתח מדיסק און קי או מדיסק (%1), הוא עובד באותו אופן; לאחר שנטען אין לו צורך ברשת.</translation>
    </message>
    <message>
        <source>Open the page</source>
        <extracomment>A link from the guide to the page&apos;s window view.</extracomment>
        <translation>פתיחת הדף</translation>
    </message>
    <message>
        <source>For a class that asks why, &quot;%1&quot; sets out the argument beside the circle, step by step on the trial shown, and counts the trials each point starts. With &quot;%2&quot; the points lie on a sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. &quot;%4&quot; (off until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student can follow a run.</source>
        <extracomment>%1 the caption of the watch view&apos;s button that shows the proof, %2 its choice of the sphere (&quot;3: the sphere&quot;), %3 the exact answer on the sphere as a formula (Wendel&apos;s), %4 the caption of its button &quot;Sound&quot;. The verdicts are those a screen reader speaks.</extracomment>
        <translation>כשהכיתה שואלת למה, &quot;%1&quot; מציג את הנימוק ליד המעגל, צעד אחר צעד על הניסוי המוצג, וסופר לכל נקודה את הניסויים שבהם היא פותחת את חצי המעגל. עם &quot;%2&quot; הנקודות נמצאות על ספירה והשאלה היא על חצי ספירה: התשובה היא %3, כלומר ⁦7/8⁩ ל-4 נקודות. &quot;%4&quot; (כבוי בהתחלה) משמיע צליל לכל ניסוי; בעזרתו ובעזרת התוצאות המוקראות, תלמיד עיוור יכול לעקוב אחר ההרצה.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; starts on the sphere (&quot;%2&quot;): a hemisphere instead of a semicircle, Method 3 only.</source>
        <extracomment>The option ?dim=3. %1 the title of the view &quot;Watch the trials&quot;, %2 its choice of the sphere (&quot;3: the sphere&quot;).</extracomment>
        <translation>התצוגה &quot;%1&quot; מתחילה על הספירה (&quot;%2&quot;): חצי ספירה במקום חצי מעגל, שיטה 3 בלבד.</translation>
    </message>
</context>
<context>
    <name>hq::manual</name>
    <message>
        <source>random points on a circle: are they all within one semicircle?</source>
        <extracomment>The manual page&apos;s one-line summary, after the program&apos;s name on its NAME line, as &quot;man -k&quot; and &quot;whatis&quot; list it. Lower case, as such summaries are written.</extracomment>
        <translation>נקודות אקראיות על מעגל: האם כולן בתוך חצי מעגל אחד?</translation>
    </message>
    <message>
        <source>%1 teaches one probability puzzle: %2 points fall at random on a circle; what is the chance that all of them lie within one semicircle? The exact answer is %3.</source>
        <extracomment>The first paragraph of the manual page&apos;s DESCRIPTION. %1 the program&apos;s name (in bold), %2 the number of points N (in italics), %3 the answer N/2^(N-1).</extracomment>
        <translation>התוכנה %1 מלמדת בעיה אחת בהסתברות: על מעגל נבחרות באקראי %2 נקודות; מה ההסתברות שכולן נמצאות בתוך חצי מעגל אחד? התשובה המדויקת היא %3.</translation>
    </message>
    <message>
        <source>The rest of this page is in English.</source>
        <extracomment>A note after that paragraph, in a translated manual page only: the rest of the page (commands, options, exit statuses) is not translated.</extracomment>
        <translation>המשך הדף באנגלית.</translation>
    </message>
</context>
<context>
    <name>hq::page</name>
    <message>
        <source>points=%1 in the address is not a number of points from %2 to %3; the field starts at %4.</source>
        <extracomment>The web page&apos;s notice when its address presets the point count with a value it cannot use. %1 that value, %2 and %3 the field&apos;s bounds, %4 the field&apos;s value instead. &quot;points=&quot; is a name in the address: keep it.</extracomment>
        <translation>הערך points=%1 בכתובת אינו מספר נקודות מ-%2 עד %3; השדה מתחיל ב-%4.</translation>
    </message>
    <message>
        <source>seed=%1 in the address is not a whole number from 0 to %2; the page chooses a seed.</source>
        <extracomment>The web page&apos;s notice when its address gives a seed it cannot use. %1 that value, %2 the largest seed. &quot;seed=&quot; is a name in the address.</extracomment>
        <translation>הערך seed=%1 בכתובת אינו מספר שלם מ-0 עד %2; הדף בוחר זרע.</translation>
    </message>
    <message>
        <source>lang=%1 in the address is not one of the page&apos;s languages (%2); the page takes the browser&apos;s language.</source>
        <extracomment>The web page&apos;s notice when its address asks for a language it does not have. %1 that value, %2 the page&apos;s languages as codes (&quot;de, en, es, fr&quot;). &quot;lang=&quot; is a name in the address.</extracomment>
        <translation>הערך lang=%1 בכתובת אינו אחת משפות הדף (%2); הדף משתמש בשפת הדפדפן.</translation>
    </message>
    <message>
        <source>The simulation could not run in this browser, so the method buttons do nothing. Reload the page.</source>
        <extracomment>The web page&apos;s notice when its engine (a Web Worker) could not start or stopped: the method buttons can do nothing until the page is loaded again.</extracomment>
        <translation>הסימולציה לא הצליחה לרוץ בדפדפן זה, ולכן כפתורי השיטות אינם פועלים. טענו את הדף מחדש.</translation>
    </message>
    <message>
        <source>Link to this</source>
        <extracomment>A button of the web page, in both of its views: puts the address of what is shown (its settings and seed) into the field beside it and the clipboard, so that the same runs open elsewhere.</extracomment>
        <translation>קישור לכאן</translation>
    </message>
    <message>
        <source>The address of what is shown, to share</source>
        <extracomment>The field beside it, as a screen reader names it.</extracomment>
        <translation>הכתובת של מה שמוצג, לשיתוף</translation>
    </message>
</context>
<context>
    <name>hq::proof</name>
    <message>
        <source>The proof, step by step</source>
        <extracomment>The button that shows and hides the proof beside the circle.</extracomment>
        <translation>ההוכחה, צעד אחר צעד</translation>
    </message>
    <message>
        <source>The argument, on this trial</source>
        <translation>הטיעון, בניסוי הזה</translation>
    </message>
    <message>
        <source>1. Which point starts the half turn that holds the others</source>
        <translation>1. איזו נקודה פותחת את חצי המעגל שמכיל את האחרות</translation>
    </message>
    <message>
        <source>1. Which point starts the arc of %1 that holds the others</source>
        <extracomment>For an arc other than a half. %1 the arc, such as 1/3.</extracomment>
        <translation>1. איזו נקודה פותחת את הקשת של %1 מהמעגל שמכילה את האחרות</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.</source>
        <extracomment>The analytical solution&apos;s first two sentences, word for word.</extracomment>
        <translation>לוקחים N נקודות אקראיות ומסובבים אחת מהן ל-0 מעלות על ידי החסרת הערך שלה מכל N הערכים. חצי המעגל של הנקודה הראשונה הזו הוא פתרון כאשר ⁦N-1⁩ הנקודות האחרות נופלות כולן באותו צד של הקוטר מ-0 עד קצהו השני ב-180 מעלות: הצד שנמצא ממנה בכיוון השעון.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the half turn clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, as drawn beside it (1 for the first drawn).</extracomment>
        <translation>הניסוי הזה: נקודה %1. כל נקודה אחרת נמצאת בחצי המעגל שיוצא מנקודה %1 בכיוון השעון.</translation>
    </message>
    <message>
        <source>This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.</source>
        <extracomment>%1 the point&apos;s number, %2 the arc.</extracomment>
        <translation>הניסוי הזה: נקודה %1. כל נקודה אחרת נמצאת בקשת של %2 מהמעגל שיוצאת מנקודה %1 בכיוון השעון.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the half turn clockwise from it.</source>
        <translation>הניסוי הזה: אין. אין נקודה שכל האחרות נמצאות בחצי המעגל שיוצא ממנה בכיוון השעון.</translation>
    </message>
    <message>
        <source>This trial: none. No point has all the others within the arc of %1 clockwise from it.</source>
        <extracomment>%1 the arc.</extracomment>
        <translation>הניסוי הזה: אין. אין נקודה שכל האחרות נמצאות בקשת של %1 מהמעגל שיוצאת ממנה בכיוון השעון.</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability 1/2^(N-1)</source>
        <translation>2. מדוע לכל אחת מ-N נקודות ההתחלה הסתברות ⁦1/2^(N-1)⁩</translation>
    </message>
    <message>
        <source>2. Why each of the N starts has probability a^(N-1)</source>
        <extracomment>For an arc a other than a half.</extracomment>
        <translation>2. מדוע לכל אחת מ-N נקודות ההתחלה הסתברות ⁦a^(N-1)⁩</translation>
    </message>
    <message>
        <source>Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1).</source>
        <extracomment>The analytical solution&apos;s third sentence, word for word.</extracomment>
        <translation>כל נקודה נופלת בצד מסוים בהסתברות ⁦1/2⁩, ולכן כולן נופלות בו בהסתברות ⁦(1/2)^(N-1)⁩.</translation>
    </message>
    <message>
        <source>Here N = %1: %2 for each point.</source>
        <extracomment>%1 the points, %2 the chance worked out, such as &quot;(1/2)^3 = 1/8&quot; (written left to right in every language).</extracomment>
        <translation>כאן N = %1: %2 לכל נקודה.</translation>
    </message>
    <message>
        <source>Each other point falls within the arc of %1 clockwise from the start with probability %1, independently of the others, so all of them do with probability %2. Here N = %3: %4 for each point.</source>
        <extracomment>%1 the arc, %2 its power N-1 such as &quot;(1/3)^(N-1)&quot;, %3 the points, %4 the chance worked out such as &quot;(1/3)^3 = 0.0370&quot; (formulas are written left to right in every language).</extracomment>
        <translation>כל נקודה אחרת נופלת בקשת של %1 מהמעגל שיוצאת מנקודת ההתחלה בכיוון השעון בהסתברות %1, בלי תלות באחרות, ולכן כולן נופלות בה בהסתברות %2. כאן N = %3: %4 לכל נקודה.</translation>
    </message>
    <message>
        <source>3. Why the events add up</source>
        <translation>3. מדוע המאורעות מצטברים</translation>
    </message>
    <message>
        <source>The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).</source>
        <extracomment>The analytical solution&apos;s fourth sentence, word for word.</extracomment>
        <translation>אותו הדבר נכון לחצי המעגל של כל אחת מ-N הנקודות, ורק אחד מהם יכול להיות פתרון בכל פעם, ולכן ההסתברות שיש חצי מעגל אחד או יותר שהוא פתרון היא ⁦N/2^(N-1)⁩.</translation>
    </message>
    <message>
        <source>Here: %1.</source>
        <extracomment>%1 the sum worked out, such as &quot;4 × 1/8 = 0.5000&quot;.</extracomment>
        <translation>כאן: %1.</translation>
    </message>
    <message>
        <source>An arc shorter than half the circle leaves no room for a second start: the events exclude each other and add up, %1.</source>
        <extracomment>An arc below a half. %1 the sum worked out, such as &quot;4 × 0.0370 = 0.1481&quot;.</extracomment>
        <translation>קשת קצרה מחצי המעגל לא משאירה מקום לנקודת התחלה שנייה: המאורעות זרים זה לזה ומצטברים, %1.</translation>
    </message>
    <message>
        <source>An arc longer than half the circle can start at two points of the same trial: the events overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest gap.</source>
        <extracomment>An arc above a half. %1 the exact answer.</extracomment>
        <translation>קשת ארוכה מחצי המעגל יכולה להתחיל בשתי נקודות של אותו ניסוי: המאורעות חופפים, ו-⁦N·a^(N-1)⁩ סופר ניסויים כאלה יותר מפעם אחת. התשובה המדויקת היא סכום ההכלה וההפרדה, %1. למטה כל הצלחה נספרת פעם אחת, לנקודה שאחרי הרווח הגדול ביותר.</translation>
    </message>
    <message>
        <source>Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it sees a start only when its half turn does not cross the top, each with probability %2 instead of %3, and its estimate settles at %4.</source>
        <extracomment>Methods 1 and 2. %1 the method&apos;s number, %2 each start&apos;s probability as this method sees it, %3 the right one such as 1/4, %4 where its estimate settles.</extracomment>
        <translation>שיטה %1 שוברת את צעד 1: היא לא לוקחת אחת מהנקודות כנקודת התחלה אלא מקום קבוע, ראש המעגל (0), וממנו היא קוראת בכיוון השעון עד 1 בלי לחצות אותו אף פעם. לכן היא רואה נקודת התחלה רק כשחצי המעגל שלה לא חוצה את הראש, כל אחת בהסתברות %2 במקום %3, והאומדן שלה מתייצב על %4.</translation>
    </message>
    <message>
        <source>This trial: point %1 starts a half turn that holds the others, but that half turn crosses the top, so Method %2 does not see it.</source>
        <extracomment>A bad method&apos;s failure where the points do lie in a half turn. %1 the point that starts it, %2 the method&apos;s number.</extracomment>
        <translation>הניסוי הזה: נקודה %1 פותחת חצי מעגל שמכיל את האחרות, אבל חצי המעגל הזה חוצה את הראש, ולכן שיטה %2 לא רואה אותו.</translation>
    </message>
    <message>
        <source>Successes by their start</source>
        <translation>ההצלחות לפי נקודת ההתחלה</translation>
    </message>
    <message>
        <source>Point %1: %2, a share of %3 (near %4)</source>
        <extracomment>One point&apos;s count. %1 the point&apos;s number, %2 its trials (startsTrials), %3 their share of all trials, %4 the share expected.</extracomment>
        <translation>נקודה %1: %2, חלק של %3 (קרוב ל-%4)</translation>
    </message>
    <message>
        <source>Each success counts once, for the point that starts the arc holding the others: the counts add up to the successes, and each share is near %1.</source>
        <extracomment>%1 the share each point&apos;s count is near.</extracomment>
        <translation>כל הצלחה נספרת פעם אחת, לנקודה שפותחת את הקשת שמכילה את האחרות: סכום המספרים הוא מספר ההצלחות, וכל חלק קרוב ל-%1.</translation>
    </message>
    <message>
        <source>This method&apos;s successes all start at the smallest point, the first after the top: each counts once, for that point, so the counts add up to its successes; each share is near %1, not %2.</source>
        <extracomment>Methods 1 and 2. %1 the share each count is near, %2 the right one such as 1/4.</extracomment>
        <translation>ההצלחות של השיטה הזו מתחילות תמיד בנקודה הקטנה ביותר, הראשונה אחרי הראש: כל אחת נספרת פעם אחת, לנקודה הזו, ולכן סכום המספרים הוא מספר ההצלחות שלה; כל חלק קרוב ל-%1, לא ל-%2.</translation>
    </message>
    <message>
        <source>Counting the starts of the trials so far: %1 of %2.</source>
        <extracomment>While the trials before the proof was shown are counted again. %1 the trials counted, %2 all of them.</extracomment>
        <translation>סופרים את נקודות ההתחלה של הניסויים עד כה: %1 מתוך %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <extracomment>A point&apos;s count (startsItem&apos;s %2).</extracomment>
        <translation>
            <numerusform>ניסוי אחד</numerusform>
            <numerusform>%n ניסויים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together: %n successes, the count above.</source>
        <extracomment>Under the counts: their sum, the success count of the run.</extracomment>
        <translation>
            <numerusform>ביחד: הצלחה אחת, המספר שלמעלה.</numerusform>
            <numerusform>ביחד: %n הצלחות, המספר שלמעלה.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::sound</name>
    <message>
        <source>Sound</source>
        <extracomment>A toggle button beside the speed: each trial shown plays a tone. Off until pressed.</extracomment>
        <translation>צליל</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its largest gap between neighbours, the higher.</source>
        <extracomment>What the tone&apos;s pitch follows, for Methods 3 and 4 (read by a screen reader with the toggle).</extracomment>
        <translation>כשהצליל מופעל, כל ניסוי משמיע צליל: ככל שהפער הגדול ביותר בין נקודות שכנות רחב יותר, הצליל גבוה יותר.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the wider its spread from the smallest point, the higher.</source>
        <extracomment>The same for Method 2.</extracomment>
        <translation>כשהצליל מופעל, כל ניסוי משמיע צליל: ככל שהטווח מהנקודה הקטנה ביותר רחב יותר, הצליל גבוה יותר.</translation>
    </message>
    <message>
        <source>With the sound on, each trial plays a tone: the larger the largest of its three distances, the higher.</source>
        <extracomment>The same for Method 1.</extracomment>
        <translation>כשהצליל מופעל, כל ניסוי משמיע צליל: ככל שהגדול מבין שלושת המרחקים שלו גדול יותר, הצליל גבוה יותר.</translation>
    </message>
    <message>
        <source>One note for a success, two falling notes for a failure. Faster than 100 trials a second, a quiet tone now and then instead, the higher the larger the estimate.</source>
        <extracomment>Read after the measure&apos;s sentence: how the verdict sounds, and the sound at 1000 trials a second and at full speed.</extracomment>
        <translation>צליל אחד להצלחה, שני צלילים יורדים לכישלון. מעל 100 ניסויים בשנייה נשמע במקום זאת מדי פעם צליל שקט, גבוה יותר ככל שהאומדן גדול יותר.</translation>
    </message>
</context>
<context>
    <name>hq::sphere</name>
    <message>
        <source>Dimensions</source>
        <extracomment>The choice of where the points lie: on the circle (2 dimensions) or on the sphere (3).</extracomment>
        <translation>ממדים</translation>
    </message>
    <message>
        <source>2: the circle</source>
        <translation>2: המעגל</translation>
    </message>
    <message>
        <source>3: the sphere</source>
        <translation>3: הספירה</translation>
    </message>
    <message>
        <source>On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).</source>
        <extracomment>Shown beside the method list on the sphere, as &quot;Methods 1 and 2 judge the semicircle only.&quot; is for another arc.</extracomment>
        <translation>על הספירה פועלת רק שיטה 3, ורק עבור חצי ספירה (הקשת נשארת ⁦1/2⁩).</translation>
    </message>
    <message>
        <source>Drag the sphere, or press the arrow keys on it, to turn it.</source>
        <extracomment>Under the sphere: how to turn it.</extracomment>
        <translation>כדי לסובב את הספירה, גררו אותה או לחצו עליה על מקשי החצים.</translation>
    </message>
    <message>
        <source>The points on the sphere (drag it, or use the arrow keys, to turn it)</source>
        <extracomment>The picture&apos;s name for a screen reader, before the trial&apos;s verdict and reason.</extracomment>
        <translation>הנקודות על הספירה (גררו אותה, או השתמשו במקשי החצים, כדי לסובב אותה)</translation>
    </message>
    <message>
        <source>Success: the shaded hemisphere holds every point; its edge is the great circle drawn.</source>
        <extracomment>Under the sphere after a success.</extracomment>
        <translation>הצלחה: חצי הספירה המוצלל מכיל את כל הנקודות; השפה שלו היא המעגל הגדול המצויר.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of four points.</extracomment>
        <translation>כישלון: מרכז הספירה נמצא בתוך הארבעון של ארבע הנקודות (מקצועותיו מצוירים), ולכן כל חצי ספירה משאיר נקודה בחוץ.</translation>
    </message>
    <message>
        <source>Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so every hemisphere leaves a point out.</source>
        <extracomment>After a failure of five points or more.</extracomment>
        <translation>כישלון: מרכז הספירה נמצא בתוך המעטפת הקמורה של הנקודות (מקצועותיו מצוירים), ולכן כל חצי ספירה משאיר נקודה בחוץ.</translation>
    </message>
    <message>
        <source>%1 · %2 · on the sphere · %3 · seed %4</source>
        <extracomment>A saved chart&apos;s caption on the sphere. %1 the method&apos;s button caption, %2 the points, %3 the trials, %4 the seed.</extracomment>
        <translation>%1 · %2 · על הספירה · %3 · זרע %4</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a sphere. How likely is it that all of them lie within one hemisphere?</source>
        <extracomment>The question on the sphere.</extracomment>
        <translation>
            <numerusform>נקודה אחת ממוקמת באקראי על ספירה. מה ההסתברות שהיא נמצאת בתוך חצי ספירה אחת?</numerusform>
            <numerusform>%n נקודות ממוקמות באקראי על ספירה. מה ההסתברות שכולן נמצאות בתוך חצי ספירה אחת?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hq::texts</name>
    <message>
        <source>%1 successes in %2 trials (Probability: %3 )</source>
        <extracomment>The message after a run. %1 successes, %2 trials, %3 the estimated probability. The blank before &quot;)&quot; is a slip of the English text.</extracomment>
        <translation>הצלחות: %1 מתוך %2 ניסויים (הסתברות: %3)</translation>
    </message>
    <message>
        <source>There are %1 successes in 100 trials, P=%2</source>
        <extracomment>The line after the 100 sample lines of Method 4. %1 the successes among them, %2 their share. Clicking it draws nothing, as long as it does not start with a digit: keep a word first.</extracomment>
        <translation>הצלחות: %1 מתוך 100 ניסויים, P=%2</translation>
    </message>
    <message>
        <source>Three points are placed randomly on the circumference of a circle.</source>
        <extracomment>The puzzle, line 1 of 3. Each line is a line of its box, which has no scroll bar: keep every line shorter than the box is wide.</extracomment>
        <translation>שלוש נקודות ממוקמות באקראי על היקף של מעגל.</translation>
    </message>
    <message>
        <source>What is the probability that all three points lie within the same</source>
        <extracomment>The puzzle, line 2 of 3: the question, continued on line 3.</extracomment>
        <translation>מה ההסתברות שכל שלוש הנקודות נמצאות בתוך אותו</translation>
    </message>
    <message>
        <source>semicircle?</source>
        <extracomment>The puzzle, line 3 of 3: the end of the question.</extracomment>
        <translation>חצי מעגל?</translation>
    </message>
    <message>
        <source>Experimental solutions:</source>
        <translation>פתרונות ניסויים:</translation>
    </message>
    <message>
        <source>The strategy is to simulate many random sets of points and divide the number of successful outcomes by the number of experiments. The difficulty is to define what counts as a success for one sample. Each point is generated as a random number between 0 and 1: its position as a fraction of a full circle, measured clockwise from the top.</source>
        <extracomment>Each paragraph is one line of its box, which wraps it.</extracomment>
        <translation>האסטרטגיה היא לדמות קבוצות אקראיות רבות של נקודות ולחלק את מספר התוצאות המוצלחות במספר הניסויים. הקושי הוא להגדיר מה נחשב להצלחה בניסוי אחד. כל נקודה נוצרת כמספר אקראי בין 0 ל-1: מיקומה כחלק מסיבוב שלם, הנמדד בכיוון השעון מלמעלה.</translation>
    </message>
    <message>
        <source>Simulation strategy  #1 (Erroneous):</source>
        <extracomment>The two blanks before &quot;#1&quot; are a slip of the English text.</extracomment>
        <translation>אסטרטגיית סימולציה מס&apos; 1 (שגויה):</translation>
    </message>
    <message>
        <source>This strategy treats the question as: are three random numbers between 0 and 1 all below 0.5, or all above it? Each point lies in the left or the right half, so there are eight left/right outcomes, and only two of them (one quarter) count. It misses every set of points whose semicircle wraps around across the boundary from 0 to 1.</source>
        <translation>אסטרטגיה זו מבינה את השאלה כך: האם שלושה מספרים אקראיים בין 0 ל-1 קטנים כולם מ-0.5, או גדולים כולם ממנו? כל נקודה נמצאת בחצי השמאלי או בחצי הימני, ולכן יש שמונה תוצאות של שמאל/ימין, ורק שתיים מהן (רבע) נחשבות. היא מחמיצה כל קבוצת נקודות שחצי המעגל שלה חוצה את הגבול שבו 1 חוזר ל-0.</translation>
    </message>
    <message>
        <source>Simulation strategy #2: (Errorneous)</source>
        <extracomment>&quot;Errorneous&quot; and the colon before the parenthesis are slips of the English text: write the heading like that of strategy #1.</extracomment>
        <translation>אסטרטגיית סימולציה מס&apos; 2 (שגויה):</translation>
    </message>
    <message>
        <source>Sort the three numbers and subtract the smallest from the other two, which rotates the first point to zero degrees. The points are judged to lie in one semicircle if the other two are then both below 0.5 (or both above it). This has the same problem as strategy #1.</source>
        <translation>ממיינים את שלושת המספרים ומחסירים את הקטן ביותר משני האחרים, וכך מסובבים את הנקודה הראשונה לאפס מעלות. הנקודות נחשבות כנמצאות בחצי מעגל אחד אם לאחר מכן שני המספרים האחרים קטנים מ-0.5 (או ששניהם גדולים ממנו). לאסטרטגיה זו אותה בעיה כמו לאסטרטגיה מס&apos; 1.</translation>
    </message>
    <message>
        <source>Simulation strategy #3: (Success!)</source>
        <translation>אסטרטגיית סימולציה מס&apos; 3 (הצלחה!):</translation>
    </message>
    <message>
        <source>Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the highest. Check the gap between each of the values and its next higher neighbour. A gap of 0.5 or more means that all the points lie in the other semicircle: the one formed by the line from that point through the centre.</source>
        <translation>ממיינים את המספרים, ואז מוסיפים באופן זמני 1.0 לערך הנמוך ביותר ומצרפים את התוצאה בסוף, כערך הגבוה ביותר. בודקים את הפער בין כל ערך לבין השכן הבא שלו, הגבוה ממנו. פער של 0.5 או יותר פירושו שכל הנקודות נמצאות בחצי המעגל השני: זה שתוחם הקוטר העובר דרך אותה נקודה.</translation>
    </message>
    <message>
        <source>Simulation strategy #4 (Success! - no sorting)</source>
        <translation>אסטרטגיית סימולציה מס&apos; 4 (הצלחה! – ללא מיון):</translation>
    </message>
    <message>
        <source>Take the first point. Mark it, and the point half a circle away, as the start and the end of its semicircle. Flag every other point as left or right, according to whether it lies between start and end. If both sides were found, this semicircle is no solution; otherwise it is one. Continue with the semicircles of the other points until one is a solution or none is left.</source>
        <translation>לוקחים את הנקודה הראשונה. מסמנים אותה ואת הנקודה שנמצאת במרחק חצי סיבוב ממנה כהתחלה וכסוף של חצי המעגל שלה. מסמנים כל נקודה אחרת כשמאל או כימין, לפי השאלה אם היא נמצאת בין ההתחלה לסוף או לא. אם נמצאו נקודות בשני הצדדים, חצי מעגל זה אינו פתרון; אחרת הוא פתרון. ממשיכים עם חצאי המעגל של הנקודות האחרות עד שאחד מהם הוא פתרון או שלא נשאר אף אחד.</translation>
    </message>
    <message>
        <source>The buttons below apply these strategies. Each experiment runs 1,000,000 trials and reports the number of them, and the decimal probability, in which all the points lie in at least one semicircle. The &quot;error&quot; strategies were implemented for three points only. The successful ones can be run for 2 to 10 points; they list their first 100 trials at the right, where clicking a result displays its points and semicircles in a small image.</source>
        <extracomment>&quot;error&quot; strategies: strategies #1 and #2.</extracomment>
        <translation>הכפתורים שלמטה מפעילים את האסטרטגיות האלה. כל הרצה מבצעת מיליון ניסויים ומדווחת בכמה מהם כל הנקודות נמצאות בחצי מעגל אחד לפחות, וגם את ההסתברות כשבר עשרוני. האסטרטגיות ה&quot;שגויות&quot; מומשו לשלוש נקודות בלבד. את המוצלחות אפשר להריץ עבור 2 עד 10 נקודות; הן מציגות את 100 הניסויים הראשונים שלהן ברשימה הסמוכה, ולחיצה על תוצאה מציגה את הנקודות ואת חצאי המעגל שלה בתמונה קטנה.</translation>
    </message>
    <message>
        <source>Analytical solution:</source>
        <translation>פתרון אנליטי:</translation>
    </message>
    <message>
        <source>Take N random points and rotate one of them to 0 degrees by subtracting its value from all N values. The semicircle of that first point is a solution when the other N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it. Each point falls on a given side with probability 1/2, so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of each of the N points, and only one of them can be a solution at a time, so the probability of one or more solution semicircles is N/2^(N-1). For example, N&#xa0;=&#xa0;3 gives P = 3/4 = 0.75, N&#xa0;=&#xa0;4 gives P = 4/8 = 0.500, and N&#xa0;=&#xa0;5 gives P = 5/16 = 0.3125.</source>
        <extracomment>The blanks around &quot;=&quot; in &quot;N = 3&quot; are no-break spaces (U+00A0), so that an example stays on one line; keep them so.</extracomment>
        <translation>לוקחים N נקודות אקראיות ומסובבים אחת מהן ל-0 מעלות על ידי החסרת הערך שלה מכל N הערכים. חצי המעגל של הנקודה הראשונה הזו הוא פתרון כאשר ⁦N-1⁩ הנקודות האחרות נופלות כולן באותו צד של הקוטר מ-0 עד קצהו השני ב-180 מעלות: הצד שנמצא ממנה בכיוון השעון. כל נקודה נופלת בצד מסוים בהסתברות ⁦1/2⁩, ולכן כולן נופלות בו בהסתברות ⁦(1/2)^(N-1)⁩. אותו הדבר נכון לחצי המעגל של כל אחת מ-N הנקודות, ורק אחד מהם יכול להיות פתרון בכל פעם, ולכן ההסתברות שיש חצי מעגל אחד או יותר שהוא פתרון היא ⁦N/2^(N-1)⁩. לדוגמה, ⁦N&#xa0;=&#xa0;3⁩ נותן ⁦P = 3/4 = 0.75⁩, ⁦N&#xa0;=&#xa0;4⁩ נותן ⁦P = 4/8 = 0.500⁩, ו-⁦N&#xa0;=&#xa0;5⁩ נותן ⁦P = 5/16 = 0.3125⁩.</translation>
    </message>
    <message>
        <source>Method 1 (Bad)</source>
        <extracomment>A method button: keep it short, the button is narrow. The English &quot;Mehtod 2&quot; is a deliberate slip: write the word correctly.</extracomment>
        <translation>שיטה 1 (שגויה)</translation>
    </message>
    <message>
        <source>Mehtod 2 (Bad)</source>
        <translation>שיטה 2 (שגויה)</translation>
    </message>
    <message>
        <source>Method 3 (Good)</source>
        <translation>שיטה 3 (נכונה)</translation>
    </message>
    <message>
        <source>Method 4 (Good)</source>
        <translation>שיטה 4 (נכונה)</translation>
    </message>
</context>
<context>
    <name>hq::watch</name>
    <message>
        <source>Watch the trials</source>
        <extracomment>The view&apos;s title and the page&apos;s control that opens it.</extracomment>
        <translation>צפייה בניסויים</translation>
    </message>
    <message>
        <source>Back to the window</source>
        <extracomment>Leaves the view for the window&apos;s page.</extracomment>
        <translation>חזרה לחלון</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>שיטה</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>נקודות</translation>
    </message>
    <message>
        <source>Arc (share of the circle)</source>
        <extracomment>The arc&apos;s field: a fraction of the circle such as 1/3 or 0.25.</extracomment>
        <translation>קשת (חלק מהמעגל)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a share of the circle above 0 and up to 1: the arc stays %2.</source>
        <extracomment>An arc typed that is not a fraction in (0, 1]. %1 what was typed, %2 the arc kept.</extracomment>
        <translation>&quot;%1&quot; אינו חלק מהמעגל בין 0 (לא כולל) ל-1 (כולל): הקשת נשארת %2.</translation>
    </message>
    <message>
        <source>Methods 1 and 2 judge the semicircle only.</source>
        <extracomment>Shown beside the method list when the arc is not 1/2.</extracomment>
        <translation>שיטות 1 ו-2 בודקות חצי מעגל בלבד.</translation>
    </message>
    <message>
        <source>Your guess first (a decimal or a fraction; may stay empty)</source>
        <extracomment>The guess asked for before the first trial. No example: any chance is the answer to some question the view asks.</extracomment>
        <translation>קודם הניחוש שלך (מספר עשרוני או שבר; אפשר להשאיר ריק)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chance between 0 and 1: no guess drawn.</source>
        <extracomment>A guess that is not a chance between 0 and 1. %1 what was typed.</extracomment>
        <translation>&quot;%1&quot; אינו הסתברות בין 0 ל-1: לא שורטט ניחוש.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>צעד</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>1 trial a second</source>
        <translation>ניסוי אחד בשנייה</translation>
    </message>
    <message>
        <source>%1 trials a second</source>
        <extracomment>A speed of the list. %1 is 10, 100 or 1000.</extracomment>
        <translation>%1 ניסויים בשנייה</translation>
    </message>
    <message>
        <source>As fast as it runs, up to</source>
        <extracomment>The fastest speed, which stops at the trial count beside it.</extracomment>
        <translation>מהר ככל האפשר, עד</translation>
    </message>
    <message>
        <source>Trials to run at full speed</source>
        <translation>מספר הניסויים במהירות מלאה</translation>
    </message>
    <message>
        <source>%1 %2: estimate %3</source>
        <extracomment>The count. %1 the successes (countSuccesses), %2 the trials (countTrials), %3 the estimate.</extracomment>
        <translation>%1 %2: אומדן %3</translation>
    </message>
    <message>
        <source>Trial %1: success</source>
        <extracomment>Said by a screen reader after each trial at a slow speed. %1 the trial&apos;s number.</extracomment>
        <translation>ניסוי %1: הצלחה</translation>
    </message>
    <message>
        <source>Trial %1: failure</source>
        <translation>ניסוי %1: כישלון</translation>
    </message>
    <message>
        <source>Success: the shaded arc of %1 of the circle holds every point.</source>
        <extracomment>Under the circle after a success of Method 3 or 4. %1 the arc.</extracomment>
        <translation>הצלחה: הקשת המוצללת של %1 מהמעגל מכילה את כל הנקודות.</translation>
    </message>
    <message>
        <source>Failure: every gap between neighbours is shorter than %2 (the largest: %1).</source>
        <extracomment>After a failure of Method 3 or 4. %1 the largest gap between neighbouring points, %2 what a gap must reach (1 - a).</extracomment>
        <translation>כישלון: כל פער בין נקודות שכנות קצר מ-%2 (הגדול ביותר: %1).</translation>
    </message>
    <message>
        <source>Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, and it must stay below 0.5.</source>
        <extracomment>Method 1&apos;s rule. %1 the largest of the three distances along 0 to 1.</extracomment>
        <translation>שיטה 1 מודדת את שלושת המרחקים לאורך 0 עד 1, אף פעם לא דרך הנקודה העליונה: הגדול ביותר הוא %1, והוא חייב להישאר קטן מ-0.5.</translation>
    </message>
    <message>
        <source>Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, and it must stay below 0.5.</source>
        <extracomment>Method 2&apos;s rule. %1 the spread from the smallest point.</extracomment>
        <translation>שיטה 2 מודדת את הטווח מהנקודה הקטנה ביותר לאורך 0 עד 1, אף פעם לא דרך הנקודה העליונה: %1, והוא חייב להישאר קטן מ-0.5.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries the diameter through each point in turn, and the one through point %1 leaves every other point on one side.</source>
        <extracomment>Method 4&apos;s sweep, for the semicircle. %1 the point it stops at, by the number drawn beside it (1 for the first point drawn).</extracomment>
        <translation>הצלחה: שיטה 4 בודקת בזה אחר זה את הקוטר דרך כל נקודה, והקוטר דרך נקודה %1 משאיר את כל שאר הנקודות בצד אחד.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried the diameter through each of the %1 points, and every one has other points on both sides.</source>
        <extracomment>%1 the number of points (at least 2).</extracomment>
        <translation>כישלון: שיטה 4 בדקה את הקוטר דרך כל אחת מ-%1 הנקודות, ולכל קוטר כזה יש נקודות אחרות משני צדדיו.</translation>
    </message>
    <message>
        <source>Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point %1 holds every other point.</source>
        <extracomment>Method 4&apos;s sweep for another arc. %1 the point it stops at, %2 the arc.</extracomment>
        <translation>הצלחה: שיטה 4 בודקת בזו אחר זו קשת של %2 מכל נקודה, לשני הכיוונים, והקשת מנקודה %1 מכילה את כל שאר הנקודות.</translation>
    </message>
    <message>
        <source>Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds every other point.</source>
        <extracomment>%1 the number of points (at least 2), %2 the arc.</extracomment>
        <translation>כישלון: שיטה 4 בדקה קשת של %2 מכל אחת מ-%1 הנקודות, לשני הכיוונים, ואף אחת מהקשתות אינה מכילה את כל שאר הנקודות.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The large verdict word beside the circle: Method 4&apos;s words, as its sample lines write them, and the others&apos; word for a success.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>הצלחה</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>כישלון</translation>
    </message>
    <message>
        <source>Method 3 agrees for the same points.</source>
        <extracomment>Under a bad method&apos;s reason: what the right Method 3 decides for the same points, followed by its own reason.</extracomment>
        <translation>שיטה 3 מסכימה לגבי אותן נקודות.</translation>
    </message>
    <message>
        <source>Method 3 disagrees for the same points!</source>
        <translation>שיטה 3 חולקת לגבי אותן נקודות!</translation>
    </message>
    <message>
        <source>Next trial where Method 3 disagrees</source>
        <extracomment>Steps on to the next trial whose verdict Method 3 does not share.</extracomment>
        <translation>הניסוי הבא שבו שיטה 3 חולקת</translation>
    </message>
    <message>
        <source>Method 3 agrees on all of the next %1 trials.</source>
        <extracomment>%1 the number of trials looked at (many thousands).</extracomment>
        <translation>שיטה 3 מסכימה בכל %1 הניסויים הבאים.</translation>
    </message>
    <message>
        <source>Press Play or Step (Space plays and pauses, the right arrow steps).</source>
        <translation>לחצו על &quot;הפעלה&quot; או על &quot;צעד&quot; (מקש הרווח מפעיל ומשהה, החץ הימני מתקדם צעד).</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>הצגת התשובה</translation>
    </message>
    <message>
        <source>Hide the answer</source>
        <translation>הסתרת התשובה</translation>
    </message>
    <message>
        <source>Trials so far (log scale)</source>
        <extracomment>The chart&apos;s axes.</extracomment>
        <translation>ניסויים עד כה (סקאלה לוגריתמית)</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>אומדן</translation>
    </message>
    <message>
        <source>The answer %1</source>
        <extracomment>The chart&apos;s line of the exact answer. %1 its value.</extracomment>
        <translation>התשובה %1</translation>
    </message>
    <message>
        <source>±2 standard errors around the answer</source>
        <extracomment>The band around the answer where the estimate lies about 95 times in 100.</extracomment>
        <translation>⁦±2⁩ טעויות תקן סביב התשובה</translation>
    </message>
    <message>
        <source>where this bad method settles: %1</source>
        <extracomment>Where a bad method&apos;s estimate settles. %1 its value.</extracomment>
        <translation>היכן שהשיטה השגויה הזו מתייצבת: %1</translation>
    </message>
    <message>
        <source>Your guess %1</source>
        <extracomment>The student&apos;s guess on the chart. %1 its value.</extracomment>
        <translation>הניחוש שלך %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>The run as CSV</source>
        <translation>ההרצה כ-CSV</translation>
    </message>
    <message>
        <source>The chart as SVG</source>
        <translation>הגרף כ-SVG</translation>
    </message>
    <message>
        <source>The chart as PNG</source>
        <translation>הגרף כ-PNG</translation>
    </message>
    <message>
        <source>%1 · %2 · arc %3 · %4 · seed %5</source>
        <extracomment>A saved chart&apos;s caption. %1 the method&apos;s button caption, %2 the points (captionPoints), %3 the arc such as 1/2, %4 the trials (captionTrials), %5 the seed.</extracomment>
        <translation>%1 · %2 · קשת %3 · %4 · זרע %5</translation>
    </message>
    <message>
        <source>The address&apos;s %1=%2 is not valid: the default is used.</source>
        <extracomment>A value of the address that is not valid. %1 its name, %2 the value.</extracomment>
        <translation>הערך %1=%2 בכתובת אינו תקין: נעשה שימוש בברירת המחדל.</translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one semicircle?</source>
        <extracomment>The question for the semicircle.</extracomment>
        <translation>
            <numerusform>נקודה אחת ממוקמת באקראי על מעגל. מה ההסתברות שהיא נמצאת בתוך חצי מעגל אחד?</numerusform>
            <numerusform>%n נקודות ממוקמות באקראי על מעגל. מה ההסתברות שכולן נמצאות בתוך חצי מעגל אחד?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc of %1 of the circle?</source>
        <extracomment>The question for another arc. %1 the arc as a fraction of the circle such as 1/3.</extracomment>
        <translation>
            <numerusform>נקודה אחת ממוקמת באקראי על מעגל. מה ההסתברות שהיא נמצאת בתוך קשת אחת של %1 מהמעגל?</numerusform>
            <numerusform>%n נקודות ממוקמות באקראי על מעגל. מה ההסתברות שכולן נמצאות בתוך קשת אחת של %1 מהמעגל?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points are placed at random on a circle. How likely is it that all of them lie within one arc as long as the whole circle?</source>
        <extracomment>The question for an arc as long as the circle.</extracomment>
        <translation>
            <numerusform>נקודה אחת ממוקמת באקראי על מעגל. מה ההסתברות שהיא נמצאת בתוך קשת אחת שאורכה כאורך המעגל כולו?</numerusform>
            <numerusform>%n נקודות ממוקמות באקראי על מעגל. מה ההסתברות שכולן נמצאות בתוך קשת אחת שאורכה כאורך המעגל כולו?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n successes</source>
        <extracomment>The count&apos;s first half (count&apos;s %1).</extracomment>
        <translation>
            <numerusform>הצלחה אחת</numerusform>
            <numerusform>%n הצלחות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n trials</source>
        <extracomment>The count&apos;s second half (count&apos;s %2).</extracomment>
        <translation>
            <numerusform>בניסוי אחד</numerusform>
            <numerusform>ב-%n ניסויים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <extracomment>A saved chart&apos;s caption: the points (caption&apos;s %2) and the trials so far (its %4).</extracomment>
        <translation>
            <numerusform>נקודה אחת</numerusform>
            <numerusform>%n נקודות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n trials</source>
        <translation>
            <numerusform>ניסוי אחד</numerusform>
            <numerusform>%n ניסויים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n trials are done: raise the number of trials, or press Reset.</source>
        <extracomment>Play at the end of the run: all the trials asked for are done.</extracomment>
        <translation>
            <numerusform>הניסוי היחיד בוצע: הגדילו את מספר הניסויים, או לחצו על &quot;איפוס&quot;.</numerusform>
            <numerusform>כל %n הניסויים בוצעו: הגדילו את מספר הניסויים, או לחצו על &quot;איפוס&quot;.</numerusform>
        </translation>
    </message>
</context>
</TS>
