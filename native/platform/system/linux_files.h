// LinuxFiles: Files on the machine's file system through the system calls,
// each interrupted call retried. Stateless; safe from any thread.
#pragma once

#include "platform/files.h"

namespace corvane {

class LinuxFiles final : public Files {
 public:
  Result<FileText> read(const std::filesystem::path& path,
                        uint64_t max_bytes = kAnySize) override;
  Status replace(const std::filesystem::path& path, std::string_view text) override;
  Status append(const std::filesystem::path& path, std::string_view text) override;
  Status rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  Status create_private_folder(const std::filesystem::path& dir) override;
};

}  // namespace corvane
