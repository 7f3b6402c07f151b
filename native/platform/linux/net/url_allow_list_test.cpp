#include "platform/linux/net/url_allow_list.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

const std::vector<std::string> kRows = {
    "https://api.corvane.example/**",  "https://releases.corvane.example/**", "http://localhost:3000/**",
    "http://192.168.56.1:3000/**",     "http://192.168.1.100:3000/**",        "http://10.0.2.2:3000/**",
};

TEST(UrlAllowList, AcceptsOnlyTheConfiguredOrigins) {
  auto list = UrlAllowList::parse(kRows);
  ASSERT_TRUE(list.ok()) << list.error();
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://api.corvane.example/api/v1/projects?page=2", true},
      {"https://API.Corvane.Example/api/v1", true},
      {"https://api.corvane.example:443/x", true},
      {"https://api.corvane.example", true},
      {"https://releases.corvane.example/latest.json", true},
      {"http://localhost:3000/api/v1/auth/login", true},
      {"http://10.0.2.2:3000/", true},
      // Same host, other scheme or port.
      {"http://api.corvane.example/api/v1", false},
      {"https://api.corvane.example:8443/api/v1", false},
      {"http://localhost:3001/", false},
      {"https://localhost:3000/", false},
      // Look-alike hosts.
      {"https://api.corvane.example.evil.test/", false},
      {"https://evil.test/https://api.corvane.example/", false},
      {"https://api.corvane.example@evil.test/", false},
      {"https://xapi.corvane.example/", false},
      // Not http(s) at all, or not a URL.
      {"file:///etc/passwd", false},
      {"ftp://api.corvane.example/", false},
      {"api.corvane.example/api", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(list->check(c.url).ok(), c.allowed);
  }
}

TEST(UrlAllowList, ChecksTheNormalisedAddressThatIsSent) {
  auto list = UrlAllowList::parse({"https://api.corvane.example/api/**"});
  ASSERT_TRUE(list.ok());
  auto inside = list->check("https://api.corvane.example/api/v1/../v2/x");
  ASSERT_TRUE(inside.ok()) << inside.error();
  EXPECT_EQ(inside->url, "https://api.corvane.example/api/v2/x");
  EXPECT_FALSE(list->check("https://api.corvane.example/api/../admin").ok());
  EXPECT_FALSE(list->check("https://api.corvane.example/other").ok());
}

TEST(UrlAllowList, PathPatterns) {
  struct Case {
    const char* pattern;
    const char* path;
    bool matches;
  };
  const Case cases[] = {
      {"/**", "/", true},          {"/**", "/a/b/c", true},        {"/api/*", "/api/v1", true},
      {"/api/*", "/api/v1/x", false}, {"/api/**", "/api/v1/x", true}, {"/api/**", "/apix", false},
      {"/latest.json", "/latest.json", true}, {"/latest.json", "/latest.jsonx", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.path);
    EXPECT_EQ(path_pattern_matches(c.pattern, c.path), c.matches);
  }
}

TEST(UrlAllowList, RefusesMalformedRows) {
  for (const char* row : {"api.corvane.example/**", "ftp://x/**", "https://x", "https://x:0/**",
                          "https://x:99999/**", "https://*.example/**", "https://u@x/**"}) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(UrlAllowList::parse({row}).ok());
  }
}

TEST(UrlAllowList, ReleaseBuildsKeepOnlyTheHttpsRows) {
  EXPECT_EQ(rows_for_build(kRows, true), kRows);
  EXPECT_EQ(rows_for_build(kRows, false),
            (std::vector<std::string>{"https://api.corvane.example/**", "https://releases.corvane.example/**"}));
}

}  // namespace
}  // namespace corvane
