#include "classifier/ml/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace corvane {
namespace {

std::string errno_text(int err) { return std::error_code(err, std::system_category()).message(); }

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

Status write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return make_error(errno_text(errno));
    }
    content.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

// Makes the rename itself durable; a failure here leaves a complete file
// under one of the two names, so it is not reported.
void sync_directory(const std::filesystem::path& dir) {
  Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

std::filesystem::path temp_path_for(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  return temp;
}

Result<FileText> read_whole_file(const std::filesystem::path& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    // ENOTDIR: a parent of the path is no folder, so the file cannot exist.
    if (errno == ENOENT || errno == ENOTDIR) return FileText{true, {}};
    return make_error(errno_text(errno));
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return make_error(errno_text(errno));
  if (!S_ISREG(st.st_mode)) return make_error(errno_text(S_ISDIR(st.st_mode) ? EISDIR : EINVAL));
  FileText out;
  out.text.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return make_error(errno_text(errno));
    }
    if (n == 0) break;
    out.text.append(buf, static_cast<size_t>(n));
  }
  return out;
}

Status replace_file_contents(const std::filesystem::path& path, std::string_view content) {
  const std::filesystem::path temp = temp_path_for(path);
  // The files hold window titles: readable by their owner only.
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (fd.get() < 0) return make_error(errno_text(errno));
  Status written = write_all(fd.get(), content);
  if (written && ::fsync(fd.get()) != 0) written = make_error(errno_text(errno));
  if (written && fd.release_and_close() != 0) written = make_error(errno_text(errno));
  if (written && ::rename(temp.c_str(), path.c_str()) != 0) written = make_error(errno_text(errno));
  if (!written) {
    ::unlink(temp.c_str());
    return written;
  }
  sync_directory(path.parent_path());
  return {};
}

}  // namespace corvane
