#include "attribution/domain_match.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(RegistrableDomain, Cases) {
  struct Case {
    const char* host;
    const char* domain;
    bool subdomain;
  };
  const Case cases[] = {
      {"a.b.c", "b.c", true},
      {"a.b.co.d", "b.co.d", true},
      {"a.b.c.com.d", "c.com.d", true},
      {"b.co.d", "b.co.d", false},
      {"b.c", "b.c", false},
      {"localhost", "localhost", false},
      {"", "", false},
      {"b.com.", "b.com.", false},  // the empty last label counts
      {"x.b.com.", "b.com.", true},
      {"..c", ".c", true},
      {"www.acme.org.uk", "acme.org.uk", true},
      {"a.b.id.x", "b.id.x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(registrable_domain(c.host), c.domain);
    EXPECT_EQ(has_subdomain(c.host), c.subdomain);
  }
}

TEST(HostMatchesDomain, Cases) {
  struct Case {
    const char* host;
    const char* domain;
    bool bare_is_exact;
    bool matches;
  };
  const Case cases[] = {
      {"b.c", "b.c", true, true},
      {"a.b.c", "b.c", true, false},  // a bare registrable domain matches only itself
      {"a.b.c", "b.c", false, true},
      {"x.y.b.c", "b.c", false, true},
      {"a.b.c", "a.b.c", true, true},
      {"x.a.b.c", "a.b.c", true, true},
      {"xb.c", "b.c", false, false},  // no separating dot
      {"b.c", "", false, false},
      {"", "", false, false},
      {"c", "b.c", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.host) + " / " + c.domain + (c.bare_is_exact ? " bare" : ""));
    EXPECT_EQ(host_matches_domain(c.host, c.domain, c.bare_is_exact), c.matches);
  }
}

}  // namespace
}  // namespace corvane
