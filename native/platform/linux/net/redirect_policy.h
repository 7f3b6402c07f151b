// What the HTTP bridge sends after a redirect answer: the next hop's method,
// headers and body, following the rules browsers apply to fetch() — and it
// drops the session headers (`Authorization`, `x-tenant-id`) whenever the hop
// leaves the origin the request started from, so that a redirect can never
// carry the user's token to another host. Pure functions; any thread.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/linux/net/url_allow_list.h"

namespace corvane {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// Redirects followed before a request fails.
inline constexpr int kMaxRedirects = 10;

struct Hop {
  std::string method;
  CheckedUrl url;
  HeaderList headers;
  std::optional<std::string> body;
};

// True for the statuses that are followed when they carry a Location.
bool is_redirect_status(long status);

// Case-insensitive ASCII comparison of header names.
bool same_header_name(std::string_view a, std::string_view b);

// The hop that follows `current` when it was answered with `status` and a
// Location that resolves to `target`. A hop to another origin loses the
// session headers; they stay dropped on every later hop, even one that comes
// back to the first origin.
Hop next_hop(const Hop& current, long status, CheckedUrl target);

}  // namespace corvane
