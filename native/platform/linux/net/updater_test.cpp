#include "platform/linux/net/updater.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/json_parse.h"
#include "platform/linux/net/testing/child_process.h"
#include "platform/linux/net/testing/release_host.h"
#include "platform/linux/net/testing/waiter.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::read_file;
using testing_support::ReleaseHost;
using testing_support::Waiter;
using testing_support::write_file;

class UpdaterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto host = ReleaseHost::start();
    ASSERT_TRUE(host.ok()) << host.error();
    host_ = std::move(host).value().release();
  }
  static void TearDownTestSuite() { delete host_; }

  void SetUp() override {
    ASSERT_NE(host_, nullptr);
    auto dir = testing_support::make_temp_dir("corvane-install-");
    ASSERT_TRUE(dir.ok());
    install_dir_ = *dir;
    write_file(install_dir_ / "corvane", "old program");
    fs::permissions(install_dir_ / "corvane", fs::perms(0755), fs::perm_options::replace);
  }
  void TearDown() override { fs::remove_all(install_dir_); }

  static std::string publish(const std::string& name, const json& feed) { return host_->publish(name, feed); }
  static json feed(const std::string& version, const std::string& package, const std::string& signature_file) {
    return host_->feed(version, package, signature_file);
  }

  std::unique_ptr<Updater> updater(const std::string& endpoint, const std::string& key = "a") {
    UpdaterSettings s;
    s.endpoints = {endpoint};
    s.pubkey = host_->pubkey(key);
    s.current_version = "1.26.0";
    s.target = "linux-x86_64";
    s.program = install_dir_ / "corvane";
    s.ca_file = host_->server().ca_file();
    auto u = Updater::start(s);
    EXPECT_TRUE(u.ok());
    return u.ok() ? std::move(u).value() : nullptr;
  }

  static Result<std::optional<FoundUpdate>> check(Updater& u) {
    // No case here is about the transfer's time limit: it is set far above
    // what a feed takes, so a busy machine running the sanitizer build does
    // not turn a check of the feed's contents into a timeout.
    Waiter<Result<std::optional<FoundUpdate>>> w;
    u.check(60000, w.callback());
    auto got = w.wait(std::chrono::seconds(75));
    if (!got) return make_error("no answer to the check");
    return std::move(*got);
  }

  struct Downloaded {
    Status status;
    std::vector<DownloadEvent> events;
  };
  static Downloaded download(Updater& u, uint64_t rid) {
    auto events = std::make_shared<std::vector<DownloadEvent>>();
    Waiter<Status> w;
    u.download(rid, [events](const DownloadEvent& e) { events->push_back(e); }, w.callback());
    auto got = w.wait();
    if (!got) return {make_error("no answer to the download"), {}};
    return {std::move(*got), *events};
  }

  static Status install(Updater& u, uint64_t rid) {
    Waiter<Status> w;
    u.install(rid, w.callback());
    auto got = w.wait();
    return got ? std::move(*got) : make_error("no answer to the install");
  }

  static ReleaseHost* host_;
  fs::path install_dir_;
};

ReleaseHost* UpdaterTest::host_ = nullptr;

TEST_F(UpdaterTest, ChecksDownloadsVerifiesAndInstalls) {
  for (const char* signature : {"package.ED", "package.Ed"}) {
    SCOPED_TRACE(signature);
    write_file(install_dir_ / "corvane", "old program");
    auto u = updater(publish("latest.json", feed("1.27.0", "package.bin", signature)));
    auto found = check(*u);
    ASSERT_TRUE(found.ok()) << found.error();
    ASSERT_TRUE(found->has_value());
    EXPECT_EQ((*found)->version, "1.27.0");
    EXPECT_EQ((*found)->current_version, "1.26.0");
    EXPECT_EQ((*found)->date, "2026-12-01T10:00:00Z");
    EXPECT_EQ((*found)->body, "Faster timer bar");

    // Installing before the download has nothing to install.
    EXPECT_FALSE(install(*u, (*found)->rid).ok());

    const auto got = download(*u, (*found)->rid);
    ASSERT_TRUE(got.status.ok()) << got.status.error();
    const std::string package = host_->package();
    ASSERT_GE(got.events.size(), 3u);
    EXPECT_EQ(got.events.front().kind, DownloadEvent::Kind::kStarted);
    EXPECT_EQ(got.events.front().content_length, package.size());
    EXPECT_EQ(got.events.back().kind, DownloadEvent::Kind::kFinished);
    uint64_t received = 0;
    for (size_t i = 1; i + 1 < got.events.size(); ++i) {
      EXPECT_EQ(got.events[i].kind, DownloadEvent::Kind::kProgress);
      received += got.events[i].chunk_length;
    }
    EXPECT_EQ(received, package.size());

    ASSERT_TRUE(install(*u, (*found)->rid).ok());
    EXPECT_EQ(read_file(install_dir_ / "corvane"), package);
    EXPECT_EQ(fs::status(install_dir_ / "corvane").permissions(), fs::perms(0755));
  }
}

