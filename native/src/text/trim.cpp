#include "text/trim.h"

#include "text/char_class.h"
#include "text/utf8.h"

namespace corvane::text {

std::string_view trim_start(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t next = pos;
    if (!is_white_space(next_scalar(text, next))) break;
    pos = next;
  }
  return text.substr(pos);
}

std::string_view trim_end(std::string_view text) {
  // Scan forward, remembering where the last non-space scalar ended: UTF-8
  // cannot be decoded backwards safely when it may be invalid.
  size_t pos = 0;
  size_t end = 0;
  while (pos < text.size()) {
    const bool space = is_white_space(next_scalar(text, pos));
    if (!space) end = pos;
  }
  return text.substr(0, end);
}

std::string_view trim(std::string_view text) { return trim_end(trim_start(text)); }

}  // namespace corvane::text
