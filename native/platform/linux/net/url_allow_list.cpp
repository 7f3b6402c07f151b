#include "platform/linux/net/url_allow_list.h"


#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/linux/net/soup_session.h"

namespace corvane {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

int default_port(std::string_view scheme) { return scheme == "https" ? 443 : 80; }

// What a URL may hold as it stands: printable ASCII, no spaces. Anything else
// is a text that would need guessing to become a URL.
bool is_plain_url_text(std::string_view url) {
  return std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; });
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
  const std::string text(url);
  if (!is_plain_url_text(text)) return make_error("not a valid URL: it holds spaces or characters outside ASCII");
  GError* raw = nullptr;
  UriPtr u(g_uri_parse(text.c_str(), kUrlParseFlags, &raw));
  if (!u) {
    std::string why = raw != nullptr ? raw->message : "malformed";
    if (raw != nullptr) g_error_free(raw);
    return make_error("not a valid URL: " + why);
  }
  CheckedUrl out;
  out.scheme = lower(g_uri_get_scheme(u.get()));
  if (out.scheme != "http" && out.scheme != "https") {
    return make_error("scheme " + out.scheme + " is not http or https");
  }
  const char* host = g_uri_get_host(u.get());
  out.host = lower(host != nullptr ? host : "");
  if (out.host.empty()) return make_error("the URL has no host");
  // An IPv6 address is compared as the allow-list writes it, in brackets.
  if (out.host.find(':') != std::string::npos) out.host = "[" + out.host + "]";
  const int port = g_uri_get_port(u.get());
  out.port = port == -1 ? default_port(out.scheme) : port;
  if (out.port < 1 || out.port > 65535) return make_error("the URL has no valid port");
  const std::string_view path = g_uri_get_path(u.get());
  out.path = path.empty() ? "/" : std::string(path);
  char* whole = g_uri_to_string(u.get());
  out.url = whole;
  g_free(whole);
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
