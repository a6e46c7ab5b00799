// SPDX-License-Identifier: MIT
#include "texts/proof_texts.h"

#include <QCoreApplication>
#include <iterator>

namespace hq::texts {
namespace {

struct Entry {
  const char* key;
  const char* english;
};

// The English texts, in the order the proof shows them. The three marked
// "the analytical solution's" are its sentences, word for word: translate
// them as the analytical solution's paragraph is translated.
constexpr Entry kProof[] = {
    //: The button that shows and hides the proof beside the circle.
    {"toggle", QT_TRANSLATE_NOOP("hq::proof", "The proof, step by step")},
    {"title", QT_TRANSLATE_NOOP("hq::proof", "The argument, on this trial")},
    {"stepStart", QT_TRANSLATE_NOOP("hq::proof", "1. Which point starts the half turn that holds the others")},
    //: For an arc other than a half. %1 the arc, such as 1/3.
    {"stepStartArc", QT_TRANSLATE_NOOP("hq::proof", "1. Which point starts the arc of %1 that holds the others")},
    //: The analytical solution's first two sentences, word for word.
    {"stepStartWhy",
     QT_TRANSLATE_NOOP("hq::proof",
                       "Take N random points and rotate one of them to 0 degrees by subtracting its value from all N "
                       "values. The semicircle of that first point is a solution when the other N-1 points all fall "
                       "on the same side of the line from 0 to its end at 180 degrees: the side clockwise from it.")},
    //: %1 the point's number, as drawn beside it (1 for the first drawn).
    {"startHere",
     QT_TRANSLATE_NOOP("hq::proof",
                       "This trial: point %1. Every other point lies within the half turn clockwise from point %1.")},
    //: %1 the point's number, %2 the arc.
    {"startHereArc",
     QT_TRANSLATE_NOOP("hq::proof",
                       "This trial: point %1. Every other point lies within the arc of %2 clockwise from point %1.")},
    {"startNone",
     QT_TRANSLATE_NOOP("hq::proof",
                       "This trial: none. No point has all the others within the half turn clockwise from it.")},
    //: %1 the arc.
    {"startNoneArc",
     QT_TRANSLATE_NOOP("hq::proof",
                       "This trial: none. No point has all the others within the arc of %1 clockwise from it.")},
    {"stepChance", QT_TRANSLATE_NOOP("hq::proof", "2. Why each of the N starts has probability 1/2^(N-1)")},
    //: For an arc a other than a half.
    {"stepChanceArc", QT_TRANSLATE_NOOP("hq::proof", "2. Why each of the N starts has probability a^(N-1)")},
    //: The analytical solution's third sentence, word for word.
    {"stepChanceWhy",
     QT_TRANSLATE_NOOP("hq::proof",
                       "Each point falls on a given side with probability 1/2, so all of them do with probability "
                       "(1/2)^(N-1).")},
    //: %1 the points, %2 the chance worked out, such as "(1/2)^3 = 1/8"
    //: (written left to right in every language).
    {"chanceHere", QT_TRANSLATE_NOOP("hq::proof", "Here N = %1: %2 for each point.")},
    //: %1 the arc, %2 its power N-1 such as "(1/3)^(N-1)", %3 the points,
    //: %4 the chance worked out such as "(1/3)^3 = 0.0370" (formulas are
    //: written left to right in every language).
    {"chanceArc",
     QT_TRANSLATE_NOOP("hq::proof",
                       "Each other point falls within the arc of %1 clockwise from the start with probability %1, "
                       "independently of the others, so all of them do with probability %2. Here N = %3: %4 for "
                       "each point.")},
    {"stepSum", QT_TRANSLATE_NOOP("hq::proof", "3. Why the events add up")},
    //: The analytical solution's fourth sentence, word for word.
    {"stepSumWhy",
     QT_TRANSLATE_NOOP("hq::proof",
                       "The same holds for the semicircle of each of the N points, and only one of them can be a "
                       "solution at a time, so the probability of one or more solution semicircles is N/2^(N-1).")},
    //: %1 the sum worked out, such as "4 × 1/8 = 0.5000".
    {"sumHere", QT_TRANSLATE_NOOP("hq::proof", "Here: %1.")},
    //: An arc below a half. %1 the sum worked out, such as
    //: "4 × 0.0370 = 0.1481".
    {"sumArcShort",
     QT_TRANSLATE_NOOP("hq::proof",
                       "An arc shorter than half the circle leaves no room for a second start: the events exclude "
                       "each other and add up, %1.")},
    //: An arc above a half. %1 the exact answer.
    {"sumArcLong",
     QT_TRANSLATE_NOOP("hq::proof",
                       "An arc longer than half the circle can start at two points of the same trial: the events "
                       "overlap, and N·a^(N-1) counts such trials more than once. The exact answer is the "
                       "inclusion–exclusion sum, %1. Below, each success counts once, for the point after the widest "
                       "gap.")},
    //: Methods 1 and 2. %1 the method's number, %2 each start's
    //: probability as this method sees it, %3 the right one such as 1/4,
    //: %4 where its estimate settles.
    {"badBreaks",
     QT_TRANSLATE_NOOP("hq::proof",
                       "Method %1 breaks step 1: it does not take one of the points as the start but a fixed place, "
                       "the top of the circle (0), from which it reads clockwise to 1 without ever crossing it. So it "
                       "sees a start only when its half turn does not cross the top, each with probability %2 instead "
                       "of %3, and its estimate settles at %4.")},
    //: A bad method's failure where the points do lie in a half turn. %1
    //: the point that starts it, %2 the method's number.
    {"badMissed",
     QT_TRANSLATE_NOOP("hq::proof",
                       "This trial: point %1 starts a half turn that holds the others, but that half turn crosses "
                       "the top, so Method %2 does not see it.")},
    {"startsTitle", QT_TRANSLATE_NOOP("hq::proof", "Successes by their start")},
    //: One point's count. %1 the point's number, %2 its trials
    //: (startsTrials), %3 their share of all trials, %4 the share expected.
    {"startsItem", QT_TRANSLATE_NOOP("hq::proof", "Point %1: %2, a share of %3 (near %4)")},
    //: %1 the share each point's count is near.
    {"startsGood",
     QT_TRANSLATE_NOOP("hq::proof",
                       "Each success counts once, for the point that starts the arc holding the others: the counts "
                       "add up to the successes, and each share is near %1.")},
    //: Methods 1 and 2. %1 the share each count is near, %2 the right
    //: one such as 1/4.
    {"startsBad",
     QT_TRANSLATE_NOOP("hq::proof",
                       "This method's successes all start at the smallest point, the first after the top: each counts "
                       "once, for that point, so the counts add up to its successes; each share is near %1, not "
                       "%2.")},
    //: While the trials before the proof was shown are counted again. %1
    //: the trials counted, %2 all of them.
    {"startsCatching", QT_TRANSLATE_NOOP("hq::proof", "Counting the starts of the trials so far: %1 of %2.")},
};

struct Counted {
  const char* key;
  const char* english;
  const char* englishOne;
};

constexpr Counted kCounted[] = {
    //: A point's count (startsItem's %2).
    {"startsTrials", QT_TRANSLATE_N_NOOP("hq::proof", "%n trials"), "1 trial"},
    //: Under the counts: their sum, the success count of the run.
    {"startsSum", QT_TRANSLATE_N_NOOP("hq::proof", "Together: %n successes, the count above."),
     "Together: 1 success, the count above."},
};

}  // namespace

std::vector<std::pair<const char*, QString>> ProofTexts() {
  std::vector<std::pair<const char*, QString>> texts;
  texts.reserve(std::size(kProof));
  for (const Entry& e : kProof) texts.emplace_back(e.key, QCoreApplication::translate("hq::proof", e.english));
  return texts;
}

std::vector<CountedText> ProofCountedTexts() {
  std::vector<CountedText> texts;
  for (const Counted& c : kCounted) texts.push_back(CountedForms("hq::proof", c.key, c.english, c.englishOne));
  return texts;
}

std::vector<const char*> ProofSentencesOfTheSolution() { return {"stepStartWhy", "stepChanceWhy", "stepSumWhy"}; }

}  // namespace hq::texts
