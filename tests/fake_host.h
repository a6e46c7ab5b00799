// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "simulation/experiment.h"
#include "simulation/run.h"
#include "tests/run_frame.h"

// What FakeHost lists for Method 4's summary line: the run hands the count
// on, the host's language makes the line.
inline std::string SummaryMark(std::int32_t SuccessCount) { return "summary " + std::to_string(SuccessCount); }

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
  void AddSummary(std::int32_t SuccessCount) override { lines.push_back(SummaryMark(SuccessCount)); }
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

// What a host lists after a run of `method` on the engine: the sample lines
// and, after Method 4's hundredth, the summary's mark.
inline std::vector<std::string> ListedLines(int method, const hq::ExperimentResult& r) {
  std::vector<std::string> lines = r.sampleLines;
  if (hq::LineAfterSamples(hq::Method(method), lines.size())) lines.push_back(SummaryMark(r.sampleSuccesses));
  return lines;
}
