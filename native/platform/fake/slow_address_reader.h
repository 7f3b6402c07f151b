// SlowAddressReader: a reader whose reads take as long as the test wants.
// Each read waits on the reader's own thread until finish() lets it answer,
// or close() gives it up, dropping its reply unanswered as the platform's
// reader does. Safe from any thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "platform/address_reader.h"

namespace corvane {

class SlowAddressReader final : public AddressReader {
 public:
  SlowAddressReader() = default;
  ~SlowAddressReader() override { close(); }
  SlowAddressReader(const SlowAddressReader&) = delete;
  SlowAddressReader& operator=(const SlowAddressReader&) = delete;

  void read_address(uint64_t, AddressReply reply) override {
    std::lock_guard<std::mutex> guard(mu_);
    if (closed_) return;
    in_flight_.push_back(std::move(reply));
    if (!thread_.joinable()) thread_ = std::thread([this] { serve(); });
    cv_.notify_all();
  }

  // Lets the oldest read in flight answer `address` from the reader's thread.
  void finish(std::optional<std::string> address) {
    std::lock_guard<std::mutex> guard(mu_);
    answers_.push_back(std::move(address));
    cv_.notify_all();
  }

  // Waits until a read is in flight.
  void wait_for_read() {
    std::unique_lock<std::mutex> guard(mu_);
    cv_.wait(guard, [this] { return !in_flight_.empty(); });
  }

  void close() override {
    std::thread thread;
    std::deque<AddressReply> dropped;
    {
      std::lock_guard<std::mutex> guard(mu_);
      closed_ = true;
      thread = std::move(thread_);
      cv_.notify_all();
    }
    if (thread.joinable()) thread.join();
    std::lock_guard<std::mutex> guard(mu_);
    dropped.swap(in_flight_);
  }

  std::size_t answered() const {
    std::lock_guard<std::mutex> guard(mu_);
    return answered_;
  }
  std::size_t in_flight() const {
    std::lock_guard<std::mutex> guard(mu_);
    return in_flight_.size();
  }

 private:
  void serve() {
    std::unique_lock<std::mutex> guard(mu_);
    while (true) {
      cv_.wait(guard, [this] { return closed_ || (!answers_.empty() && !in_flight_.empty()); });
      if (closed_) return;
      AddressReply reply = std::move(in_flight_.front());
      in_flight_.pop_front();
      std::optional<std::string> address = std::move(answers_.front());
      answers_.pop_front();
      ++answered_;
      guard.unlock();
      reply(std::move(address));
      guard.lock();
    }
  }

  mutable std::mutex mu_;
  std::condition_variable cv_;
  std::deque<AddressReply> in_flight_;
  std::deque<std::optional<std::string>> answers_;
  std::size_t answered_ = 0;
  bool closed_ = false;
  std::thread thread_;
};

}  // namespace corvane
