// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

// What a run reports, in the user's language. Without a translation the
// bytes are those of hq::ResultMessage and hq::SummaryLine; numbers have
// the given decimal separator.
namespace hq::texts {

// "%1 successes in %2 trials (Probability: %3 )", the probability with
// three decimals.
QString ResultMessage(std::uint64_t successes, std::uint64_t trials, std::string_view separator);

// Method 4's line after its 100th sample line: "There are %1 successes in
// 100 trials, P=%2", P with two decimals.
QString SummaryLine(std::int32_t successCount, std::string_view separator);

}  // namespace hq::texts
