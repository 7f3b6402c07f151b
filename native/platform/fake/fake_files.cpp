#include "platform/fake/fake_files.h"

#include <cerrno>
#include <system_error>

namespace corvane {

namespace fs = std::filesystem;

Result<FileText> FakeFiles::read(const fs::path& path, uint64_t max_bytes) {
  return disk_.read(path, max_bytes);
}

Status FakeFiles::replace(const fs::path& path, std::string_view text) {
  ++replacements_;
  if (disk_full_.load()) return make_error(errno_text(ENOSPC));
  // The rename is the last step: the temp file is removed again after it fails.
  if (renames_fail_.load()) return make_error(errno_text(EIO));
  return disk_.replace(path, text);
}

Status FakeFiles::append(const fs::path& path, std::string_view text) {
  if (disk_full_.load()) return make_error(errno_text(ENOSPC));
  return disk_.append(path, text);
}

Status FakeFiles::rename(const fs::path& from, const fs::path& to) {
  if (renames_fail_.load()) return make_error(errno_text(EIO));
  return disk_.rename(from, to);
}

Status FakeFiles::create_private_folder(const fs::path& dir) {
  std::error_code ec;
  if (disk_full_.load() && !fs::exists(dir, ec)) return make_error(errno_text(ENOSPC));
  return disk_.create_private_folder(dir);
}

}  // namespace corvane
