#include "platform/linux/net/redirect_policy.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

CheckedUrl url(const char* text) {
  auto got = parse_http_url(text);
  EXPECT_TRUE(got.ok()) << text;
  return got.ok() ? got.value() : CheckedUrl{};
}

Hop post_to_api() {
  return Hop{"POST",
             url("https://api.corvane.example/api/v1/time-entries"),
             {{"Authorization", "Bearer t0ken"},
              {"X-Tenant-Id", "acme"},
              {"content-type", "application/json"},
              {"x-timer-agent", "1"}},
             std::string("{\"hours\":1}")};
}

std::vector<std::string> names(const HeaderList& headers) {
  std::vector<std::string> out;
  for (const auto& [name, value] : headers) out.push_back(name);
  return out;
}

TEST(RedirectPolicy, MethodAndBodyFollowTheStatus) {
  struct Case {
    long status;
    const char* method;
    const char* next_method;
    bool keeps_body;
  };
  const Case cases[] = {
      {301, "POST", "GET", false}, {302, "POST", "GET", false}, {303, "POST", "GET", false},
      {303, "PATCH", "GET", false}, {303, "HEAD", "HEAD", true},  {301, "PATCH", "PATCH", true},
      {307, "POST", "POST", true}, {308, "PUT", "PUT", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.method);
    Hop current = post_to_api();
    current.method = c.method;
    const Hop next = next_hop(current, c.status, url("https://api.corvane.example/api/v1/other"));
    EXPECT_EQ(next.method, c.next_method);
    EXPECT_EQ(next.body.has_value(), c.keeps_body);
    const auto n = names(next.headers);
    const bool has_type = std::count(n.begin(), n.end(), "content-type") == 1;
    EXPECT_EQ(has_type, c.keeps_body);
  }
}

TEST(RedirectPolicy, SessionHeadersStayOnTheirOrigin) {
  struct Case {
    const char* target;
    bool keeps_session;
  };
  const Case cases[] = {
      {"https://api.corvane.example/api/v2/time-entries", true},
      {"https://api.corvane.example:443/x", true},
      {"https://releases.corvane.example/x", false},
      {"http://api.corvane.example/x", false},
      {"https://api.corvane.example:8443/x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const Hop next = next_hop(post_to_api(), 307, url(c.target));
    const auto n = names(next.headers);
    const bool has_auth = std::count(n.begin(), n.end(), "Authorization") == 1;
    const bool has_tenant = std::count(n.begin(), n.end(), "X-Tenant-Id") == 1;
    EXPECT_EQ(has_auth, c.keeps_session);
    EXPECT_EQ(has_tenant, c.keeps_session);
    EXPECT_EQ(std::count(n.begin(), n.end(), "x-timer-agent"), 1);
  }
}

TEST(RedirectPolicy, DroppedHeadersDoNotComeBack) {
  const Hop away = next_hop(post_to_api(), 307, url("https://cdn.example/x"));
  const Hop back = next_hop(away, 307, url("https://api.corvane.example/api/v1/time-entries"));
  EXPECT_EQ(names(back.headers), (std::vector<std::string>{"content-type", "x-timer-agent"}));
}

TEST(RedirectPolicy, RedirectStatuses) {
  for (long s : {301L, 302L, 303L, 307L, 308L}) EXPECT_TRUE(is_redirect_status(s)) << s;
  for (long s : {200L, 300L, 304L, 305L, 306L, 400L}) EXPECT_FALSE(is_redirect_status(s)) << s;
}

}  // namespace
}  // namespace corvane
