#include "session_log/harness_files.h"

#include <system_error>

#include "session_log/harness_file_order.h"

namespace corvane {

namespace fs = std::filesystem;

bool is_day_file_name(const fs::path& path) { return path.extension() == ".jsonl"; }

std::optional<std::vector<HarnessFile>> list_harness_files(const fs::path& dir) {
  std::error_code ec;
  // A link in place of the folder itself is not ours to walk into.
  const fs::file_status folder = fs::symlink_status(dir, ec);
  if (ec || !fs::is_directory(folder)) return std::nullopt;
  fs::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  std::vector<HarnessFile> files;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const fs::directory_entry& entry = *it;
    if (!is_day_file_name(entry.path())) continue;
    std::error_code entry_ec;
    // symlink_status: a link named *.jsonl is skipped, never followed.
    if (!fs::is_regular_file(entry.symlink_status(entry_ec)) || entry_ec) continue;
    const uintmax_t size = entry.file_size(entry_ec);
    if (entry_ec) continue;
    files.push_back(HarnessFile{entry.path(), static_cast<uint64_t>(size)});
  }
  harness_file_order(files);
  return files;
}

void prune_harness_files(const fs::path& dir) {
  std::optional<std::vector<HarnessFile>> listed = list_harness_files(dir);
  if (!listed) return;
  const std::vector<HarnessFile>& files = *listed;
  size_t next = 0;
  std::error_code ec;
  while (files.size() - next > kMaxHarnessFiles) fs::remove(files[next++].path, ec);
  uint64_t total = 0;
  for (size_t i = next; i < files.size(); ++i) total += files[i].size;
  while (total > kMaxHarnessBytes && next < files.size()) {
    fs::remove(files[next].path, ec);
    total -= std::min(total, files[next].size);
    ++next;
  }
}

void delete_harness_files(const fs::path& dir) {
  std::optional<std::vector<HarnessFile>> listed = list_harness_files(dir);
  if (!listed) return;
  std::error_code ec;
  for (const HarnessFile& file : *listed) fs::remove(file.path, ec);
  // Removing a folder succeeds only when it is empty: anything else left
  // inside keeps it.
  fs::remove(dir, ec);
}

}  // namespace corvane
