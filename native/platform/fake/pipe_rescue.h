// PipeRescue: for tests of code that must never wait on a named pipe. Should
// the code under test block opening `fifo` after all, this opens the pipe's
// other end after a few seconds, so that the test fails on what the call
// answers instead of hanging. Opening the other end when nothing waits does
// no harm. Tests only; one owner.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace corvane {

class PipeRescue {
 public:
  // `other_end`: O_WRONLY to release a reader, O_RDONLY to release a writer.
  PipeRescue(std::filesystem::path fifo, int other_end)
      : thread_([this, fifo = std::move(fifo), other_end] {
          std::unique_lock lock(mu_);
          if (cv_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; })) return;
          fd_ = ::open(fifo.c_str(), other_end | O_NONBLOCK | O_CLOEXEC);
          rescued_ = true;
        }) {}

  ~PipeRescue() {
    {
      std::lock_guard lock(mu_);
      done_ = true;
    }
    cv_.notify_all();
    thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }

  PipeRescue(const PipeRescue&) = delete;
  PipeRescue& operator=(const PipeRescue&) = delete;

  // The call under test waited until this opened the other end.
  bool rescued() {
    std::lock_guard lock(mu_);
    return rescued_;
  }

 private:
  std::mutex mu_;
  std::condition_variable cv_;
  bool done_ = false;
  bool rescued_ = false;
  int fd_ = -1;
  std::thread thread_;
};

}  // namespace corvane
