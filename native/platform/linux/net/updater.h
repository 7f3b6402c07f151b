// The application updater: checks the configured HTTPS endpoints for a feed
// (update_feed.h), holds what it found under a handle, downloads the package
// into memory while reporting progress and verifies its minisign signature
// against the configured key (minisign.h), and installs a verified package by
// replacing the program file (program_file.h). Restarting is the caller's.
//
// The network and disk work runs on the updater's own thread (work_queue.h), one task after
// another; every public method is safe from any thread and returns at once.
// Callbacks run on the updater's thread (or on the caller's, when the answer
// is known at once).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"

namespace corvane {

// Packages larger than this are refused while they download.
inline constexpr uint64_t kMaxUpdatePackageBytes = 512ull * 1024 * 1024;
// What one check may take when the caller names no time-out.
inline constexpr long kDefaultCheckTimeoutMs = 30000;

struct UpdaterSettings {
  std::vector<std::string> endpoints;  // https URLs of the feed, tried in order
  std::string pubkey;                  // minisign public key as configured
  std::string current_version;
  std::string target;                  // the feed's platform key
  std::filesystem::path program;       // what install replaces
  std::optional<std::filesystem::path> ca_file;  // trust this file's certificates instead of the system's
};

struct FoundUpdate {
  uint64_t rid = 0;  // the handle
  std::string current_version;
  std::string version;
  std::optional<std::string> date;
  std::string body;  // release notes
};

struct DownloadEvent {
  enum class Kind { kStarted, kProgress, kFinished };
  Kind kind = Kind::kStarted;
  std::optional<uint64_t> content_length;  // kStarted, when known
  uint64_t chunk_length = 0;               // kProgress
};

class Updater {
 public:
  using CheckDone = std::function<void(Result<std::optional<FoundUpdate>>)>;
  using Progress = std::function<void(const DownloadEvent&)>;
  using Done = std::function<void(Status)>;

  static Result<std::unique_ptr<Updater>> start(UpdaterSettings settings);
  // Ends a running transfer and waits for the thread; waiting callers are
  // answered with an error.
  ~Updater();
  Updater(const Updater&) = delete;
  Updater& operator=(const Updater&) = delete;

  // None when the running version is current.
  void check(std::optional<long> timeout_ms, CheckDone done);
  // "Started", "Progress" for the bytes as they come, and "Finished" once the
  // package is complete and its signature verified; a bad signature fails.
  void download(uint64_t rid, Progress progress, Done done);
  // Replaces the program file with the downloaded, verified package.
  void install(uint64_t rid, Done done);
  // Releases a handle; a download of it still running is abandoned.
  Status close(uint64_t rid);

 private:
  struct Impl;
  explicit Updater(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane
