#include "text/utf16_cut.h"

#include <algorithm>

#include "text/utf8.h"

namespace corvane::text {

std::string cut_to_utf16_units(std::string_view bytes, size_t max_units) {
  std::string out;
  // Three bytes is the most one unit takes in UTF-8.
  out.reserve(std::min(bytes.size(), max_units * 3));
  size_t units = 0;
  size_t pos = 0;
  while (pos < bytes.size() && units < max_units) {
    const char32_t c = next_scalar(bytes, pos);
    const size_t needed = c >= 0x10000 ? 2 : 1;
    if (units + needed > max_units) {
      append_utf8(out, kReplacementChar);
      break;
    }
    append_utf8(out, c);
    units += needed;
  }
  return out;
}

}  // namespace corvane::text
