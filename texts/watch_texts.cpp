// SPDX-License-Identifier: MIT
#include "texts/watch_texts.h"

#include <QCoreApplication>
#include <iterator>

namespace hq::texts {
namespace {

struct Entry {
  const char* key;
  const char* english;
};

// The English texts, in the order the view shows them.
constexpr Entry kWatch[] = {
    //: The view's title and the page's control that opens it.
    {"title", QT_TRANSLATE_NOOP("hq::watch", "Watch the trials")},
    //: Leaves the view for the window's page.
    {"back", QT_TRANSLATE_NOOP("hq::watch", "Back to the window")},
    //: The question for the semicircle. %1 the number of points.
    {"questionHalf",
     QT_TRANSLATE_NOOP("hq::watch",
                       "%1 points are placed at random on a circle. How likely is it that all of them lie within one "
                       "semicircle?")},
    //: The question for any other arc. %1 the number of points, %2 the arc
    //: as a fraction of the circle such as 1/3.
    {"questionArc",
     QT_TRANSLATE_NOOP("hq::watch",
                       "%1 points are placed at random on a circle. How likely is it that all of them lie within one "
                       "arc of %2 of the circle?")},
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
    {"predict", QT_TRANSLATE_NOOP("hq::watch", "Your guess first (0.75 or 3/4; may stay empty)")},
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
    //: The count. %1 successes, %2 trials, %3 the estimate.
    {"count", QT_TRANSLATE_NOOP("hq::watch", "%1 successes in %2 trials: estimate %3")},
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
    //: A value of the address that is not valid. %1 its name, %2 the value.
    {"badAddress", QT_TRANSLATE_NOOP("hq::watch", "The address's %1=%2 is not valid: the default is used.")},
};

}  // namespace

std::vector<std::pair<const char*, QString>> WatchTexts() {
  std::vector<std::pair<const char*, QString>> texts;
  texts.reserve(std::size(kWatch));
  for (const Entry& e : kWatch) texts.emplace_back(e.key, QCoreApplication::translate("hq::watch", e.english));
  return texts;
}

}  // namespace hq::texts
