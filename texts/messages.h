// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

// What a run reports: the result message after every run and Method 4's
// summary line. These are the only homes of their texts; numbers have the
// given decimal separator.
namespace hq::texts {

// In the user's language, or in English whatever the language: the bytes
// that scripts read (json) and that earlier versions printed.
enum class Language { User, English };

// "%1 successes in %2 trials (Probability: %3 )", the probability with
// three decimals.
QString ResultMessage(std::uint64_t successes, std::uint64_t trials, std::string_view separator,
                      Language language = Language::User);

// Method 4's line after its 100th sample line: "There are %1 successes in
// 100 trials, P=%2", P with two decimals.
QString SummaryLine(std::int32_t successCount, std::string_view separator, Language language = Language::User);

// The two texts before their numbers go in, with %1, %2, %3 where they go:
// for a front end that fills them in itself (the web page).
QString ResultMessagePattern(Language language = Language::User);
QString SummaryLinePattern(Language language = Language::User);

}  // namespace hq::texts
