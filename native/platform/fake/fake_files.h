// FakeFiles: the machine's files with faults on demand, for tests and
// corvane-script. By default every call goes to the real file system; a test
// can make the disk full (every write fails with "No space left on device")
// or make renames fail, and each fault leaves the files as the real back end
// leaves them on that failure: the old file as it was and no temp file.
// Counts the replacements it was asked for. Safe from any thread.
#pragma once

#include <atomic>

#include "platform/files.h"
#include "platform/system/linux_files.h"

namespace corvane {

class FakeFiles final : public Files {
 public:
  Result<FileText> read(const std::filesystem::path& path,
                        uint64_t max_bytes = kAnySize) override;
  Status replace(const std::filesystem::path& path, std::string_view text) override;
  Status append(const std::filesystem::path& path, std::string_view text) override;
  Status rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  Status create_private_folder(const std::filesystem::path& dir) override;

  void set_disk_full(bool full) { disk_full_.store(full); }
  void set_renames_fail(bool fail) { renames_fail_.store(fail); }
  int replacements() const { return replacements_.load(); }

 private:
  LinuxFiles disk_;
  std::atomic<bool> disk_full_{false};
  std::atomic<bool> renames_fail_{false};
  std::atomic<int> replacements_{0};
};

}  // namespace corvane
