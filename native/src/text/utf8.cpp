#include "text/utf8.h"

#include <unicode/utf8.h>

namespace corvane::text {

char32_t next_scalar(std::string_view text, size_t& pos) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  auto i = static_cast<int32_t>(pos);
  UChar32 c;
  U8_NEXT(bytes, i, length, c);
  pos = static_cast<size_t>(i);
  return c < 0 ? kReplacementChar : static_cast<char32_t>(c);
}

size_t scalar_count(std::string_view text) {
  size_t count = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    next_scalar(text, pos);
    ++count;
  }
  return count;
}

}  // namespace corvane::text
