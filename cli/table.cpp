// SPDX-License-Identifier: MIT
#include "cli/table.h"

namespace hq::cli {

// Picks the formatter for the requested format; the separator matters only to text, which is also
// the fallback.
std::string FormatRows(const std::vector<TableRow>& rows, Format format, std::string_view separator) {
  switch (format) {
    case Format::Csv: return FormatCsv(rows);
    case Format::Json: return FormatJson(rows);
    case Format::Text: break;
  }
  return FormatText(rows, separator);
}

}  // namespace hq::cli
