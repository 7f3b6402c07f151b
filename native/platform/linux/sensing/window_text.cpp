#include "platform/linux/sensing/window_text.h"

#include <cstdint>

#include "text/utf8.h"

namespace corvane {

std::string latin1_to_utf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (char c : latin1) text::append_utf8(out, static_cast<uint8_t>(c));
  return out;
}

}  // namespace corvane
