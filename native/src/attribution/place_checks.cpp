#include "attribution/place_checks.h"

#include <algorithm>
#include <array>
#include <optional>

#include "attribution/domain_match.h"
#include "text/lower.h"
#include "text/words.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, 27> kBrowserWords = {
    "arc",      "zen",       "edge",     "iron",    "epic",    "brave",   "opera",
    "whale",    "chrome",    "msedge",   "safari",  "yandex",  "floorp",  "coccoc",
    "dragon",   "puffin",    "firefox",  "vivaldi", "browser", "thorium", "maxthon",
    "slimjet",  "chromium",  "waterfox", "sidekick", "librewolf", "duckduckgo"};

// Web mail, office suites, cloud storage and photos, portals and search, an
// online store, user-uploaded content and regional web-mail portals.
constexpr std::array<std::string_view, 16> kSharedServiceDomains = {
    "google.com", "googleusercontent.com", "live.com", "outlook.com", "office.com", "sharepoint.com",
    "yahoo.com",  "icloud.com",            "dropbox.com", "amazon.com", "zoho.com", "gmx.net",
    "mail.ru",    "yandex.ru",             "abv.bg",   "dir.bg"};

// A decimal field of at most 255, optionally after a "+".
std::optional<int> read_field(std::string_view field) {
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  if (field.empty()) return std::nullopt;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 255) return std::nullopt;
  }
  return value;
}

// The second field of `host` when it starts with `prefix`; `needs_dot` asks
// for a "." after the field.
std::optional<int> second_field(std::string_view host, std::string_view prefix, bool needs_dot) {
  if (!host.starts_with(prefix)) return std::nullopt;
  std::string_view rest = host.substr(prefix.size());
  const size_t dot = rest.find('.');
  if (dot == std::string_view::npos && needs_dot) return std::nullopt;
  return read_field(rest.substr(0, dot));
}

bool in_range(std::optional<int> v, int lo, int hi) { return v && *v >= lo && *v <= hi; }

}  // namespace

bool is_browser(std::string_view app) {
  const std::string lower = text::to_lower(app);
  const std::string_view found = text::find_alphanumeric_run(lower, [](std::string_view word) {
    // Every browser word is ASCII, so a byte length outside 3..10 cannot match.
    if (word.size() < 3 || word.size() > 10) return false;
    return std::find(kBrowserWords.begin(), kBrowserWords.end(), word) != kBrowserWords.end();
  });
  return !found.empty();
}

bool is_local_host(std::string_view host) {
  const size_t n = host.size();
  if (n == 9 && host == "localhost") return true;
  if (n >= 10 && host.ends_with(".localhost")) return true;
  if (n >= 6 && host.ends_with(".local")) return true;
  if (n == 3) return host == "10." || host == "::1";
  if (n < 3) return false;
  if (host.starts_with("127.") || host.starts_with("10.") || host.starts_with("192.168.")) return true;
  if (n == 7 && host == "0.0.0.0") return true;
  if (in_range(second_field(host, "172.", true), 16, 31)) return true;
  if (in_range(second_field(host, "100.", false), 64, 127)) return true;
  return false;
}

bool is_shared_service_domain(std::string_view registrable) {
  return std::find(kSharedServiceDomains.begin(), kSharedServiceDomains.end(), registrable) !=
         kSharedServiceDomains.end();
}

bool same_site(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  if (a == b) return true;
  const std::string_view domain = registrable_domain(a);
  if (domain != registrable_domain(b)) return false;
  return !is_shared_service_domain(domain);
}

}  // namespace corvane
