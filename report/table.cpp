// SPDX-License-Identifier: MIT
#include "report/table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "report/json.h"
#include "simulation/experiment.h"
#include "simulation/fixed_chars.h"
#include "simulation/hemisphere.h"
#include "simulation/run.h"

namespace hq::report {
namespace {

// Turns trial counts into finished rows and prints them as aligned text, CSV or JSON. MakeRow does
// the statistics once, and the formatters only print the stored fields. The text table rounds its
// fractions to one shared number of decimals and omits arc and dimension, while CSV and JSON write
// doubles so that they read back unchanged. These names head both the text and the CSV columns, so
// their order must match the order in which both build their cells; JSON spells out its own keys.
constexpr std::array<const char*, 10> kColumns = {"method",   "caption",   "points", "trials", "successes",
                                                  "estimate", "std_error", "limit",  "answer", "seed"};

// The shortest text that reads back as v.
std::string Shortest(double v) { return JsonNumber(v); }

// Quotes a field only when a comma, quote or line break would split it; inner quotes are doubled,
// so a"b becomes "a""b".
std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (const char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + '"';
}

// The columns text takes on a terminal: its code points, as the table's
// texts are of characters one column wide (a decimal separator such as
// the Arabic U+066B is two bytes of UTF-8 but one column).
std::size_t Columns(const std::string& text) {
  // UTF-8 continuation bytes have the top bits 10, so every other byte starts a code point: of D9
  // AB only D9 is counted.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// A single row with an arc gives the whole CSV the column, since the header and all lines need
// equal field counts.
bool HasArc(const std::vector<TableRow>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const TableRow& r) { return r.arc.has_value(); });
}

bool HasDimension(const std::vector<TableRow>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const TableRow& r) { return r.dimension.has_value(); });
}

// Enough decimals that the smallest standard error keeps two digits.
int Decimals(const std::vector<TableRow>& rows) {
  // Starts at the minimum of six. An error of 0.000005 has -log10 of about 5.3, rounded up to 6,
  // plus 1 gives 7 decimals: 0.0000050. Zero errors are skipped because their logarithm is
  // infinite.
  int decimals = 6;
  for (const TableRow& r : rows)
    if (r.stdError > 0) decimals = std::max(decimals, static_cast<int>(std::ceil(-std::log10(r.stdError))) + 1);
  return std::min(decimals, 12);
}

}  // namespace

TableRow MakeRow(int method, int points, std::uint64_t trials, std::uint64_t successes, std::uint64_t seed,
                 const std::optional<Arc>& arc, std::optional<int> dimension) {
  TableRow r;
  r.method = method;
  r.caption = Method(method).caption;
  r.points = points;
  r.trials = trials;
  r.successes = successes;
  // trials must not be zero, or this divides by zero.
  r.estimate = static_cast<double>(successes) / static_cast<double>(trials);
  r.stdError = StandardError(successes, trials);
  r.limit = arc ? Limit(method, points, *arc) : Limit(method, points);
  r.answer = arc ? ArcAnswer(points, *arc) : Answer(points);
  // Runs after the arc's choice and overrides it. A dimension equal to kMinDimension keeps the
  // values set above.
  if (dimension && *dimension > kMinDimension) r.limit = r.answer = HemisphereAnswer(*dimension, points);
  r.seed = seed;
  r.arc = arc;
  r.dimension = dimension;
  return r;
}

std::string FormatText(const std::vector<TableRow>& rows, std::string_view separator) {
  const int d = Decimals(rows);
  std::vector<std::array<std::string, kColumns.size()>> cells;
  // The header is a line like the others, so the column names count towards the widths.
  cells.push_back({});
  std::copy(kColumns.begin(), kColumns.end(), cells.back().begin());
  for (const TableRow& r : rows)
    cells.push_back({std::to_string(r.method), r.caption, std::to_string(r.points), std::to_string(r.trials),
                     std::to_string(r.successes), FormatFixed(r.estimate, d, separator),
                     FormatFixed(r.stdError, d, separator), FormatFixed(r.limit, d, separator),
                     FormatFixed(r.answer, d, separator), std::to_string(r.seed)});
  std::array<std::size_t, kColumns.size()> width{};
  for (const auto& line : cells)
    for (std::size_t c = 0; c < width.size(); ++c) width[c] = std::max(width[c], Columns(line[c]));

  std::string out;
  for (const auto& line : cells) {
    std::string text;
    for (std::size_t c = 0; c < width.size(); ++c) {
      if (c > 0) text += "  ";
      // Cannot wrap below zero: the width is the maximum of Columns over this same column.
      const std::string pad(width[c] - Columns(line[c]), ' ');
      // The caption reads from the left, the numbers line up on the right.
      text += c == 1 ? line[c] + pad : pad + line[c];
    }
    out += text + '\n';
  }
  return out;
}

std::string FormatCsv(const std::vector<TableRow>& rows) {
  std::string out;
  for (const char* column : kColumns) {
    if (!out.empty()) out += ',';
    out += column;
  }
  // Decided once for the whole table. A row without its own value then prints the default, 1/2 for
  // the arc and kMinDimension for the dimension, rather than an empty field.
  const bool arc = HasArc(rows), dimension = HasDimension(rows);
  out += arc ? ",arc" : "";
  out += dimension ? ",dimension\n" : "\n";
  for (const TableRow& r : rows)
    out += std::to_string(r.method) + ',' + CsvField(r.caption) + ',' + std::to_string(r.points) + ',' +
           std::to_string(r.trials) + ',' + std::to_string(r.successes) + ',' + Shortest(r.estimate) + ',' +
           Shortest(r.stdError) + ',' + Shortest(r.limit) + ',' + Shortest(r.answer) + ',' + std::to_string(r.seed) +
           (arc ? ',' + ArcText(r.arc.value_or(Arc{})) : std::string()) +
           (dimension ? ',' + std::to_string(r.dimension.value_or(kMinDimension)) : std::string()) + '\n';
  return out;
}

std::string FormatJson(const std::vector<TableRow>& rows, const std::vector<std::string>& samples) {
  std::string out = "[\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TableRow& r = rows[i];
    // The seed as a string: readers that hold numbers as doubles would
    // round a 64-bit seed.
    out += "  {\"method\": " + std::to_string(r.method) + ", \"caption\": " + JsonString(r.caption) +
           ", \"points\": " + std::to_string(r.points) + ", \"trials\": " + std::to_string(r.trials) +
           ", \"successes\": " + std::to_string(r.successes) + ", \"estimate\": " + Shortest(r.estimate) +
           ", \"std_error\": " + Shortest(r.stdError) + ", \"limit\": " + Shortest(r.limit) +
           ", \"answer\": " + Shortest(r.answer) + ", \"seed\": " + JsonString(std::to_string(r.seed));
    // Unlike in CSV, each object carries the arc and dimension keys only if its own row has them.
    if (r.arc) out += ", \"arc\": " + JsonString(ArcText(*r.arc));
    if (r.dimension) out += ", \"dimension\": " + std::to_string(*r.dimension);
    // Samples attach to the first row, so with no rows they are not printed.
    if (i == 0 && !samples.empty()) {
      out += ", \"samples\": [";
      for (std::size_t s = 0; s < samples.size(); ++s) {
        if (s > 0) out += ", ";
        out += JsonString(samples[s]);
      }
      out += ']';
    }
    out += i + 1 < rows.size() ? "},\n" : "}\n";
  }
  return out + "]\n";
}

}  // namespace hq::report
