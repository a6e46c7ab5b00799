// SPDX-License-Identifier: MIT
#include "cli/progress.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cli/tr.h"
#include "texts/numbers.h"

namespace hq::cli {
namespace {

constexpr auto kQuiet = std::chrono::seconds(1);
constexpr auto kInterval = std::chrono::milliseconds(100);
constexpr const char* kErase = "\r\033[K";

// Qt picks a plural form from a whole number. A number shown with decimals
// takes the form of its whole part from 2 on, and below that the form of 0,
// as the languages' rules have it: "1,5 Millionen", "1,5 millones", but
// "1,5 million" in French.
int PluralOf(double shown) {
  const double whole = std::floor(shown);
  return whole < 2 ? 0 : static_cast<int>(std::min(whole, 1e9));
}

// "812.3 million trials/s", the number and its words in the language.
QString Rate(double perSecond) {
  const auto words = [](const char* text, double shown, int decimals) {
    return Tr(text, PluralOf(shown)).arg(texts::FormatNumber(shown, decimals));
  };
  // What would round up to the next word takes that word: "1.0 million",
  // never "1,000,000" or "1,000.0 million".
  if (perSecond >= 999.95e6) return words(QT_TRANSLATE_N_NOOP("hq::cli", "%1 billion trials/s"), perSecond / 1e9, 2);
  if (perSecond >= 999'999.5) return words(QT_TRANSLATE_N_NOOP("hq::cli", "%1 million trials/s"), perSecond / 1e6, 1);
  return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 trials/s")).arg(texts::FormatNumber(perSecond));
}

// "7 s", "9 min 27 s": its numbers in the language's digits, as the rate's.
QString Duration(double seconds) {
  const auto s = static_cast<long long>(std::ceil(seconds));
  const auto number = [](long long v) { return texts::FormatNumber(static_cast<double>(v)); };
  const auto two = [&number](long long v) { return v < 10 ? number(0) + number(v) : number(v); };
  if (s < 60) return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 s")).arg(number(s));
  if (s < 3600) return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 min %2 s")).arg(number(s / 60)).arg(two(s % 60));
  return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 h %2 min")).arg(number(s / 3600)).arg(two(s / 60 % 60));
}

}  // namespace

std::string ProgressText(std::uint64_t done, std::uint64_t total, double seconds) {
  done = std::min(done, total);
  const double fraction = total ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
  // Three places wide, so that the line does not shift as it grows.
  std::string text = texts::FormatNumber(static_cast<int>(fraction * 100)).rightJustified(3).toStdString() + "%";
  if (seconds > 0 && done > 0) {
    const double rate = static_cast<double>(done) / seconds;
    //: The progress line after its percentage: %1 the rate ("812.3 million
    //: trials/s"), %2 the time left ("7 s").
    text += Tr(QT_TRANSLATE_NOOP("hq::cli", "  %1  %2 left"))
                .arg(Rate(rate))
                .arg(Duration(static_cast<double>(total - done) / rate))
                .toStdString();
  }
  return text;
}

bool TerminalTakesEscapes(const char* term) { return term && *term && std::strcmp(term, "dumb") != 0; }

ProgressMeter::ProgressMeter(std::uint64_t total, bool enabled, Clock::time_point start)
    : total_(total), enabled_(enabled), start_(start) {}

ProgressMeter::ProgressMeter(std::uint64_t total, bool enabled, bool plain, Clock::time_point start)
    : total_(total), enabled_(enabled), start_(start), plain_(plain) {}

std::string ProgressMeter::Update(std::uint64_t done, Clock::time_point now) {
  if (!enabled_ || now - start_ < kQuiet || (shown_ && now - last_ < kInterval)) return {};
  shown_ = true;
  last_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const std::string text = ProgressText(done, total_, seconds);
  if (!plain_) return kErase + text;
  // Spaces over what is left of a longer line before.
  const std::size_t blank = length_ > text.size() ? length_ - text.size() : 0;
  length_ = text.size();
  return '\r' + text + std::string(blank, ' ');
}

std::string ProgressMeter::Finish() {
  if (!shown_) return {};
  shown_ = false;
  if (!plain_) return kErase;
  return '\r' + std::string(length_, ' ') + '\r';
}

}  // namespace hq::cli
