// The day files of the diagnostics folder as the recorder keeps them in
// bounds: listing them, pruning to the newest 30 files and 50 MiB, and
// deleting them all when recording is turned off. Only regular files named
// *.jsonl directly inside the folder are ever touched; links and other
// entries are left alone, and nothing is followed or recursed into.
// Functions of the file system only; callers serialise a purge with the
// recorder's writer lock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvane {

inline constexpr size_t kMaxHarnessFiles = 30;
inline constexpr uint64_t kMaxHarnessBytes = 52'428'800;

struct HarnessFile {
  std::filesystem::path path;
  uint64_t size = 0;
};

// Extension exactly "jsonl" (case-sensitive; "x.json" and "x.JSONL" are not).
bool is_day_file_name(const std::filesystem::path& path);

// The day files in `dir`, oldest day first; none when `dir` cannot be listed.
std::optional<std::vector<HarnessFile>> list_harness_files(const std::filesystem::path& dir);

// Deletes the oldest files while more than 30 remain, then while the rest
// hold more than 50 MiB. A file that cannot be deleted counts as gone.
void prune_harness_files(const std::filesystem::path& dir);

// Deletes every day file, then the folder itself when that left it empty.
// Failures are ignored.
void delete_harness_files(const std::filesystem::path& dir);

}  // namespace corvane
