#include "attribution/domain_match.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

constexpr std::array<std::string_view, 12> kSecondLevels = {"com", "org", "net", "gov", "edu", "gob",
                                                            "co",  "ac",  "ne",  "or",  "go",  "id"};

}  // namespace

std::string_view registrable_domain(std::string_view host) {
  // Walk the dots from the end: the last, second-to-last and third-to-last.
  const size_t last_dot = host.rfind('.');
  if (last_dot == std::string_view::npos || last_dot == 0) return host;
  const size_t second_dot = host.rfind('.', last_dot - 1);
  if (second_dot == std::string_view::npos) return host;  // two labels
  const std::string_view second_last = host.substr(second_dot + 1, last_dot - second_dot - 1);
  const bool generic =
      std::find(kSecondLevels.begin(), kSecondLevels.end(), second_last) != kSecondLevels.end();
  if (!generic) return host.substr(second_dot + 1);
  if (second_dot == 0) return host;  // exactly three labels, the first empty
  const size_t third_dot = host.rfind('.', second_dot - 1);
  if (third_dot == std::string_view::npos) return host;
  return host.substr(third_dot + 1);
}

bool has_subdomain(std::string_view host) { return registrable_domain(host).size() < host.size(); }

bool host_matches_domain(std::string_view host, std::string_view domain, bool bare_is_exact) {
  if (domain.empty()) return false;
  if (host == domain) return true;
  if (bare_is_exact && !has_subdomain(domain)) return false;
  return host.size() > domain.size() && host.ends_with(domain) &&
         host[host.size() - domain.size() - 1] == '.';
}

}  // namespace corvane
