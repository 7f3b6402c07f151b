#include "platform/system/line_append.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace corvane {
namespace {

Error failure(int err) { return make_error(errno_text(err)); }

Result<off_t> file_size(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return failure(errno);
  return st.st_size;
}

// Writes all of `text` at the end of the file; on failure the file is cut
// back to `size`, its length before, and the write's error is returned.
Status write_or_cut_back(int fd, off_t size, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = n < 0 ? errno : EIO;
      // Truncating frees blocks, so it works on a full disk too.
      while (::ftruncate(fd, size) != 0 && errno == EINTR) {
      }
      return failure(err);
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

}  // namespace

Status end_cut_short_line(int fd) {
  Result<off_t> size = file_size(fd);
  if (!size) return std::move(size).take_error();
  if (*size == 0) return {};
  char last = '\n';
  ssize_t n;
  do {
    n = ::pread(fd, &last, 1, *size - 1);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return failure(errno);
  if (n == 1 && last == '\n') return {};
  return write_or_cut_back(fd, *size, "\n");
}

Status append_whole_lines(int fd, std::string_view lines) {
  Result<off_t> size = file_size(fd);
  if (!size) return std::move(size).take_error();
  return write_or_cut_back(fd, *size, lines);
}

}  // namespace corvane
