// SPDX-License-Identifier: MIT
#include "texts/sphere_texts.h"

#include <QCoreApplication>
#include <iterator>

#include "translations/language.h"

namespace hq::texts {
namespace {

struct Entry {
  const char* key;
  const char* english;
};

struct Counted {
  const char* key;
  const char* english;
  const char* englishOne;
};

constexpr Entry kSphere[] = {
    //: The choice of where the points lie: on the circle (2 dimensions) or
    //: on the sphere (3).
    {"dimension", QT_TRANSLATE_NOOP("hq::sphere", "Dimensions")},
    {"circle", QT_TRANSLATE_NOOP("hq::sphere", "2: the circle")},
    {"sphere", QT_TRANSLATE_NOOP("hq::sphere", "3: the sphere")},
    //: Shown beside the method list on the sphere, as "Methods 1 and 2
    //: judge the semicircle only." is for another arc.
    {"methodThreeOnly",
     QT_TRANSLATE_NOOP("hq::sphere",
                       "On the sphere only Method 3 runs, and only for a hemisphere (the arc stays 1/2).")},
    //: Under the sphere: how to turn it.
    {"turn", QT_TRANSLATE_NOOP("hq::sphere", "Drag the sphere, or press the arrow keys on it, to turn it.")},
    //: The picture's name for a screen reader, before the trial's verdict
    //: and reason.
    {"picture",
     QT_TRANSLATE_NOOP("hq::sphere", "The points on the sphere (drag it, or use the arrow keys, to turn it)")},
    //: Under the sphere after a success.
    {"whySuccess",
     QT_TRANSLATE_NOOP("hq::sphere",
                       "Success: the shaded hemisphere holds every point; its edge is the great circle drawn.")},
    //: After a failure of four points.
    {"whyFailureFour",
     QT_TRANSLATE_NOOP("hq::sphere",
                       "Failure: the centre of the sphere lies inside the tetrahedron of the four points (its edges "
                       "drawn), so every hemisphere leaves a point out.")},
    //: After a failure of five points or more.
    {"whyFailure",
     QT_TRANSLATE_NOOP("hq::sphere",
                       "Failure: the centre of the sphere lies inside the solid the points span (its edges drawn), so "
                       "every hemisphere leaves a point out.")},
    //: A saved chart's caption on the sphere. %1 the method's button
    //: caption, %2 the points, %3 the trials, %4 the seed.
    {"caption", QT_TRANSLATE_NOOP("hq::sphere", "%1 · %2 · on the sphere · %3 · seed %4")},
};

constexpr Counted kCounted[] = {
    //: The question on the sphere.
    {"question",
     QT_TRANSLATE_N_NOOP("hq::sphere",
                         "%n points are placed at random on a sphere. How likely is it that all of them lie within "
                         "one hemisphere?"),
     "1 point is placed at random on a sphere. How likely is it that it lies within one hemisphere?"},
};

constexpr int kListedCounts = 200;  // as WatchCountedTexts

}  // namespace

std::vector<CountedText> SphereCountedTexts() {
  std::vector<CountedText> texts;
  for (const Counted& c : kCounted) {
    CountedText t{c.key, {}, {}};
    for (int n = 0; n < kListedCounts; ++n) {
      QString form = translations::NumerusForm("hq::sphere", c.english, n);
      if (form.isEmpty()) form = QString::fromUtf8(n == 1 ? c.englishOne : c.english);
      qsizetype i = t.forms.indexOf(form);
      if (i < 0) {
        i = t.forms.size();
        t.forms << form;
      }
      t.pick += QChar(static_cast<char16_t>(u'0' + i));
    }
    texts.push_back(std::move(t));
  }
  return texts;
}

std::vector<std::pair<const char*, QString>> SphereTexts() {
  std::vector<std::pair<const char*, QString>> texts;
  texts.reserve(std::size(kSphere));
  for (const Entry& e : kSphere) texts.emplace_back(e.key, QCoreApplication::translate("hq::sphere", e.english));
  return texts;
}

}  // namespace hq::texts
