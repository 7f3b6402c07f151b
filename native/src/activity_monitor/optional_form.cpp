#include "activity_monitor/optional_form.h"

#include <cstdio>

#include "text/utf8.h"

namespace corvane {

std::string quoted_text(std::string_view text) {
  std::string out = "\"";
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    const char32_t c = text::next_scalar(text, pos);
    switch (c) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\0':
        out += "\\0";
        continue;
      default:
        break;
    }
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\u{%x}", static_cast<unsigned>(c));
      out += escape;
      continue;
    }
    if (c == text::kReplacementChar && text.substr(start, pos - start) != "\xEF\xBF\xBD") {
      out += "\xEF\xBF\xBD";  // a byte that is not UTF-8
      continue;
    }
    out.append(text.substr(start, pos - start));
  }
  out += '"';
  return out;
}

std::string optional_form(const std::optional<std::string>& value) {
  if (!value) return "None";
  return "Some(" + quoted_text(*value) + ")";
}

std::string optional_form(const std::optional<uint64_t>& value) {
  if (!value) return "None";
  return "Some(" + std::to_string(*value) + ")";
}

}  // namespace corvane
