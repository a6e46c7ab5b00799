// SPDX-License-Identifier: MIT
#pragma once

// Runs a test once on every instruction set the lanes are built for and
// this processor runs (Highway's targets), each forced in turn.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "simulation/lanes.h"

class EveryTarget : public ::testing::TestWithParam<std::int64_t> {
 protected:
  void SetUp() override { hq::lanes::Force(GetParam()); }
  void TearDown() override { hq::lanes::Force(0); }
};

inline std::string TargetTestName(const ::testing::TestParamInfo<std::int64_t>& info) {
  return hq::lanes::TargetName(info.param);
}

#define HQ_ON_EVERY_TARGET(Suite) \
  INSTANTIATE_TEST_SUITE_P(Targets, Suite, ::testing::ValuesIn(hq::lanes::Targets()), TargetTestName)
