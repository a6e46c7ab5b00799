#pragma once

#include <string>
#include <vector>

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
