// SPDX-License-Identifier: MIT
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "simulation/experiment.h"
#include "simulation/run.h"

namespace hq::cli {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, with single underscores between them as thousands marks.
std::optional<std::string> Digits(std::string_view text) {
  std::string digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      digits += c;
    } else if (c == '_' && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1])) {
      // The mark is dropped, so 1_000 gives 1000, while _1, 1_ and 1__0 are refused below.
      continue;
    } else {
      return std::nullopt;
    }
  }
  // Empty text gives an empty string, not a failure: ParseTrials relies on this for a number
  // without a fraction, and refuses an empty whole part itself.
  return digits;
}

// Empty pieces are kept: "1,,2" gives "1", "" and "2", and empty text gives one empty piece. The
// list parsers then fail on them, because ParseWhole refuses empty text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

// Works on the digits as text, not through a double, so nothing is rounded: 2.5e6 becomes the
// digits 25 with scale 5, then 2500000.
std::optional<std::uint64_t> ParseTrials(std::string_view text) {
  std::string_view mantissa = text, exponent;
  if (const auto e = text.find_first_of("eE"); e != std::string_view::npos) {
    mantissa = text.substr(0, e);
    exponent = text.substr(e + 1);
    // At most three digits keep std::stoi below within int. Signs are refused, so neither 1e+6 nor
    // 10e-1 is accepted.
    if (exponent.empty() || exponent.size() > 3 || !std::all_of(exponent.begin(), exponent.end(), IsDigit))
      return std::nullopt;
  }
  std::string_view whole = mantissa, fraction;
  if (const auto dot = mantissa.find('.'); dot != std::string_view::npos) {
    if (exponent.empty()) return std::nullopt;  // 2.5e6 is whole, 2.5 is not
    whole = mantissa.substr(0, dot);
    fraction = mantissa.substr(dot + 1);
    if (fraction.empty()) return std::nullopt;
  }
  const auto w = Digits(whole);
  const auto f = Digits(fraction);
  if (!w || !f || w->empty()) return std::nullopt;

  // The value is digits * 10^scale; it must come out whole.
  std::string digits = *w + *f;
  int scale = -static_cast<int>(f->size());
  if (!exponent.empty()) scale += std::stoi(std::string(exponent));
  // Trailing zeros cancel a negative scale: 1.50e1 starts as 150 with scale -1 and becomes 15,
  // while 1.55e1 is refused. No more digits go than the fraction had, so the non-empty whole part
  // keeps back() valid.
  while (scale < 0) {
    if (digits.back() != '0') return std::nullopt;
    digits.pop_back();
    ++scale;
  }
  // Leading zeros must go before the digits are counted. If all are zeros, find_first_not_of gives
  // npos, which std::min turns into the full length, and the string ends up empty.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) return std::nullopt;  // zero
  // 10^12 has 13 digits. Checking the length first bounds the zeros appended next, as the exponent
  // may be 999, and keeps the value within 64 bits.
  if (digits.size() + static_cast<std::size_t>(scale) > 13) return std::nullopt;
  digits.append(static_cast<std::size_t>(scale), '0');
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (value < 1 || value > kMaxTrials) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number above 2^64 - 1 comes back as an error in ec, so it is refused and does not wrap.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> ParseWhole(std::string_view text, int min, int max) {
  // Nine digits fit a 32-bit int, so the conversion below cannot overflow. Leading zeros are
  // allowed but count towards the nine.
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> ParseMethodList(std::string_view text) {
  std::vector<int> methods;
  for (const std::string_view part : Split(text, ',')) {
    const auto m = ParseWhole(part, 1, 4);
    if (!m || std::find(methods.begin(), methods.end(), *m) != methods.end()) return std::nullopt;
    methods.push_back(*m);
  }
  return methods;
}

std::optional<std::vector<int>> ParsePointList(std::string_view text) {
  std::set<int> points;
  for (const std::string_view part : Split(text, ',')) {
    const auto dash = part.find('-');
    // Without a dash, substr(0, npos) is the entire part. Only the first dash splits, so 1-3-5
    // leaves "3-5" as the end, which ParseWhole refuses.
    const auto first = ParseWhole(part.substr(0, dash), kMinPoints, kMaxPoints);
    const auto last =
        dash == std::string_view::npos ? first : ParseWhole(part.substr(dash + 1), kMinPoints, kMaxPoints);
    if (!first || !last || *last < *first) return std::nullopt;
    // insert tells when a value is already there, so an overlap such as 1-3,2 fails the whole
    // list. The set also sorts: 5,1-3 gives 1, 2, 3, 5.
    for (int n = *first; n <= *last; ++n)
      if (!points.insert(n).second) return std::nullopt;
  }
  return std::vector<int>(points.begin(), points.end());
}

std::optional<Format> ParseFormat(std::string_view text) {
  if (text == "text") return Format::Text;
  if (text == "csv") return Format::Csv;
  if (text == "json") return Format::Json;
  return std::nullopt;
}

namespace {

// Digits, optionally a point and one to three more: "13", "7.5", "13.333".
std::optional<double> Inches(std::string_view text) {
  const auto dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  if (whole.empty() || whole.size() > 3 || !std::all_of(whole.begin(), whole.end(), IsDigit)) return std::nullopt;
  if (dot != std::string_view::npos &&
      (fraction.empty() || fraction.size() > 3 || !std::all_of(fraction.begin(), fraction.end(), IsDigit)))
    return std::nullopt;
  // In thousandths, so that 13.33 is the double nearest to 13.33.
  int thousandths = 0;
  for (const char c : whole) thousandths = thousandths * 10 + (c - '0');
  // Missing decimals count as zeros: 7.5 goes from 7 to 75, 750 and 7500, which is 7.5 again after
  // the division.
  for (std::size_t i = 0; i < 3; ++i) thousandths = thousandths * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
  const double value = thousandths / 1000.0;
  if (value < kMinPlotInches || value > kMaxPlotInches) return std::nullopt;
  return value;
}

}  // namespace

std::optional<PlotSize> ParsePlotSize(std::string_view text) {
  static constexpr std::pair<std::string_view, PlotSize> kPresets[] = {
      {"16:9", {40.0 / 3, 7.5}},      {"4:3", {10, 7.5}},    {"a4", {11.69, 8.27}},
      {"a4-portrait", {8.27, 11.69}}, {"letter", {11, 8.5}}, {"letter-portrait", {8.5, 11}}};
  // Presets match exactly, case included, and do not pass through Inches, so 16:9 keeps the
  // unrounded 40/3.
  for (const auto& [name, size] : kPresets)
    if (text == name) return size;
  // Only the first x splits: 10x7x5 leaves "7x5" as the height, which Inches refuses.
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = Inches(text.substr(0, x));
  const auto height = Inches(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return PlotSize{*width, *height};
}

}  // namespace hq::cli
