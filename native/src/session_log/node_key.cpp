#include "session_log/node_key.h"

#include <algorithm>
#include <array>

#include "text/lower.h"
#include "text/trim.h"

namespace corvane {
namespace {

constexpr size_t kMaxTitlePartBytes = 120;

// The title up to the first of the separators that usually join a document
// name to the program's or the site's name.
std::string_view leading_title_part(std::string_view title) {
  constexpr std::array<std::string_view, 4> kSeparators = {"|", "\u00b7", "\u2013", "\u2014"};
  size_t cut = title.size();
  for (std::string_view sep : kSeparators) cut = std::min(cut, title.find(sep));
  return title.substr(0, cut);
}

}  // namespace

std::string make_node_key(std::string_view host, std::string_view section, std::string_view app,
                          std::string_view title) {
  const std::string_view trimmed_host = text::trim(host);
  if (!trimmed_host.empty()) {
    std::string key = "web:" + text::to_lower(trimmed_host);
    const std::string_view trimmed_section = text::trim(section);
    if (!trimmed_section.empty()) key.append("/").append(text::to_lower(trimmed_section));
    return key;
  }
  const std::string program = text::to_lower(text::trim(app));
  const std::string part = text::to_lower(text::trim(leading_title_part(title)));
  if (part.empty() || part.size() > kMaxTitlePartBytes) return "app:" + program;
  return "app:" + program + "/" + part;
}

}  // namespace corvane
