#include "attribution/place_checks.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(IsBrowser, Cases) {
  struct Case {
    const char* app;
    bool browser;
  };
  const Case cases[] = {
      {"Microsoft Edge", true}, {"msedge.exe", true},      {"ARC", true},
      {"Arc", true},            {"firefox", true},         {"Yandex Browser", true},
      {"my-browser.exe", true}, {"duckduckgo", true},      {"code.exe", false},
      {"archive.exe", false},   {"arcade", false},         {"chromebook", false},
      {"", false},              {"ungoogled chromium", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.app);
    EXPECT_EQ(is_browser(c.app), c.browser);
  }
}

TEST(IsLocalHost, Cases) {
  struct Case {
    const char* host;
    bool local;
  };
  const Case cases[] = {
      {"localhost", true},
      {"api.localhost", true},
      {"printer.local", true},
      {".local", true},
      {"127.0.0.1", true},
      {"127.1", true},
      {"10.0.0.5", true},
      {"10.", true},
      {"192.168.1.20", true},
      {"172.16.0.1", true},
      {"172.31.255.255", true},
      {"172.+20.1.1", true},
      {"172.016.0.1", true},
      {"100.64.0.1", true},
      {"100.127.0.1", true},
      {"100.100", true},  // the field runs to the end here
      {"::1", true},
      {"0.0.0.0", true},
      {"172.32.0.1", false},
      {"172.15.0.1", false},
      {"172.20", false},  // no dot after the field
      {"172.-20.0.1", false},
      {"172.999.0.1", false},
      {"100.63.0.1", false},
      {"100.128.0.1", false},
      {"11.0.0.1", false},
      {"", false},
      {"10", false},
      {"::2", false},
      {"192.168", false},
      {"example.com", false},
      {"localhost.example.com", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(is_local_host(c.host), c.local);
  }
}

TEST(SameSite, Cases) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"docs.acme.io", "wiki.acme.io", true},
      {"acme.io", "www.acme.io", true},
      {"shop.acme.co.uk", "acme.co.uk", true},
      {"mail.google.com", "docs.google.com", false},  // a shared service
      {"docs.google.com", "docs.google.com", true},   // equal hosts even there
      {"acme.io", "", false},
      {"", "", false},
      {"acme.io", "acme.com", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(same_site(c.a, c.b), c.same);
  }
}

}  // namespace
}  // namespace corvane
