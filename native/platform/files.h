// Files: the core's own files on disk (the learned model and the corrections,
// the diagnostics day files and their marker). A replacement is atomic: the
// new text goes to "<name>.tmp" beside the file, is flushed to disk and
// renamed over it, so a crash or a failed write leaves the old file or the
// new one, never half of one; the old file stays as it was whenever this
// reports a failure. Files and folders made here are the user's alone. Every
// error reads as the system's text for its error number (`errno_text`), the
// same text for the same number wherever it comes from.
// Thread rules: safe from any thread; callers serialise writes to one path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "common/result.h"

namespace corvane {

struct FileText {
  bool missing = false;  // the file does not exist; `text` is empty
  // Something other than a regular file is in its place (a pipe, a device, a
  // folder); it is never opened for reading and `missing` is set too, so the
  // caller goes on as without the file after saying so once.
  bool not_regular = false;
  std::string text;
};

inline constexpr uint64_t kAnySize = std::numeric_limits<uint64_t>::max();

// "No space left on device": the one text of an error number.
inline std::string errno_text(int err) {
  return std::error_code(err, std::generic_category()).message();
}

class Files {
 public:
  virtual ~Files() = default;

  // The whole file; `missing` when it, or a folder on its way, does not exist
  // (or is no regular file, see FileText). Opening never waits: a pipe
  // without a writer is answered at once. A file of more than `max_bytes` is
  // refused by its size, unread.
  [[nodiscard]] virtual Result<FileText> read(const std::filesystem::path& path,
                                              uint64_t max_bytes = kAnySize) = 0;

  // Replaces the file's text atomically (see above); a stale temp file is
  // overwritten and none is left behind.
  [[nodiscard]] virtual Status replace(const std::filesystem::path& path,
                                       std::string_view text) = 0;

  // Appends to the file, creating it when missing; a link, a pipe or any
  // other non-regular file in its place is refused without waiting. Made for
  // files of text lines: a last line cut short (by a crash) is ended before
  // `text` goes on, and an append that fails half way is cut back off, so
  // the file keeps whole lines only.
  [[nodiscard]] virtual Status append(const std::filesystem::path& path, std::string_view text) = 0;

  // Gives the file a new name in the same folder, replacing what was there.
  [[nodiscard]] virtual Status rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to) = 0;

  // The folder with its parents; the folder itself is made the user's alone
  // when this creates it. A link or a file in its place is refused.
  [[nodiscard]] virtual Status create_private_folder(const std::filesystem::path& dir) = 0;
};

}  // namespace corvane
