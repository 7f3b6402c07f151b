#include "platform/system/linux_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/system/line_append.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {

// Owner-only: the files hold window titles and the user's corrections.
constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Close reports write-back errors on some file systems; they count.
  int release_and_close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

Error failure() { return make_error(errno_text(errno)); }

Status write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failure();
    if (n == 0) return make_error(errno_text(EIO));
    text.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

// Makes the rename itself durable; a failure here leaves a complete file
// under one of the two names, so it is not reported.
void sync_folder(const fs::path& dir) {
  Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

fs::path temp_path_for(const fs::path& path) {
  fs::path temp = path;
  temp += ".tmp";
  return temp;
}

}  // namespace

Result<FileText> LinuxFiles::read(const fs::path& path, uint64_t max_bytes) {
  // Without O_NONBLOCK, opening a pipe that nobody writes to waits for ever;
  // with it, the open returns at once and the check below turns it away.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    // ENOTDIR: a parent of the path is no folder, so the file cannot exist.
    if (errno == ENOENT || errno == ENOTDIR) return FileText{true, false, {}};
    // ENXIO: a socket or a device without its driver.
    if (errno == ENXIO) return FileText{true, true, {}};
    return failure();
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return failure();
  if (!S_ISREG(st.st_mode)) return FileText{true, true, {}};
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  if (size > max_bytes) {
    return make_error("file too large: " + std::to_string(size) + " bytes, at most " +
                      std::to_string(max_bytes));
  }
  FileText out;
  out.text.reserve(static_cast<size_t>(size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failure();
    if (n == 0) break;
    out.text.append(buf, static_cast<size_t>(n));
    // The file grew while it was read: the limit holds for what is read too.
    if (out.text.size() > max_bytes) {
      return make_error("file too large: more than " + std::to_string(max_bytes) + " bytes");
    }
  }
  return out;
}

Status LinuxFiles::replace(const fs::path& path, std::string_view text) {
  const fs::path temp = temp_path_for(path);
  // A stale temp file would keep its own mode and owner: the new one is made afresh.
  if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return failure();
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kFileMode));
  if (fd.get() < 0) return failure();
  Status written = write_all(fd.get(), text);
  if (written && ::fsync(fd.get()) != 0) written = failure();
  if (written && fd.release_and_close() != 0) written = failure();
  if (written && ::rename(temp.c_str(), path.c_str()) != 0) written = failure();
  if (!written) {
    ::unlink(temp.c_str());
    return written;
  }
  sync_folder(path.parent_path());
  return {};
}

Status LinuxFiles::append(const fs::path& path, std::string_view text) {
  // Read access for the look at the last byte. O_NONBLOCK so that nothing in
  // the file's place (a pipe, a device) makes the open wait; it is refused
  // below instead.
  Fd fd(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
               kFileMode));
  if (fd.get() < 0) return failure();
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return failure();
  if (!S_ISREG(st.st_mode)) return make_error(errno_text(EINVAL));
  Status written = end_cut_short_line(fd.get());
  if (written) written = append_whole_lines(fd.get(), text);
  if (written && fd.release_and_close() != 0) written = failure();
  return written;
}

Status LinuxFiles::rename(const fs::path& from, const fs::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return failure();
  sync_folder(to.parent_path());
  return {};
}

Status LinuxFiles::create_private_folder(const fs::path& dir) {
  std::error_code ec;
  if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
  if (ec) return make_error(errno_text(ec.value()));
  if (::mkdir(dir.c_str(), kFolderMode) != 0 && errno != EEXIST) return failure();
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) return failure();
  if (!S_ISDIR(st.st_mode)) return make_error(errno_text(ENOTDIR));
  return {};
}

}  // namespace corvane
