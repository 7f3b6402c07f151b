// A process killed at any moment of a correction's save must leave both
// classifier files readable and keep every correction it acknowledged. A
// child process takes corrections one after another and tells each one it
// acknowledged through a pipe; the test kills it at a random moment, then
// checks the files as the next start would find them, and starts it again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "classifier/ml/model_files.h"
#include "classifier/ml/model_store.h"
#include "common/log.h"
#include "platform/system/linux_files.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 200;
// Sent once the child has loaded the files and is about to take corrections.
constexpr uint32_t kReady = 0xFFFFFFFFu;

std::string title_of(uint32_t id) { return "window " + std::to_string(id); }

// The child: corrections numbered from `first_id` until it is killed, each
// acknowledged on `ack_fd` once add_correction_and_retrain has returned.
[[noreturn]] void take_corrections(const fs::path& dir, uint32_t first_id, int ack_fd) {
  set_log_sink([](std::string_view) {});
  LinuxFiles files;
  auto model = load_ml_model(files, dir);
  if (::write(ack_fd, &kReady, sizeof kReady) != sizeof kReady) _exit(4);
  for (uint32_t id = first_id;; ++id) {
    if (!add_correction_and_retrain(*model, "editor", title_of(id),
                                    id % 2 ? "idle" : "productive")) {
      _exit(3);
    }
    if (::write(ack_fd, &id, sizeof id) != sizeof id) _exit(4);
  }
}

struct Child {
  pid_t pid = -1;
  int acks = -1;  // read end of the acknowledgements
};

Child start_child(const fs::path& dir, uint32_t first_id) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    take_corrections(dir, first_id, fds[1]);
  }
  ::close(fds[1]);
  return Child{pid, fds[0]};
}

// The next token, or none once the child is gone.
std::optional<uint32_t> next_token(int fd) {
  uint32_t token = 0;
  if (::read(fd, &token, sizeof token) != sizeof token) return std::nullopt;
  return token;
}

class CrashConsistency : public ::testing::Test {
 protected:
  void SetUp() override {
    // A kill waits for a flush to disk under way, which can take long on a
    // busy disk; in memory the kills land anywhere in a save, as they must.
    // What a killed process leaves does not depend on the flushes: the
    // system keeps its writes.
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "corvane-crash-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dir_ = root_ / "classifier";
  }
  void TearDown() override { fs::remove_all(root_); }

  // Kills the child, takes the acknowledgements it sent and checks the files
  // as the next start finds them.
  void kill_and_check(const Child& child) {
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
    while (std::optional<uint32_t> id = next_token(child.acks)) {
      if (*id == kReady) continue;
      acknowledged_.insert(*id);
      next_id_ = *id + 1;
    }
    ::close(child.acks);
    // A correction under way may have been saved unacknowledged; the next
    // one takes a number of its own either way.
    next_id_ += 1;

    auto corrections_file = files_.read(dir_ / "corrections.json");
    ASSERT_TRUE(corrections_file) << corrections_file.error();
    if (!acknowledged_.empty()) ASSERT_FALSE(corrections_file->missing);
    if (!corrections_file->missing) {
      auto samples = read_samples(corrections_file->text);
      ASSERT_TRUE(samples) << samples.error();
      std::set<std::string> titles;
      for (const Sample& s : *samples) titles.insert(s.title);
      for (uint32_t a : acknowledged_) ASSERT_TRUE(titles.count(title_of(a))) << title_of(a);
    }
    auto model_file = files_.read(dir_ / "model.json");
    ASSERT_TRUE(model_file) << model_file.error();
    ASSERT_FALSE(model_file->missing);
    auto model = read_model_file(model_file->text);
    ASSERT_TRUE(model) << model.error();
    EXPECT_EQ(model->version, kModelFileVersion);
    ASSERT_FALSE(fs::exists(dir_ / "corrections.json.bad"));
  }

  fs::path root_;
  fs::path dir_;
  LinuxFiles files_;
  std::set<uint32_t> acknowledged_;
  uint32_t next_id_ = 0;
};

TEST_F(CrashConsistency, AKillDuringACorrectionsSaveLosesNoAcknowledgedCorrection) {
  // Each child is killed at a random moment of the correction after its
  // first: within as long again as the first one took, which follows the
  // machine's speed and the growing list.
  std::mt19937 random(20260110);
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Child child = start_child(dir_, next_id_);
    ASSERT_GT(child.pid, 0);
    ASSERT_EQ(next_token(child.acks), kReady);
    const auto started = std::chrono::steady_clock::now();
    const std::optional<uint32_t> first = next_token(child.acks);
    ASSERT_TRUE(first);
    acknowledged_.insert(*first);
    next_id_ = *first + 1;
    const int64_t took_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now() - started)
                                .count();
    std::this_thread::sleep_for(
        std::chrono::nanoseconds(std::uniform_int_distribution<int64_t>(0, took_ns)(random)));
    kill_and_check(child);
    ASSERT_FALSE(HasFatalFailure());
  }
  EXPECT_GE(acknowledged_.size(), static_cast<size_t>(kRounds));
}

}  // namespace
}  // namespace corvane
