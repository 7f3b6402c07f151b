#include "url_capture/address_parts.h"

#include <gtest/gtest.h>

#include <optional>

namespace corvane {
namespace {

TEST(AddressParts, KeepsTheLowerCasedHostAndAWordLikeFirstSegment) {
  struct Case {
    const char* address;
    std::optional<std::string> host;
    std::optional<std::string> section;
  };
  const Case cases[] = {
      {"https://user:secret@Jira.Example.COM:8443/Projects/ABC-1?x=1#top", "jira.example.com",
       "projects"},
      {"HTTP://example.com", "example.com", std::nullopt},
      {"http://example.com/", "example.com", std::nullopt},
      {"https://example.com?q=/docs", "example.com", std::nullopt},
      {"https://example.com#/docs", "example.com", std::nullopt},
      {"https://example.com/docs/", "example.com", "docs"},
      {"https://example.com/ Docs ?", "example.com", "docs"},
      {"https://example.com/v2api", "example.com", std::nullopt},  // a digit
      {"https://example.com/ab", "example.com", std::nullopt},     // 2 characters
      {"https://example.com/a-b", "example.com", std::nullopt},    // 2 letters
      {"https://example.com/abc", "example.com", "abc"},
      {"https://example.com/release-notes", "example.com", "release-notes"},  // 13 letters
      {"https://example.com/abcdefghijklmnopqrstuvwx", "example.com", "abcdefghijklmnopqrstuvwx"},
      {"https://example.com/abcdefghijklmnopqrstuvwxy", "example.com", std::nullopt},  // 25
      {"https://example.com/\u00c9quipe", "example.com", "\u00e9quipe"},
      {"https://example.com/\u043f\u0440\u043e\u0435\u043a\u0442\u0438", "example.com",
       "\u043f\u0440\u043e\u0435\u043a\u0442\u0438"},
      {"https://example.com/a_b_c", "example.com", std::nullopt},
      {"https://b\u00dcro.example/", "b\u00fcro.example", std::nullopt},
      {"https://@host/", "host", std::nullopt},
      // Refused outright: neither part.
      {"https://[::1]:8080/docs", std::nullopt, std::nullopt},
      {"ftp://example.com/docs", std::nullopt, std::nullopt},
      {"file:///home/me/docs", std::nullopt, std::nullopt},
      {"example.com/docs", std::nullopt, std::nullopt},
      {"about:blank", std::nullopt, std::nullopt},
      {"https://", std::nullopt, std::nullopt},
      {"https://:443/docs", std::nullopt, std::nullopt},
      {"https://exa mple.com/docs", std::nullopt, std::nullopt},
      {" https://example.com/docs", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    const AddressParts parts = parse_browser_address(c.address);
    EXPECT_EQ(parts.host, c.host);
    EXPECT_EQ(parts.section, c.section);
  }
}

}  // namespace
}  // namespace corvane