TEST_F(UpdaterTest, TheRunningVersionOrAnOlderOneIsNoUpdate) {
  for (const char* version : {"1.26.0", "1.25.0"}) {
    SCOPED_TRACE(version);
    auto u = updater(publish("current.json", feed(version, "package.bin", "package.ED")));
    auto found = check(*u);
    ASSERT_TRUE(found.ok()) << found.error();
    EXPECT_FALSE(found->has_value());
  }
}

TEST_F(UpdaterTest, RefusesPackagesThatDoNotVerify) {
  struct Case {
    const char* name;
    const char* package;
    const char* key;
    const char* error;
  };
  const Case cases[] = {
      {"tampered package", "tampered.bin", "a", "does not verify"},
      {"signed with another key", "package.bin", "b", "signed with key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto u = updater(publish("bad.json", feed("1.27.0", c.package, "package.ED")), c.key);
    auto found = check(*u);
    ASSERT_TRUE(found.ok() && found->has_value()) << (found.ok() ? "no update" : found.error());
    const auto got = download(*u, (*found)->rid);
    ASSERT_FALSE(got.status.ok());
    EXPECT_NE(got.status.error().find(c.error), std::string::npos) << got.status.error();
    for (const auto& e : got.events) EXPECT_NE(e.kind, DownloadEvent::Kind::kFinished);
    EXPECT_FALSE(install(*u, (*found)->rid).ok());
    EXPECT_EQ(read_file(install_dir_ / "corvane"), "old program");
  }
}

TEST_F(UpdaterTest, RefusesUnsafeFeedsAndKeys) {
  json unsigned_feed = feed("1.27.0", "package.bin", "package.ED");
  unsigned_feed["platforms"]["linux-x86_64"].erase("signature");
  json plain_http = feed("1.27.0", "package.bin", "package.ED");
  plain_http["platforms"]["linux-x86_64"]["url"] =
      "http://127.0.0.1:" + std::to_string(host_->server().port()) + "/files/package.bin";
  json garbage_signature = feed("1.27.0", "package.bin", "package.ED");
  garbage_signature["platforms"]["linux-x86_64"]["signature"] = "bm90IGEgc2lnbmF0dXJl";
  struct Case {
    const char* name;
    std::string endpoint;
    const char* error;
  };
  const Case cases[] = {
      {"no signature", publish("unsigned.json", unsigned_feed), "not signed"},
      {"plain http package", publish("http.json", plain_http), "not an https URL"},
      {"unusable signature", publish("garbage.json", garbage_signature), "signature is unusable"},
      {"feed missing", host_->server().url("/files/none.json"), "answered 404"},
      {"feed over plain http", "http://127.0.0.1:" + std::to_string(host_->server().port()) + "/files/latest.json",
       "cannot read the update feed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto found = check(*updater(c.endpoint));
    ASSERT_FALSE(found.ok());
    EXPECT_NE(found.error().find(c.error), std::string::npos) << found.error();
  }

  UpdaterSettings s;
  s.endpoints = {publish("latest.json", feed("1.27.0", "package.bin", "package.ED"))};
  s.pubkey = "REPLACE-WITH-THE-RELEASE-MINISIGN-PUBLIC-KEY";
  s.current_version = "1.26.0";
  s.target = "linux-x86_64";
  s.program = install_dir_ / "corvane";
  s.ca_file = host_->server().ca_file();
  auto placeholder = Updater::start(s);
  ASSERT_TRUE(placeholder.ok());
  auto found = check(**placeholder);
  ASSERT_FALSE(found.ok());
  EXPECT_NE(found.error().find("not a minisign public key"), std::string::npos) << found.error();
}

// `depth` levels of arrays, innermost empty.
json nested_arrays(size_t depth) {
  json v = json::array();
  for (size_t i = 1; i < depth; ++i) v = json::array({std::move(v)});
  return v;
}

TEST_F(UpdaterTest, RefusesAFeedNestedPastTheBound) {
  // The feed object is the first level.
  json at_bound = feed("1.27.0", "package.bin", "package.ED");
  at_bound["notes_extra"] = nested_arrays(kMaxJsonDepth - 1);
  auto found = check(*updater(publish("deep-128.json", at_bound)));
  ASSERT_TRUE(found.ok()) << found.error();
  ASSERT_TRUE(found->has_value());
  EXPECT_EQ((*found)->version, "1.27.0");

  json past = feed("1.27.0", "package.bin", "package.ED");
  past["notes_extra"] = nested_arrays(kMaxJsonDepth);
  found = check(*updater(publish("deep-129.json", past)));
  ASSERT_FALSE(found.ok());
  EXPECT_EQ(found.error(), "the update feed is nested deeper than 128 levels");
}

TEST_F(UpdaterTest, AClosedHandleIsGone) {
  auto u = updater(publish("latest.json", feed("1.27.0", "package.bin", "package.ED")));
  auto found = check(*u);
  ASSERT_TRUE(found.ok() && found->has_value());
  ASSERT_TRUE(u->close((*found)->rid).ok());
  EXPECT_FALSE(u->close((*found)->rid).ok());
  EXPECT_FALSE(download(*u, (*found)->rid).status.ok());
  EXPECT_FALSE(install(*u, (*found)->rid).ok());
}

}  // namespace
}  // namespace corvane
