#include "platform/linux/net/update_feed.h"

#include <gtest/gtest.h>

#include "platform/linux/net/semver.h"

namespace corvane {
namespace {

using nlohmann::json;

json feed(const char* version) {
  return json{{"version", version},
              {"notes", "Faster timer bar"},
              {"pub_date", "2026-12-01T10:00:00Z"},
              {"platforms",
               {{"linux-x86_64", {{"url", "https://releases.corvane.example/corvane-1.27.0"}, {"signature", "c2ln"}}},
                {"windows-x86_64", {{"url", "https://releases.corvane.example/corvane.msi"}, {"signature", "c2ln"}}}}}};
}

TEST(SemVer, OrdersVersionsByPrecedence) {
  // Each version precedes the next one.
  const char* ordered[] = {"1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta", "1.0.0-beta.2",
                           "1.0.0-beta.11", "1.0.0-rc.1", "1.0.0", "1.0.1", "1.2.0", "1.10.0", "2.0.0"};
  for (size_t i = 0; i + 1 < std::size(ordered); ++i) {
    SCOPED_TRACE(std::string(ordered[i]) + " < " + ordered[i + 1]);
    auto a = parse_semver(ordered[i]), b = parse_semver(ordered[i + 1]);
    ASSERT_TRUE(a && b);
    EXPECT_LT(compare_semver(*a, *b), 0);
    EXPECT_GT(compare_semver(*b, *a), 0);
  }
  EXPECT_EQ(compare_semver(*parse_semver("1.26.0+build.7"), *parse_semver("1.26.0")), 0);
  for (const char* bad : {"", "1.26", "1.26.0.1", "v1.27.0", "01.2.3", "1.2.3-", "1.2.3-01", "1.2.x", "1.2.3+"}) {
    EXPECT_FALSE(parse_semver(bad).has_value()) << bad;
  }
}

TEST(UpdateFeed, OffersOnlyANewerSignedHttpsPackage) {
  auto offer = read_update_feed(feed("1.27.0"), "1.26.0", "linux-x86_64");
  ASSERT_TRUE(offer.ok()) << offer.error();
  ASSERT_TRUE(offer->has_value());
  EXPECT_EQ((*offer)->version, "1.27.0");
  EXPECT_EQ((*offer)->notes, "Faster timer bar");
  EXPECT_EQ((*offer)->pub_date, "2026-12-01T10:00:00Z");
  EXPECT_EQ((*offer)->url, "https://releases.corvane.example/corvane-1.27.0");
  EXPECT_EQ((*offer)->signature, "c2ln");

  // The same, an older or a pre-release of the running version is no update.
  for (const char* version : {"1.26.0", "1.25.9", "1.26.0-rc.1", "0.9.0"}) {
    SCOPED_TRACE(version);
    auto none = read_update_feed(feed(version), "1.26.0", "linux-x86_64");
    ASSERT_TRUE(none.ok()) << none.error();
    EXPECT_FALSE(none->has_value());
  }
}

TEST(UpdateFeed, RefusesUnsafeOrBrokenFeeds) {
  struct Case {
    const char* name;
    json doc;
    const char* error;
  };
  auto with = [](const char* key, json value) {
    json f = feed("1.27.0");
    f["platforms"]["linux-x86_64"][key] = std::move(value);
    return f;
  };
  auto without = [](const char* key) {
    json f = feed("1.27.0");
    f["platforms"]["linux-x86_64"].erase(key);
    return f;
  };
  json no_target = feed("1.27.0");
  no_target["platforms"].erase("linux-x86_64");
  const Case cases[] = {
      {"no signature", without("signature"), "not signed"},
      {"empty signature", with("signature", ""), "not signed"},
      {"plain http package", with("url", "http://releases.corvane.example/corvane"), "not an https URL"},
      {"file package", with("url", "file:///tmp/corvane"), "not an https URL"},
      {"no package address", without("url"), "no package address"},
      {"no package for this machine", no_target, "no package for linux-x86_64"},
      {"version not semantic", feed("latest"), "not a semantic version"},
      {"no version", json{{"platforms", json::object()}}, "no version"},
      {"not an object", json::array(), "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = read_update_feed(c.doc, "1.26.0", "linux-x86_64");
    ASSERT_FALSE(got.ok());
    EXPECT_NE(got.error().find(c.error), std::string::npos) << got.error();
  }
}

}  // namespace
}  // namespace corvane
