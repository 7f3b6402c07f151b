#include "platform/linux/net/https_fetch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <fstream>

#include "platform/linux/net/testing/loopback_https.h"

namespace corvane {
namespace {

using testing_support::LoopbackHttps;

std::string query_value(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
      continue;
    }
    out += {'%', kHex[c >> 4], kHex[c & 15]};
  }
  return out;
}

// A path that reaches `target` after `hops` redirects.
std::string redirects_to(const std::string& target, int hops) {
  std::string path = target;
  for (int i = 0; i < hops; ++i) path = "/redirect?to=" + query_value(path);
  return path;
}

class HttpsFetchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto dir = testing_support::make_temp_dir("corvane-fetch-");
    ASSERT_TRUE(dir.ok()) << dir.error();
    files_ = new std::filesystem::path(*dir);
    std::ofstream(*files_ / "package.bin") << kPackage;
    auto started = LoopbackHttps::start(LoopbackHttps::Options{*files_, false});
    ASSERT_TRUE(started.ok()) << started.error();
    server_ = std::move(started).value().release();
  }
  static void TearDownTestSuite() {
    delete server_;
    if (files_ != nullptr) std::filesystem::remove_all(*files_);
    delete files_;
  }

  struct Got {
    Status status;
    std::optional<uint64_t> length;
    bool started = false;
    std::string body;
  };

  static Got get(const std::string& url, HttpsFetchOptions options, std::optional<std::string> refuse = {}) {
    options.ca_file = server_->ca_file();
    Got got;
    HttpsFetchSink sink{[&](std::optional<uint64_t> length) {
                          got.started = true;
                          got.length = length;
                        },
                        [&](std::string_view piece) -> Status {
                          if (refuse) return make_error(*refuse);
                          got.body.append(piece);
                          return {};
                        }};
    got.status = https_get(url, options, sink);
    return got;
  }

  static constexpr const char* kPackage = "the package's bytes";
  static LoopbackHttps* server_;
  static std::filesystem::path* files_;
};

LoopbackHttps* HttpsFetchTest::server_ = nullptr;
std::filesystem::path* HttpsFetchTest::files_ = nullptr;

TEST_F(HttpsFetchTest, HandsOverTheBodyOfTheLastHop) {
  const std::string package = server_->url("/files/package.bin");
  for (const std::string& url : {package, server_->url("/redirect?status=307&to=" + package),
                                 server_->url(redirects_to("/files/package.bin", 10))}) {
    SCOPED_TRACE(url);
    const Got got = get(url, {});
    ASSERT_TRUE(got.status.ok()) << got.status.error();
    EXPECT_TRUE(got.started);
    EXPECT_EQ(got.length, std::optional<uint64_t>(std::string_view(kPackage).size()));
    EXPECT_EQ(got.body, kPackage);
  }
}

TEST_F(HttpsFetchTest, EndsWithTheReasonItStopped) {
  const std::string plain = "http://127.0.0.1:" + std::to_string(server_->port()) + "/files/package.bin";
  struct Case {
    const char* name;
    std::string url;
    HttpsFetchOptions options;
    std::optional<std::string> refuse;
    const char* error_part;
  };
  const Case cases[] = {
      {"an error status", server_->url("/files/none.bin"), {}, {}, "answered 404"},
      {"plain http", plain, {}, {}, "https"},
      {"a redirect to plain http", server_->url("/redirect?to=" + plain), {}, {}, "https"},
      {"eleven redirects", server_->url(redirects_to("/files/package.bin", 11)), {}, {}, "too many redirects"},
      {"past the time limit", server_->url("/hold"), {300, {}, {}}, {}, "longer than 300 ms"},
      {"a body that stops coming", server_->url("/hold-body"), {300, {}, {}}, {}, "longer than 300 ms"},
      {"the sink refuses a piece", server_->url("/files/package.bin"), {}, std::string("too large"), "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Got got = get(c.url, c.options, c.refuse);
    ASSERT_FALSE(got.status.ok());
    EXPECT_NE(got.status.error().find(c.error_part), std::string::npos) << got.status.error();
  }
}

// The updater's worker polls `abandoned` while a body stalls.
TEST_F(HttpsFetchTest, AnAbandonedTransferEnds) {
  std::atomic<bool> got_bytes{false};
  std::string body;
  HttpsFetchOptions options;
  options.ca_file = server_->ca_file();
  options.abandoned = [&] { return got_bytes.load(); };
  HttpsFetchSink sink{nullptr, [&](std::string_view piece) -> Status {
                        body.append(piece);
                        got_bytes = true;
                        return {};
                      }};
  const Status status = https_get(server_->url("/hold-body"), options, sink);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.error().find("abandoned"), std::string::npos) << status.error();
  EXPECT_EQ(body, "hello");
}

}  // namespace
}  // namespace corvane
