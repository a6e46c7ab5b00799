// SPDX-License-Identifier: MIT
#include "texts/guide_texts.h"

#include <QCoreApplication>
#include <iterator>

namespace hq::texts {
namespace {

struct Entry {
  const char* key;
  const char* english;
};

// The English texts, in the order the guide shows them. Captions, the
// verdict words and the names of the address come in through the markers,
// as the page shows and reads them, so that the guide never names a button
// otherwise than the button does.
constexpr Entry kGuide[] = {
    //: The guide's heading and the browser tab's title. %1 the program's
    //: name.
    {"title", QT_TRANSLATE_NOOP("hq::guide", "%1: a teacher's guide")},
    //: %1 the exact answer as a formula (N/2^(N-1)).
    {"lead", QT_TRANSLATE_NOOP("hq::guide",
                               "One puzzle for a lesson of about ten minutes: N points fall at random on a circle; "
                               "what is the chance that all of them lie within one semicircle? The page answers it "
                               "three ways at once: by simulation, by single trials drawn on a circle, and by the "
                               "exact answer %1.")},
    {"goals", QT_TRANSLATE_NOOP("hq::guide", "Learning goals")},
    {"goal1", QT_TRANSLATE_NOOP("hq::guide",
                                "Estimate a probability by counting the successes of many random trials, and expect "
                                "a second run to give a slightly different estimate.")},
    {"goal2", QT_TRANSLATE_NOOP("hq::guide",
                                "See that a simulation answers the question its test asks: two of the methods give "
                                "a plausible number for the wrong question.")},
    //: %1 the exact answer as a formula.
    {"goal3", QT_TRANSLATE_NOOP("hq::guide",
                                "Follow the argument for the exact answer %1 and check it against the estimates for "
                                "3, 4 and 5 points.")},
    {"activity", QT_TRANSLATE_NOOP("hq::guide", "A ten-minute activity")},
    //: %1 the address's option for the seed ("?seed=", a name: keep it).
    {"activityLead", QT_TRANSLATE_NOOP("hq::guide",
                                       "Show the page on the projector, or give every student the same address "
                                       "with %1 (below), so that all see the same samples.")},
    {"step1", QT_TRANSLATE_NOOP("hq::guide",
                                "Read the puzzle at the top left aloud with 3 points, and ask for guesses before "
                                "anyone presses anything. Keep the spoiler closed. (1 minute)")},
    //: %1 the caption of the button of Method 3, as the page shows it.
    {"step2", QT_TRANSLATE_NOOP("hq::guide",
                                "Press \"%1\": about 0.750. Ask whether a second press gives the same count "
                                "(it does not: it moves by some hundreds in a million trials, the spread of any "
                                "estimate from random trials), and what 4 and 5 points give. (2 minutes)")},
    //: %1 and %2 the verdict words of a sample line, which stay in English
    //: in the list ("Fail," and "Success,").
    {"step3", QT_TRANSLATE_NOOP("hq::guide",
                                "Click a \"%1\" line and then a \"%2\" line in the list: the diagram "
                                "shows the points and the diameters through them. Ask which half of the circle "
                                "holds all the points, and why a failure has none. (2 minutes)")},
    //: %1 the caption of the button of Method 4.
    {"step4", QT_TRANSLATE_NOOP("hq::guide",
                                "Press \"%1\": the same estimate by another test, its lines in the order "
                                "drawn, and a count of the first 100 after them. (1 minute)")},
    //: %1 and %2 the captions of the buttons of Methods 1 and 2, %3 the
    //: limit of Method 2 as a formula ((N+1)/2^N), %4 the caption of the
    //: button of Method 3.
    {"step5", QT_TRANSLATE_NOOP("hq::guide",
                                "Now the wrong ones: \"%1\" gives about 0.500 and ignores the point count; "
                                "\"%2\" gives %3, 0.500 at 3 points where the right methods give 0.750. Ask "
                                "the class to find a set among the lines of \"%4\" that straddles 12 "
                                "o'clock. (3 minutes)")},
    //: %1 the exact answer as a formula.
    {"step6", QT_TRANSLATE_NOOP("hq::guide", "Open the spoiler: %1, and the argument for it. (1 minute)")},
    //: %1 the title of the page's second view, "Watch the trials", %2 the
    //: caption of its button "Reset".
    {"activityMore", QT_TRANSLATE_NOOP("hq::guide",
                                       "With time to spare, open \"%1\": each trial's points fall on a "
                                       "large circle with the reason for its verdict, large enough for the back "
                                       "rows. Students type a guess first; \"%2\" starts again and hides the "
                                       "answer.")},
    //: %1 the caption of the watch view's button that shows the proof, %2
    //: its choice of the sphere ("3: the sphere"), %3 the exact answer on
    //: the sphere as a formula (Wendel's), %4 the caption of its button
    //: "Sound". The verdicts are those a screen reader speaks.
    {"activityBeyond",
     QT_TRANSLATE_NOOP("hq::guide",
                       "For a class that asks why, \"%1\" sets out the argument beside the circle, step by step on "
                       "the trial shown, and counts the trials each point starts. With \"%2\" the points lie on a "
                       "sphere and the question is about a hemisphere: the answer is %3, 7/8 for 4 points. \"%4\" (off "
                       "until pressed) plays a tone for each trial; with it and the spoken verdicts a blind student "
                       "can follow a run.")},
    {"why", QT_TRANSLATE_NOOP("hq::guide", "Why Methods 1 and 2 fail")},
    {"why1", QT_TRANSLATE_NOOP("hq::guide",
                               "Both read a point as a number from 0 to 1, the fraction of a turn clockwise from the "
                               "top, and look for all the points within half a turn along that line. They forget "
                               "that the circle goes on past 12 o'clock, where 0.99 and 0.01 are neighbours: a set "
                               "that straddles the top, such as 0.9, 0.1 and 0.3, lies in one semicircle, yet they "
                               "count it as a failure.")},
    //: %1 and %2 the captions of the buttons of Methods 1 and 2, %3 the
    //: limit of Method 2 as a formula, %4 the exact answer as a formula.
    {"why2", QT_TRANSLATE_NOOP("hq::guide",
                               "\"%1\" always takes three points and tends to 0.500, not 0.750. "
                               "\"%2\" tends to %3, the chance that the points lie within half a turn that "
                               "does not cross the top, instead of %4.")},
    //: %1 the title of the view "Watch the trials", %2 the caption of its
    //: button that steps on to the next trial where Method 3 disagrees.
    {"why3", QT_TRANSLATE_NOOP("hq::guide",
                               "Their numbers look plausible, which is the lesson: check what a simulation counts "
                               "before trusting what it estimates. In \"%1\", \"%2\" steps on to "
                               "the next set that a bad method fails and Method 3 does not.")},
    {"address", QT_TRANSLATE_NOOP("hq::guide", "Options in the address")},
    //: %1 the page's file ("index.html"), %2 an example address. Both are
    //: names: keep them.
    {"addressLead", QT_TRANSLATE_NOOP("hq::guide",
                                      "Add them to the address of %1, the first after a ?, the others after an &, "
                                      "#watch at the end: %2. A value the page cannot use is named in a notice, "
                                      "and the default is used.")},
    //: The option ?points=. %1 and %2 the field's bounds, %3 its value
    //: without the option.
    {"optPoints", QT_TRANSLATE_NOOP("hq::guide", "The points the field starts with, %1 to %2 (%3 without it).")},
    {"optSeed", QT_TRANSLATE_NOOP("hq::guide",
                                  "A whole number: every computer that opens the same address shows the same "
                                  "samples and messages, press by press. Without it the page chooses one, and its link "
                                  "gives it.")},
    //: The option ?lang=. %1 the page's languages as codes ("de, en, es,
    //: fr").
    {"optLang", QT_TRANSLATE_NOOP("hq::guide",
                                  "The language, one of %1; without it the first of the browser's languages that "
                                  "the page has, else English. This guide takes it too.")},
    //: The part #watch. %1 the title of the view "Watch the trials".
    {"optWatch",
     QT_TRANSLATE_NOOP("hq::guide", "Opens \"%1\": the trials one by one on a large circle, for a projector.")},
    //: The option ?method=. %1 the title of the view "Watch the trials", %2
    //: the number of the last method.
    {"optMethod", QT_TRANSLATE_NOOP("hq::guide", "The method \"%1\" starts with, 1 to %2.")},
    //: The option ?arc=. %1 the title of the view "Watch the trials".
    {"optArc", QT_TRANSLATE_NOOP("hq::guide",
                                 "The arc \"%1\" asks about, as a share of the circle such as 1/3 or 2/3 "
                                 "(1/2 without it); Methods 3 and 4 take any arc.")},
    //: The option ?dim=3. %1 the title of the view "Watch the trials", %2
    //: its choice of the sphere ("3: the sphere").
    {"optDim", QT_TRANSLATE_NOOP("hq::guide",
                                 "\"%1\" starts on the sphere (\"%2\"): a hemisphere instead of a semicircle, "
                                 "Method 3 only.")},
    {"optEmbed", QT_TRANSLATE_NOOP("hq::guide",
                                   "A compact page for a course page's frame that keeps the credit line. In Moodle, "
                                   "Google Classroom or any web page, put it in a frame:")},
    {"space", QT_TRANSLATE_NOOP("hq::guide", "On the school's web space")},
    //: %1 the file to unpack ("hemiquest-web-VERSION.zip"), a name.
    {"space1", QT_TRANSLATE_NOOP("hq::guide",
                                 "Unpack %1 into any folder of the school's web space: a learning platform's file "
                                 "area, a shared web folder or any web server. No server program, database or "
                                 "special headers are needed; the page is a set of static files.")},
    //: %1 the page's file in the unpacked folder, %2 this guide's file.
    {"space2", QT_TRANSLATE_NOOP("hq::guide",
                                 "Give the class the address of %1 in that folder, with the options above. This "
                                 "guide is %2 beside it.")},
    //: %1 "file://", a name.
    {"space3", QT_TRANSLATE_NOOP("hq::guide",
                                 "Opened from a USB stick or a disk (%1), the page works the same; once loaded it "
                                 "needs no network.")},
    //: A link from the guide to the page's window view.
    {"open", QT_TRANSLATE_NOOP("hq::guide", "Open the page")},
};

}  // namespace

std::vector<std::pair<const char*, QString>> GuideTexts() {
  std::vector<std::pair<const char*, QString>> texts;
  texts.reserve(std::size(kGuide));
  for (const Entry& e : kGuide) texts.emplace_back(e.key, QCoreApplication::translate("hq::guide", e.english));
  return texts;
}

}  // namespace hq::texts
