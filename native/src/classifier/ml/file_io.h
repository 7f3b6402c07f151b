// Whole-file reads and crash-safe replacement of the classifier's files. A
// replacement is written to "<name>.tmp" beside the target, flushed to disk
// and renamed over it, so a crash leaves either the old file or the new one,
// never half of one; a stale temp file is simply overwritten next time.
// Callers serialise writes to one path (one writer per file per process).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/result.h"

namespace corvane {

struct FileText {
  bool missing = false;  // the file does not exist; `text` is empty
  std::string text;
};

// Errors carry the system's text ("Permission denied").
[[nodiscard]] Result<FileText> read_whole_file(const std::filesystem::path& path);

[[nodiscard]] Status replace_file_contents(const std::filesystem::path& path,
                                           std::string_view content);

std::filesystem::path temp_path_for(const std::filesystem::path& path);

}  // namespace corvane
