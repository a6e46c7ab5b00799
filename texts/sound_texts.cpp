// SPDX-License-Identifier: MIT
#include "texts/sound_texts.h"

#include <QCoreApplication>
#include <iterator>

namespace hq::texts {
namespace {

struct Entry {
  const char* key;
  const char* english;
};

constexpr Entry kSound[] = {
    //: A toggle button beside the speed: each trial shown plays a tone. Off
    //: until pressed.
    {"sound", QT_TRANSLATE_NOOP("hq::sound", "Sound")},
    //: What the tone's pitch follows, for Methods 3 and 4 (read by a screen
    //: reader with the toggle).
    {"gaps",
     QT_TRANSLATE_NOOP("hq::sound",
                       "With the sound on, each trial plays a tone: the wider its largest gap between neighbours, "
                       "the higher.")},
    //: The same for Method 2.
    {"spread",
     QT_TRANSLATE_NOOP("hq::sound",
                       "With the sound on, each trial plays a tone: the wider its spread from the smallest point, "
                       "the higher.")},
    //: The same for Method 1.
    {"pairs",
     QT_TRANSLATE_NOOP("hq::sound",
                       "With the sound on, each trial plays a tone: the larger the largest of its three distances, "
                       "the higher.")},
    //: Read after the measure's sentence: how the verdict sounds, and the
    //: sound at 1000 trials a second and at full speed.
    {"verdicts",
     QT_TRANSLATE_NOOP("hq::sound",
                       "One note for a success, two falling notes for a failure. Faster than 100 trials a second, a "
                       "quiet tone now and then instead, the higher the larger the estimate.")},
};

}  // namespace

std::vector<std::pair<const char*, QString>> SoundTexts() {
  std::vector<std::pair<const char*, QString>> texts;
  texts.reserve(std::size(kSound));
  for (const Entry& e : kSound) texts.emplace_back(e.key, QCoreApplication::translate("hq::sound", e.english));
  return texts;
}

}  // namespace hq::texts
