// SPDX-License-Identifier: MIT
#include "texts/watch_texts.h"

#include <QCoreApplication>
#include <iterator>

#include "translations/language.h"

namespace hq::texts {
namespace {

struct Entry {
  const char* key;
  const char* english;
};

// A text with a count in it (%n), in each of its language's forms; English
// has two, the one below for a count of 1 and the source for any other.
struct Counted {
  const char* key;
  const char* english;
  const char* englishOne;
};

// The English texts, in the order the view shows them.
constexpr Entry kWatch[] = {
    //: The view's title and the page's control that opens it.
    {"title", QT_TRANSLATE_NOOP("hq::watch", "Watch the trials")},
    //: Leaves the view for the window's page.
    {"back", QT_TRANSLATE_NOOP("hq::watch", "Back to the window")},
    {"method", QT_TRANSLATE_NOOP("hq::watch", "Method")},
    {"points", QT_TRANSLATE_NOOP("hq::watch", "Points")},
    //: The arc's field: a fraction of the circle such as 1/3 or 0.25.
    {"arc", QT_TRANSLATE_NOOP("hq::watch", "Arc (share of the circle)")},
    //: An arc typed that is not a fraction in (0, 1]. %1 what was typed,
    //: %2 the arc kept.
    {"arcRefused",
     QT_TRANSLATE_NOOP("hq::watch", "\"%1\" is not a share of the circle above 0 and up to 1: the arc stays %2.")},
    //: Shown beside the method list when the arc is not 1/2.
    {"semicircleOnly", QT_TRANSLATE_NOOP("hq::watch", "Methods 1 and 2 judge the semicircle only.")},
    //: The guess asked for before the first trial.
    //: No example: any chance is the answer to some question the view asks.
    {"predict", QT_TRANSLATE_NOOP("hq::watch", "Your guess first (a decimal or a fraction; may stay empty)")},
    //: A guess that is not a chance between 0 and 1. %1 what was typed.
    {"predictRefused", QT_TRANSLATE_NOOP("hq::watch", "\"%1\" is not a chance between 0 and 1: no guess drawn.")},
    {"play", QT_TRANSLATE_NOOP("hq::watch", "Play")},
    {"pause", QT_TRANSLATE_NOOP("hq::watch", "Pause")},
    {"step", QT_TRANSLATE_NOOP("hq::watch", "Step")},
    {"reset", QT_TRANSLATE_NOOP("hq::watch", "Reset")},
    {"speed", QT_TRANSLATE_NOOP("hq::watch", "Speed")},
    {"onePerSecond", QT_TRANSLATE_NOOP("hq::watch", "1 trial a second")},
    //: A speed of the list. %1 is 10, 100 or 1000.
    {"perSecond", QT_TRANSLATE_NOOP("hq::watch", "%1 trials a second")},
    //: The fastest speed, which stops at the trial count beside it.
    {"fullSpeed", QT_TRANSLATE_NOOP("hq::watch", "As fast as it runs, up to")},
    {"target", QT_TRANSLATE_NOOP("hq::watch", "Trials to run at full speed")},
    //: The count. %1 the successes (countSuccesses), %2 the trials
    //: (countTrials), %3 the estimate.
    {"count", QT_TRANSLATE_NOOP("hq::watch", "%1 %2: estimate %3")},
    //: Said by a screen reader after each trial at a slow speed. %1 the
    //: trial's number.
    {"saySuccess", QT_TRANSLATE_NOOP("hq::watch", "Trial %1: success")},
    {"sayFailure", QT_TRANSLATE_NOOP("hq::watch", "Trial %1: failure")},
    //: Under the circle after a success of Method 3 or 4. %1 the arc.
    {"whySuccess", QT_TRANSLATE_NOOP("hq::watch", "Success: the shaded arc of %1 of the circle holds every point.")},
    //: After a failure of Method 3 or 4. %1 the largest gap between
    //: neighbouring points, %2 what a gap must reach (1 - a).
    {"whyFailure",
     QT_TRANSLATE_NOOP("hq::watch", "Failure: every gap between neighbours is shorter than %2 (the largest: %1).")},
    //: Method 1's rule. %1 the largest of the three distances along 0 to 1.
    {"whyPairs",
     QT_TRANSLATE_NOOP("hq::watch",
                       "Method 1 measures the three distances along 0 to 1, never across the top: the largest is %1, "
                       "and it must stay below 0.5.")},
    //: Method 2's rule. %1 the spread from the smallest point.
    {"whySpread",
     QT_TRANSLATE_NOOP("hq::watch",
                       "Method 2 measures the spread from the smallest point along 0 to 1, never across the top: %1, "
                       "and it must stay below 0.5.")},
    //: Method 4's sweep, for the semicircle. %1 the point it stops at, by
    //: the number drawn beside it (1 for the first point drawn).
    {"whySweepHalf",
     QT_TRANSLATE_NOOP("hq::watch",
                       "Success: Method 4 tries the diameter through each point in turn, and the one through point %1 "
                       "leaves every other point on one side.")},
    //: %1 the number of points (at least 2).
    {"whySweepHalfFail",
     QT_TRANSLATE_NOOP("hq::watch",
                       "Failure: Method 4 tried the diameter through each of the %1 points, and every one has other "
                       "points on both sides.")},
    //: Method 4's sweep for another arc. %1 the point it stops at, %2 the arc.
    {"whySweepArc",
     QT_TRANSLATE_NOOP(
         "hq::watch",
         "Success: Method 4 tries an arc of %2 from each point in turn, either way, and the one from point "
         "%1 holds every other point.")},
    //: %1 the number of points (at least 2), %2 the arc.
    {"whySweepArcFail",
     QT_TRANSLATE_NOOP("hq::watch",
                       "Failure: Method 4 tried an arc of %2 from each of the %1 points, either way, and none holds "
                       "every other point.")},
    //: The large verdict word beside the circle: Method 4's words, as its
    //: sample lines write them, and the others' word for a success.
    {"verdictOk", QT_TRANSLATE_NOOP("hq::watch", "OK")},
    {"verdictSuccess", QT_TRANSLATE_NOOP("hq::watch", "Success")},
    {"verdictFail", QT_TRANSLATE_NOOP("hq::watch", "Fail")},
    //: Under a bad method's reason: what the right Method 3 decides for the
    //: same points, followed by its own reason.
    {"compareAgrees", QT_TRANSLATE_NOOP("hq::watch", "Method 3 agrees for the same points.")},
    {"compareDisagrees", QT_TRANSLATE_NOOP("hq::watch", "Method 3 disagrees for the same points!")},
    //: Steps on to the next trial whose verdict Method 3 does not share.
    {"nextDisagreement", QT_TRANSLATE_NOOP("hq::watch", "Next trial where Method 3 disagrees")},
    //: %1 the number of trials looked at (many thousands).
    {"noDisagreement", QT_TRANSLATE_NOOP("hq::watch", "Method 3 agrees on all of the next %1 trials.")},
    {"ready", QT_TRANSLATE_NOOP("hq::watch", "Press Play or Step (Space plays and pauses, the right arrow steps).")},
    {"showAnswer", QT_TRANSLATE_NOOP("hq::watch", "Show the answer")},
    {"hideAnswer", QT_TRANSLATE_NOOP("hq::watch", "Hide the answer")},
    //: The chart's axes.
    {"axisTrials", QT_TRANSLATE_NOOP("hq::watch", "Trials so far (log scale)")},
    {"axisEstimate", QT_TRANSLATE_NOOP("hq::watch", "Estimate")},
    //: The chart's line of the exact answer. %1 its value.
    {"answer", QT_TRANSLATE_NOOP("hq::watch", "The answer %1")},
    //: The band around the answer where the estimate lies about 95 times
    //: in 100.
    {"funnel", QT_TRANSLATE_NOOP("hq::watch", "±2 standard errors around the answer")},
    //: Where a bad method's estimate settles. %1 its value.
    {"limit", QT_TRANSLATE_NOOP("hq::watch", "where this bad method settles: %1")},
    //: The student's guess on the chart. %1 its value.
    {"guess", QT_TRANSLATE_NOOP("hq::watch", "Your guess %1")},
    {"export", QT_TRANSLATE_NOOP("hq::watch", "Save")},
    {"exportCsv", QT_TRANSLATE_NOOP("hq::watch", "The run as CSV")},
    {"exportSvg", QT_TRANSLATE_NOOP("hq::watch", "The chart as SVG")},
    {"exportPng", QT_TRANSLATE_NOOP("hq::watch", "The chart as PNG")},
    //: A saved chart's caption. %1 the method's button caption, %2 the
    //: points (captionPoints), %3 the arc such as 1/2, %4 the trials
    //: (captionTrials), %5 the seed.
    {"caption", QT_TRANSLATE_NOOP("hq::watch", "%1 · %2 · arc %3 · %4 · seed %5")},
    //: A value of the address that is not valid. %1 its name, %2 the value.
    {"badAddress", QT_TRANSLATE_NOOP("hq::watch", "The address's %1=%2 is not valid: the default is used.")},
};

// The texts with a count: the questions (%n the points; %1 the arc), the
// count's two halves and what Play says at the end of the run.
constexpr Counted kCounted[] = {
    //: The question for the semicircle.
    {"questionHalf",
     QT_TRANSLATE_N_NOOP("hq::watch",
                         "%n points are placed at random on a circle. How likely is it that all of them lie within "
                         "one semicircle?"),
     "1 point is placed at random on a circle. How likely is it that it lies within one semicircle?"},
    //: The question for another arc. %1 the arc as a fraction of the circle
    //: such as 1/3.
    {"questionArc",
     QT_TRANSLATE_N_NOOP("hq::watch",
                         "%n points are placed at random on a circle. How likely is it that all of them lie within "
                         "one arc of %1 of the circle?"),
     "1 point is placed at random on a circle. How likely is it that it lies within one arc of %1 of the circle?"},
    //: The question for an arc as long as the circle.
    {"questionWhole",
     QT_TRANSLATE_N_NOOP("hq::watch",
                         "%n points are placed at random on a circle. How likely is it that all of them lie within "
                         "one arc as long as the whole circle?"),
     "1 point is placed at random on a circle. How likely is it that it lies within one arc as long as the whole "
     "circle?"},
    //: The count's first half (count's %1).
    {"countSuccesses", QT_TRANSLATE_N_NOOP("hq::watch", "%n successes"), "1 success"},
    //: The count's second half (count's %2).
    {"countTrials", QT_TRANSLATE_N_NOOP("hq::watch", "in %n trials"), "in 1 trial"},
    //: A saved chart's caption: the points (caption's %2) and the trials
    //: so far (its %4).
    {"captionPoints", QT_TRANSLATE_N_NOOP("hq::watch", "%n points"), "1 point"},
    {"captionTrials", QT_TRANSLATE_N_NOOP("hq::watch", "%n trials"), "1 trial"},
    //: Play at the end of the run: all the trials asked for are done.
    {"atTarget",
     QT_TRANSLATE_N_NOOP("hq::watch", "All %n trials are done: raise the number of trials, or press Reset."),
     "The 1 trial is done: raise the number of trials, or press Reset."},
};

// The counts whose forms are listed; above, n is read as 100 + n % 100,
// which every plural rule of Qt's takes as it takes n.
constexpr int kListedCounts = 200;

}  // namespace

CountedText CountedForms(const char* context, const char* key, const char* english, const char* englishOne) {
  CountedText t{key, {}, {}};
  for (int n = 0; n < kListedCounts; ++n) {
    QString form = translations::NumerusForm(context, english, n);
    if (form.isEmpty()) form = QString::fromUtf8(n == 1 ? englishOne : english);
    qsizetype i = t.forms.indexOf(form);
    if (i < 0) {
      i = t.forms.size();
      t.forms << form;
    }
    t.pick += QChar(static_cast<char16_t>(u'0' + i));
  }
  return t;
}

std::vector<CountedText> WatchCountedTexts() {
  std::vector<CountedText> texts;
  for (const Counted& c : kCounted) texts.push_back(CountedForms("hq::watch", c.key, c.english, c.englishOne));
  return texts;
}

std::vector<std::pair<const char*, QString>> WatchTexts() {
  std::vector<std::pair<const char*, QString>> texts;
  texts.reserve(std::size(kWatch));
  for (const Entry& e : kWatch) texts.emplace_back(e.key, QCoreApplication::translate("hq::watch", e.english));
  return texts;
}

}  // namespace hq::texts
