#include "platform/linux/net/url_allow_list.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace corvane {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

int default_port(std::string_view scheme) { return scheme == "https" ? 443 : 80; }

struct UrlFree {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlFree>;

std::optional<std::string> part(CURLU* u, CURLUPart which, unsigned flags = 0) {
  char* got = nullptr;
  if (curl_url_get(u, which, &got, flags) != CURLUE_OK || got == nullptr) return std::nullopt;
  std::string out(got);
  curl_free(got);
  return out;
}

std::optional<int> port_number(std::string_view digits) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  int port = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    port = port * 10 + (c - '0');
  }
  if (port == 0 || port > 65535) return std::nullopt;
  return port;
}

}  // namespace

std::string CheckedUrl::origin() const { return scheme + "://" + host + ":" + std::to_string(port); }

Result<CheckedUrl> parse_http_url(std::string_view url) {
  UrlHandle u(curl_url());
  if (!u) return make_error("out of memory");
  const std::string text(url);
  // No guessing of a scheme and no spaces: the text must already be a URL.
  if (CURLUcode rc = curl_url_set(u.get(), CURLUPART_URL, text.c_str(), 0); rc != CURLUE_OK) {
    return make_error("not a valid URL: " + std::string(curl_url_strerror(rc)));
  }
  CheckedUrl out;
  out.scheme = lower(part(u.get(), CURLUPART_SCHEME).value_or(""));
  if (out.scheme != "http" && out.scheme != "https") {
    return make_error("scheme " + out.scheme + " is not http or https");
  }
  out.host = lower(part(u.get(), CURLUPART_HOST).value_or(""));
  if (out.host.empty()) return make_error("the URL has no host");
  const auto port = part(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  const auto number = port ? port_number(*port) : std::nullopt;
  if (!number) return make_error("the URL has no valid port");
  out.port = *number;
  out.path = part(u.get(), CURLUPART_PATH).value_or("/");
  auto whole = part(u.get(), CURLUPART_URL);
  if (!whole) return make_error("not a valid URL");
  out.url = std::move(*whole);
  return out;
}

std::vector<std::string> rows_for_build(const std::vector<std::string>& rows, bool development) {
  if (development) return rows;
  std::vector<std::string> out;
  for (const std::string& row : rows) {
    if (lower(row.substr(0, 8)) == "https://") out.push_back(row);
  }
  return out;
}

bool path_pattern_matches(std::string_view pattern, std::string_view path) {
  // Back-tracking over the last star is enough for these patterns; "**" is
  // simply a star that may also swallow '/'.
  size_t p = 0, s = 0;
  size_t star_p = std::string_view::npos, star_s = 0;
  bool star_crosses = false;
  while (s < path.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star_crosses = p + 1 < pattern.size() && pattern[p + 1] == '*';
      p += star_crosses ? 2 : 1;
      star_p = p;
      star_s = s;
      continue;
    }
    if (p < pattern.size() && pattern[p] == path[s]) {
      ++p;
      ++s;
      continue;
    }
    if (star_p != std::string_view::npos && (star_crosses || path[star_s] != '/')) {
      p = star_p;
      s = ++star_s;
      continue;
    }
    return false;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

Result<UrlAllowList> UrlAllowList::parse(const std::vector<std::string>& rows) {
  UrlAllowList out;
  for (const std::string& text : rows) {
    const auto bad = [&text](const std::string& why) {
      return make_error("allow-list row \"" + text + "\": " + why);
    };
    const size_t sep = text.find("://");
    if (sep == std::string::npos) return bad("no scheme");
    Row row;
    row.scheme = lower(std::string_view(text).substr(0, sep));
    if (row.scheme != "http" && row.scheme != "https") return bad("scheme is not http or https");
    const std::string_view rest = std::string_view(text).substr(sep + 3);
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return bad("no path pattern");
    const std::string_view authority = rest.substr(0, slash);
    row.path = std::string(rest.substr(slash));
    const size_t colon = authority.rfind(':');
    const bool has_port = colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos;
    row.host = lower(has_port ? authority.substr(0, colon) : authority);
    if (row.host.empty() || row.host.find_first_of("@*?") != std::string::npos) return bad("no plain host");
    if (has_port) {
      const auto port = port_number(authority.substr(colon + 1));
      if (!port) return bad("invalid port");
      row.port = *port;
    } else {
      row.port = default_port(row.scheme);
    }
    out.rows_.push_back(std::move(row));
  }
  return out;
}

bool UrlAllowList::allows(const CheckedUrl& url) const {
  for (const Row& row : rows_) {
    if (row.scheme == url.scheme && row.host == url.host && row.port == url.port &&
        path_pattern_matches(row.path, url.path)) {
      return true;
    }
  }
  return false;
}

Result<CheckedUrl> UrlAllowList::check(std::string_view url) const {
  auto parsed = parse_http_url(url);
  if (!parsed) return make_error("url not allowed: " + parsed.error());
  if (!allows(*parsed)) return make_error("url not allowed on the configured scope: " + parsed->origin());
  return parsed;
}

}  // namespace corvane
