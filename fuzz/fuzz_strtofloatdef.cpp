// Any bytes, any default: no crash, no undefined behaviour, and the result
// is the default or a finite number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "strtofloatdef.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kDefaultBytes = 10;  // an x87 extended value
  if (size < 1 + kDefaultBytes) return 0;
  const char separator = static_cast<char>(data[0]);
  long double def = 0;
  std::memcpy(&def, data + 1, kDefaultBytes);
  const std::string_view s(reinterpret_cast<const char*>(data + 1 + kDefaultBytes), size - 1 - kDefaultBytes);

  const long double v = strtofloatdef(s, def, separator);
  const bool isDefault = std::memcmp(&v, &def, kDefaultBytes) == 0 || (std::isnan(v) && std::isnan(def));
  if (!isDefault && !std::isfinite(v)) std::abort();
  return 0;
}
