// SPDX-License-Identifier: MIT
#include "progress.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace hq::cli {
namespace {

constexpr auto kQuiet = std::chrono::seconds(1);
constexpr auto kInterval = std::chrono::milliseconds(100);
constexpr const char* kErase = "\r\033[K";

// The texts are marked for lupdate where they are written.
std::string Tr(const char* text, const std::string& a, const std::string& b = {}, const std::string& c = {}) {
  QString s = QCoreApplication::translate("hq::cli", text).arg(QString::fromStdString(a));
  if (!b.empty()) s = s.arg(QString::fromStdString(b));
  if (!c.empty()) s = s.arg(QString::fromStdString(c));
  return s.toStdString();
}

std::string Rate(double perSecond) {
  char buf[64];
  if (perSecond >= 1e9) {
    std::snprintf(buf, sizeof buf, "%.2f", perSecond / 1e9);
    return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 billion"), buf);
  }
  if (perSecond >= 1e6) {
    std::snprintf(buf, sizeof buf, "%.1f", perSecond / 1e6);
    return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 million"), buf);
  }
  std::snprintf(buf, sizeof buf, "%.0f", perSecond);
  return buf;
}

std::string Duration(double seconds) {
  const auto s = static_cast<long long>(std::ceil(seconds));
  const auto two = [](long long v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02lld", v);
    return std::string(buf);
  };
  if (s < 60) return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 s"), std::to_string(s));
  if (s < 3600) return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 min %2 s"), std::to_string(s / 60), two(s % 60));
  return Tr(QT_TRANSLATE_NOOP("hq::cli", "%1 h %2 min"), std::to_string(s / 3600), two(s / 60 % 60));
}

}  // namespace

std::string ProgressText(std::uint64_t done, std::uint64_t total, double seconds) {
  done = std::min(done, total);
  const double fraction = total ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
  char percent[16];
  std::snprintf(percent, sizeof percent, "%3d%%", static_cast<int>(fraction * 100));
  std::string text = percent;
  if (seconds > 0 && done > 0) {
    const double rate = static_cast<double>(done) / seconds;
    text += Tr(QT_TRANSLATE_NOOP("hq::cli", "  %1 trials/s  %2 left"), Rate(rate),
               Duration(static_cast<double>(total - done) / rate));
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
