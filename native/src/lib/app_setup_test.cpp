#include "lib/app_setup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "classifier/semantic/artifact_cell.h"
#include "lib/core_services.h"
#include "platform/fake/fake_platform.h"
#include "session_log/record_loader.h"
#include "session_log/session_recorder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class AppSetup : public ::testing::Test {
 protected:
  AppSetup() {
    dir = fs::temp_directory_path() /
          ("corvane-setup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    platform.shell.set_app_data_dir(dir);
  }
  ~AppSetup() override { fs::remove_all(dir); }

  fs::path dir;
  FakePlatform platform;
  CoreServices services{platform.clock, platform.scheduler, platform.shell, platform.files};
};

TEST_F(AppSetup, StartsTheWorkersInOrderAndRegistersTheMonitorStateLast) {
  std::vector<std::string> order;
  std::atomic<int> threads_run{0};
  SetupWorkers workers;
  workers.start_resume_watcher = [&](CoreServices& s, const MonitorHandle& state) -> WorkerStop {
    order.push_back("resume watcher");
    EXPECT_NE(state, nullptr);
    EXPECT_EQ(s.monitor, nullptr);
    return [&] { order.push_back("resume watcher stopped"); };
  };
  workers.session_window = [&](CoreServices&) { ++threads_run; };
  workers.end_session_window = [&] { order.push_back("session thread ended"); };
  workers.start_topmost_watch = [&](CoreServices&) -> WorkerStop {
    order.push_back("topmost watch");
    // The session thread was started before.
    EXPECT_TRUE(services.session_monitor_started.load());
    return [&] { order.push_back("topmost watch stopped"); };
  };
  workers.start_url_capture = [&](CoreServices&) -> WorkerStop {
    ++threads_run;
    return {};  // nothing to stop: noted as no worker
  };
  app_setup(services, workers);
  EXPECT_THAT(order, ElementsAre("resume watcher", "topmost watch"));
  EXPECT_THAT(services.workers.names(),
              ElementsAre("resume watcher", "session notices", "timer-bar watch"));
  ASSERT_NE(services.monitor, nullptr);
  // The learned model lives in the data folder's classifier folder.
  EXPECT_TRUE(fs::exists(dir / "classifier" / "model.json"));
  EXPECT_EQ(*services.session_log.data_dir(), dir);
  EXPECT_EQ(*services.session_log.harness_dir(), dir / "harness-c");
  services.monitor->read([](const MonitorState& s) {
    EXPECT_FALSE(s.running);
    EXPECT_TRUE(s.ml_enabled);
    EXPECT_EQ(s.manual_state, "productive");
    EXPECT_EQ(s.attribution_enabled, AttributionSwitch::unset);
    EXPECT_EQ(s.poll_interval, std::chrono::milliseconds(5000));
  });
  while (threads_run.load() < 2) std::this_thread::yield();
  // The end stops them the last started first; the session thread's stop
  // ends its body and joins it.
  EXPECT_THAT(services.workers.stop_all(),
              ElementsAre("timer-bar watch", "session notices", "resume watcher"));
  EXPECT_THAT(order, ElementsAre("resume watcher", "topmost watch", "topmost watch stopped",
                                 "session thread ended", "resume watcher stopped"));
}

TEST_F(AppSetup, WithRecordingOffNoDayFileFolderIsCreated) {
  app_setup(services);
  EXPECT_FALSE(services.session_log.enabled());
  EXPECT_FALSE(fs::exists(dir / "harness-c"));
}

TEST_F(AppSetup, TheRecordingMarkerTurnsRecordingOnWithItsFolder) {
  std::ofstream(dir / "diagnostic-recording-enabled") << "on\n";
  app_setup(services);
  EXPECT_TRUE(services.session_log.enabled());
  EXPECT_TRUE(fs::is_directory(dir / "harness-c"));
}

TEST_F(AppSetup, WithRecordingOnTheNotesTellTheResourceFolderAndTheEmbeddingsOnceTheyAreNeeded) {
  struct Case {
    const char* name;
    bool resources;
  };
  const auto loaded_note = [](bool loaded) {
    return std::string("semantic artifact loaded = ") + (loaded ? "true" : "false") +
           "   (if false, the veto never runs)";
  };
  // The fake shell cannot forget a resource folder once it has one.
  for (const Case& c : {Case{"no resource folder", false}, Case{"resource folder", true}}) {
    SCOPED_TRACE(c.name);
    // Each case is a fresh start of the program on the same data folder.
    CoreServices started{platform.clock, platform.scheduler, platform.shell, platform.files};
    fs::remove_all(dir / "harness-c");
    std::ofstream(dir / "diagnostic-recording-enabled") << "on\n";
    const fs::path resources = dir / "resources-without-embeddings";
    fs::create_directories(resources);
    if (c.resources) platform.shell.set_resource_dir(resources);
    app_setup(started);
    const auto notes = [&] {
      std::vector<std::string> out;
      for (const Record& r : read_session_records(dir / "harness-c")) {
        if (r.node_key == "session") out.push_back(r.evidence.reason);
      }
      return out;
    };
    if (!c.resources) {
      EXPECT_THAT(notes(), ElementsAre("resource_dir FAILED: no resource folder", loaded_note(false)));
      continue;
    }
    // Nothing is loaded at setup; the first reader loads, and the note says
    // what came of it (a developer build also looks in the source tree).
    EXPECT_THAT(notes(), ElementsAre("resource_dir = " + resources.string()));
    const bool loaded = semantic::semantic_artifact_loaded();
    EXPECT_THAT(notes(), ElementsAre("resource_dir = " + resources.string(), loaded_note(loaded)));
  }
}

TEST(AppSetupWithoutDataFolder, NothingIsSavedAnywhere) {
  FakePlatform platform;
  CoreServices services{platform.clock, platform.scheduler, platform.shell, platform.files};
  app_setup(services);
  ASSERT_NE(services.monitor, nullptr);
  services.monitor->read([](const MonitorState& s) {
    ASSERT_NE(s.ml_model, nullptr);
    EXPECT_EQ(s.ml_model->model_path(), std::nullopt);
    EXPECT_EQ(s.ml_model->corrections_path(), std::nullopt);
  });
  EXPECT_EQ(services.session_log.harness_dir(), nullptr);
  EXPECT_FALSE(services.session_log.set_diagnostics(true).ok());
}

TEST_F(AppSetup, TheSessionThreadStartsOnce) {
  std::atomic<int> session_runs{0};
  CoreServices* started_with = nullptr;
  start_session_monitor(services, [&](CoreServices& s) {
    started_with = &s;
    ++session_runs;
  });
  start_session_monitor(services, [&](CoreServices&) { ++session_runs; });
  while (session_runs.load() < 1) std::this_thread::yield();
  EXPECT_EQ(started_with, &services);
  EXPECT_EQ(session_runs.load(), 1);
  EXPECT_THAT(services.workers.stop_all(), ElementsAre("session notices"));
}

}  // namespace
}  // namespace corvane
