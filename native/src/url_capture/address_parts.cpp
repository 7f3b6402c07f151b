#include "url_capture/address_parts.h"

#include <cstddef>

#include "text/char_class.h"
#include "text/lower.h"
#include "text/trim.h"
#include "text/utf8.h"

namespace corvane {
namespace {

constexpr std::size_t kMinSectionChars = 3;
constexpr std::size_t kMaxSectionChars = 24;
constexpr std::size_t kMinSectionLetters = 3;

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool is_letter(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return c >= 0xAA && text::is_alphabetic(c);
}

// 3 to 24 characters, each a letter or a hyphen, at least 3 of them letters.
bool is_word_like(std::string_view segment) {
  std::size_t chars = 0;
  std::size_t letters = 0;
  std::size_t pos = 0;
  while (pos < segment.size()) {
    const char32_t c = text::next_scalar(segment, pos);
    ++chars;
    if (is_letter(c)) {
      ++letters;
    } else if (c != '-') {
      return false;
    }
  }
  return chars >= kMinSectionChars && chars <= kMaxSectionChars && letters >= kMinSectionLetters;
}

std::optional<std::string> host_of(std::string_view authority) {
  const std::size_t at = authority.rfind('@');
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  host = host.substr(0, host.find(':'));
  host = text::trim(host);
  if (host.empty() || host.find(' ') != std::string_view::npos || host.front() == '[') {
    return std::nullopt;
  }
  return text::to_lower(host);
}

}  // namespace

AddressParts parse_browser_address(std::string_view address) {
  const std::size_t sep = address.find("://");
  if (sep == std::string_view::npos) return {};
  const std::string scheme = ascii_lower(address.substr(0, sep));
  if (scheme != "http" && scheme != "https") return {};

  const std::string_view rest = address.substr(sep + 3);
  const std::size_t authority_end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, authority_end);
  AddressParts parts;
  parts.host = host_of(authority);
  if (!parts.host) return {};

  if (authority_end == std::string_view::npos || rest[authority_end] != '/') return parts;
  std::string_view segment = rest.substr(authority_end + 1);
  segment = segment.substr(0, segment.find_first_of("/?#"));
  const std::string lowered = text::to_lower(text::trim(segment));
  if (is_word_like(lowered)) parts.section = lowered;
  return parts;
}

}  // namespace corvane
