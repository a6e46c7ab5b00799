// SPDX-License-Identifier: MIT
#include "texts/texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

#include "simulation/run.h"

// Every text goes through Qt's translation in the context "hq::texts"; the
// English here is the source, shown as it is when no translation is
// installed. The comments after //: are for the translators.
namespace hq::texts {

QStringList Puzzle() {
  return {
      //: The puzzle, line 1 of 3. Each line is a line of its box, which has no
      //: scroll bar: keep every line shorter than the box is wide.
      QCoreApplication::translate("hq::texts", "Three points are placed randomly on the circumference of a circle."),
      //: The puzzle, line 2 of 3: the question, continued on line 3.
      QCoreApplication::translate("hq::texts", "What is the probability that all three points lie within the same"),
      //: The puzzle, line 3 of 3: the end of the question.
      QCoreApplication::translate("hq::texts", "semicircle?"),
      QString(),
  };
}

QStringList ExperimentalSolutions() {
  return {
      QCoreApplication::translate("hq::texts", "Experimental solutions:"),
      QString(34, u'-'),
      //: Each paragraph is one line of its box, which wraps it.
      QCoreApplication::translate("hq::texts",
                                  "The strategy is to simulate many random sets of points and divide the number of "
                                  "successful outcomes by the number of experiments. The difficulty is to define what "
                                  "counts as a success for one sample. Each point is generated as a random number "
                                  "between 0 and 1: its position as a fraction of a full circle, measured clockwise "
                                  "from the top."),
      QString(),
      //: The two blanks before "#1" are a slip of the English text.
      QCoreApplication::translate("hq::texts", "Simulation strategy  #1 (Erroneous):"),
      QCoreApplication::translate("hq::texts",
                                  "This strategy treats the question as: are three random numbers between 0 and 1 all "
                                  "below 0.5, or all above it? Each point lies in the left or the right half, so there "
                                  "are eight left/right outcomes, and only two of them (one quarter) count. It misses "
                                  "every set of points whose semicircle wraps around across the boundary from 0 to 1."),
      QString(),
      //: "Errorneous" and the colon before the parenthesis are slips of the
      //: English text: write the heading like that of strategy #1.
      QCoreApplication::translate("hq::texts", "Simulation strategy #2: (Errorneous)"),
      QCoreApplication::translate("hq::texts",
                                  "Sort the three numbers and subtract the smallest from the other two, which rotates "
                                  "the first point to zero degrees. The points are judged to lie in one semicircle if "
                                  "the other two are then both below 0.5 (or both above it). This has the same problem "
                                  "as strategy #1."),
      QString(),
      QCoreApplication::translate("hq::texts", "Simulation strategy #3: (Success!)"),
      QCoreApplication::translate("hq::texts",
                                  "Sort the numbers, then temporarily add 1.0 to the lowest value and append it as the "
                                  "highest. Check the gap between each of the values and its next higher neighbour. A "
                                  "gap of 0.5 or more means that all the points lie in the other semicircle: the one "
                                  "formed by the line from that point through the centre."),
      QString(),
      QCoreApplication::translate("hq::texts", "Simulation strategy #4 (Success! - no sorting)"),
      QCoreApplication::translate("hq::texts",
                                  "Take the first point. Mark it, and the point half a circle away, as the start and "
                                  "the end of its semicircle. Flag every other point as left or right, according to "
                                  "whether it lies between start and end. If both sides were found, this semicircle is "
                                  "no solution; otherwise it is one. Continue with the semicircles of the other points "
                                  "until one is a solution or none is left."),
      QString(40, u'-'),
      QString(),
      //: "error" strategies: strategies #1 and #2.
      QCoreApplication::translate(
          "hq::texts",
          "The buttons below apply these strategies. Each experiment runs 1,000,000 trials and "
          "reports the number of them, and the decimal probability, in which all the points lie "
          "in at least one semicircle. The \"error\" strategies were implemented for three "
          "points only. The successful ones can be run for 2 to 10 points; they list their "
          "first 100 trials at the right, where clicking a result displays its points and "
          "semicircles in a small image."),
      QString(),
      QString(),
  };
}

QStringList AnalyticalSolution() {
  return {
      QCoreApplication::translate("hq::texts", "Analytical solution:"),
      QString(20, u'-'),
      //: The blanks around "=" in "N = 3" are no-break spaces (U+00A0), so
      //: that an example stays on one line; keep them so.
      QCoreApplication::translate(
          "hq::texts",
          "Take N random points and rotate one of them to 0 degrees by subtracting its value "
          "from all N values. The semicircle of that first point is a solution when the other "
          "N-1 points all fall on the same side of the line from 0 to its end at 180 degrees: "
          "the side clockwise from it. Each point falls on a given side with probability 1/2, "
          "so all of them do with probability (1/2)^(N-1). The same holds for the semicircle of "
          "each of the N points, and only one of them can be a solution at a time, so the "
          "probability of one or more solution semicircles is N/2^(N-1). For example, "
          // lupdate reads a hex digit after an escape as part of it: the
          // digits follow in literals of their own.
          "N\u00A0=\u00A0"
          "3 gives P = 3/4 = 0.75, N\u00A0=\u00A0"
          "4 gives P = 4/8 = 0.500, and "
          "N\u00A0=\u00A0"
          "5 gives P = 5/16 = 0.3125."),
  };
}

std::string DecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

// The methods' table keeps the captions untranslated, for the command
// line's csv and json; these are the same bytes, marked for lupdate.
constexpr const char* kCaptions[] = {
    //: A method button: keep it short, the button is narrow. The English
    //: "Mehtod 2" is a deliberate slip: write the word correctly.
    QT_TRANSLATE_NOOP("hq::texts", "Method 1 (Bad)"),
    QT_TRANSLATE_NOOP("hq::texts", "Mehtod 2 (Bad)"),
    QT_TRANSLATE_NOOP("hq::texts", "Method 3 (Good)"),
    QT_TRANSLATE_NOOP("hq::texts", "Method 4 (Good)"),
};

QString MethodCaption(int m) { return QCoreApplication::translate("hq::texts", kCaptions[std::clamp(m, 1, 4) - 1]); }

}  // namespace hq::texts
