#include "platform/linux/net/redirect_policy.h"

#include <algorithm>
#include <cctype>

namespace corvane {
namespace {

constexpr const char* kSessionHeaders[] = {"authorization", "x-tenant-id"};
// The headers that describe a body; they go when the body goes.
constexpr const char* kBodyHeaders[] = {"content-type", "content-length", "content-encoding", "content-language",
                                        "content-location"};

template <size_t N>
bool listed(const std::string& name, const char* const (&names)[N]) {
  return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return same_header_name(name, n); });
}

}  // namespace

bool is_redirect_status(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool same_header_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

Hop next_hop(const Hop& current, long status, CheckedUrl target) {
  Hop next;
  next.method = current.method;
  next.body = current.body;
  next.headers = current.headers;
  // 303 turns everything but HEAD into GET; 301 and 302 do so for POST only,
  // as browsers have always done. 307 and 308 repeat the request as it was.
  const bool to_get = (status == 303 && current.method != "HEAD" && current.method != "GET") ||
                      ((status == 301 || status == 302) && current.method == "POST");
  if (to_get) {
    next.method = "GET";
    next.body.reset();
    std::erase_if(next.headers, [](const auto& h) { return listed(h.first, kBodyHeaders); });
  }
  if (target.origin() != current.url.origin()) {
    std::erase_if(next.headers, [](const auto& h) { return listed(h.first, kSessionHeaders); });
  }
  next.url = std::move(target);
  return next;
}

}  // namespace corvane
