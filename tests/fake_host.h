// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "experiment.h"
#include "messages.h"
#include "run.h"

// Records what a run does to the window, in order.
class FakeHost : public hq::RunHost {
 public:
  explicit FakeHost(int n, std::vector<std::string>* log = nullptr) : n_(n), log_(log) {}
  int ReadPointCount() override {
    Log("read");
    return n_;
  }
  void ClearSamples() override {
    Log("clear");
    lines.clear();
  }
  void AddSample(const std::string& line) override { lines.push_back(line); }
  void AddSummary(std::int32_t SuccessCount) override {
    lines.push_back(hq::texts::SummaryLine(SuccessCount, separator).toStdString());
  }
  std::string DecimalSeparator() const override { return separator; }

  std::vector<std::string> lines;
  std::string separator = ".";

 private:
  void Log(const std::string& what) {
    if (log_) log_->push_back(what);
  }
  int n_;
  std::vector<std::string>* log_;
};

// The result message of a run, untranslated.
inline std::string ResultText(const hq::RunResult& r, std::string_view separator) {
  return hq::texts::ResultMessage(static_cast<std::uint64_t>(r.SuccessCount), static_cast<std::uint64_t>(r.Total),
                                  separator)
      .toStdString();
}

// What a window lists after a run of `method` on the engine: the sample
// lines and, after Method 4's hundredth, its summary line.
inline std::vector<std::string> ListedLines(int method, const hq::ExperimentResult& r, std::string_view separator) {
  std::vector<std::string> lines = r.sampleLines;
  if (hq::LineAfterSamples(hq::Method(method), lines.size()))
    lines.push_back(hq::texts::SummaryLine(r.sampleSuccesses, separator).toStdString());
  return lines;
}
