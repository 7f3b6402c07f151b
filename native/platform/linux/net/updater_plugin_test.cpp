#include "platform/linux/net/updater_plugin.h"

#include <gtest/gtest.h>

#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/linux/net/testing/child_process.h"
#include "platform/linux/net/testing/release_host.h"
#include "platform/linux/net/testing/waiter.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::ReleaseHost;
using testing_support::Waiter;

TEST(UpdaterPlugin, DownloadEventPayloads) {
  using Kind = DownloadEvent::Kind;
  struct Case {
    DownloadEvent event;
    const char* payload;
  };
  const Case cases[] = {
      {{Kind::kStarted, 1234, 0}, R"({"data":{"contentLength":1234},"event":"Started","rid":7})"},
      {{Kind::kStarted, std::nullopt, 0}, R"({"data":{},"event":"Started","rid":7})"},
      {{Kind::kProgress, std::nullopt, 65536}, R"({"data":{"chunkLength":65536},"event":"Progress","rid":7})"},
      {{Kind::kFinished, std::nullopt, 0}, R"({"event":"Finished","rid":7})"},
  };
  for (const Case& c : cases) EXPECT_EQ(download_event_payload(7, c.event), c.payload);
}

class UpdaterPluginTest : public ::testing::Test {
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
    dir_ = *dir;
    program_ = dir_ / "corvane";
    testing_support::write_file(program_, "old program");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void attach(const std::string& feed_name, const json& feed) {
    UpdaterSettings s;
    s.endpoints = {host_->publish(feed_name, feed)};
    s.pubkey = host_->pubkey("a");
    s.current_version = "1.26.0";
    s.target = "linux-x86_64";
    s.program = program_;
    s.ca_file = host_->server().ca_file();
    auto updater = Updater::start(s);
    ASSERT_TRUE(updater.ok());
    plugin_.attach(
        std::move(updater).value(), program_,
        [this](const std::string& event, const std::string& payload, const std::string& target) {
          std::lock_guard lock(mutex_);
          events_.push_back(event + " " + target + " " + payload);
        },
        [this](const fs::path& program) {
          restarted_ = program;
          return Status{};
        });
    updater_ = plugin_.updater_slot();
    resources_ = plugin_.resources_slot();
  }

  static Result<std::string> call(PluginSlot& slot, const std::string& command, json args,
                                  const std::string& label = "main") {
    Waiter<Result<std::string>> answer;
    slot.commands.at(command)(CommandCall{command, std::move(args), label, answer.callback()});
    auto got = answer.wait();
    return got ? std::move(*got) : Result<std::string>(make_error("no answer"));
  }

  static ReleaseHost* host_;
  fs::path dir_, program_;
  UpdaterPlugin plugin_;
  PluginSlot updater_, resources_;
  std::mutex mutex_;
  std::vector<std::string> events_;
  std::optional<fs::path> restarted_;
};

ReleaseHost* UpdaterPluginTest::host_ = nullptr;

TEST_F(UpdaterPluginTest, ChecksDownloadsWithEventsAndInstalls) {
  attach("latest.json", host_->feed("1.27.0"));
  auto checked = call(updater_, "check", {{"timeout", 30000}});
  ASSERT_TRUE(checked.ok()) << checked.error();
  const json update = json::parse(*checked);
  EXPECT_EQ(update["currentVersion"], "1.26.0");
  EXPECT_EQ(update["version"], "1.27.0");
  EXPECT_EQ(update["date"], "2026-12-01T10:00:00Z");
  EXPECT_EQ(update["body"], "Faster timer bar");
  ASSERT_TRUE(update["rid"].is_number_unsigned());

  auto downloaded = call(updater_, "download", {{"rid", update["rid"]}}, "main");
  ASSERT_TRUE(downloaded.ok()) << downloaded.error();
  EXPECT_EQ(*downloaded, "null");
  {
    std::lock_guard lock(mutex_);
    ASSERT_GE(events_.size(), 3u);
    const std::string rid = update["rid"].dump();
    EXPECT_EQ(events_.front(), "updater-download main {\"data\":{\"contentLength\":" +
                                   std::to_string(host_->package().size()) + "},\"event\":\"Started\",\"rid\":" + rid +
                                   "}");
    EXPECT_NE(events_[1].find("\"event\":\"Progress\""), std::string::npos);
    EXPECT_EQ(events_.back(), "updater-download main {\"event\":\"Finished\",\"rid\":" + rid + "}");
  }

  auto installed = call(updater_, "install", {{"rid", update["rid"]}});
  ASSERT_TRUE(installed.ok()) << installed.error();
  EXPECT_EQ(testing_support::read_file(program_), host_->package());
  EXPECT_EQ(restarted_, program_);

  EXPECT_EQ(call(resources_, "close", {{"rid", update["rid"]}}).value(), "null");
  EXPECT_FALSE(call(resources_, "close", {{"rid", update["rid"]}}).ok());
}

TEST_F(UpdaterPluginTest, NoUpdateIsNullAndABadPackageFailsTheDownload) {
  attach("current.json", host_->feed("1.26.0"));
  EXPECT_EQ(call(updater_, "check", json::object()).value(), "null");

  attach("tampered.json", host_->feed("1.27.0", "tampered.bin"));
  auto checked = call(updater_, "check", json::object());
  ASSERT_TRUE(checked.ok()) << checked.error();
  const json rid = json::parse(*checked)["rid"];
  auto downloaded = call(updater_, "download", {{"rid", rid}});
  ASSERT_FALSE(downloaded.ok());
  EXPECT_NE(downloaded.error().find("does not verify"), std::string::npos) << downloaded.error();
  EXPECT_FALSE(call(updater_, "install", {{"rid", rid}}).ok());
  EXPECT_FALSE(restarted_.has_value());
  EXPECT_EQ(testing_support::read_file(program_), "old program");

  for (const auto& [command, args] : {std::pair{"check", json{{"timeout", "soon"}}},
                                      std::pair{"download", json::object()}, std::pair{"install", json{{"rid", -2}}}}) {
    SCOPED_TRACE(command);
    auto got = call(updater_, command, args);
    ASSERT_FALSE(got.ok());
    EXPECT_NE(got.error().find("invalid args"), std::string::npos) << got.error();
  }
}

}  // namespace
}  // namespace corvane
