// The HTTP bridge's allow-list: the only addresses the front end's requests
// (and every redirect they follow) may reach. A row is written like
// "https://api.corvane.example/**": scheme, host, optional port (the scheme's
// default otherwise) and a path pattern where "**" stands for anything and
// "*" for anything within one path segment. Rows are read once; an
// UrlAllowList is immutable afterwards and safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace corvane {

// A URL as the bridge checks and sends it: parsed once, so that the address
// that was checked is the address that is used.
struct CheckedUrl {
  std::string url;  // normalised form, what the request goes to
  std::string scheme;
  std::string host;  // lower case
  int port = 0;      // explicit or the scheme's default
  std::string path;  // without query and fragment

  // "https://host:443": what the redirect rules compare.
  std::string origin() const;
};

// Parses an absolute http: or https: URL; the error says why it is not one.
Result<CheckedUrl> parse_http_url(std::string_view url);

// The rows a build keeps: development builds keep every row; release builds
// keep only the HTTPS rows, so the plain-HTTP rows of the local service
// double never ship.
std::vector<std::string> rows_for_build(const std::vector<std::string>& rows, bool development);

// True when `path` matches `pattern` ("**" any run, "*" any run without '/').
bool path_pattern_matches(std::string_view pattern, std::string_view path);

class UrlAllowList {
 public:
  // Fails on the first row that is not of the form above.
  static Result<UrlAllowList> parse(const std::vector<std::string>& rows);

  bool allows(const CheckedUrl& url) const;

  // Parses `url` and checks it; the error is what the front end is told.
  Result<CheckedUrl> check(std::string_view url) const;

 private:
  struct Row {
    std::string scheme;
    std::string host;
    int port = 0;
    std::string path;
  };
  std::vector<Row> rows_;
};

}  // namespace corvane
