#include "platform/linux/net/program_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace corvane {
namespace {

namespace fs = std::filesystem;

std::string why() { return std::strerror(errno); }

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

Result<fs::path> program_file_path(std::optional<std::string_view> appimage) {
  std::error_code ec;
  if (appimage && !appimage->empty()) {
    const fs::path given(*appimage);
    if (given.is_absolute() && fs::is_regular_file(given, ec)) {
      const fs::path real = fs::canonical(given, ec);
      if (!ec) return real;
    }
  }
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return make_error("cannot find the program file: " + ec.message());
  return exe;
}

Status replace_program_file(const fs::path& program, std::string_view bytes) {
  struct stat old {};
  if (::stat(program.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) {
    return make_error("cannot replace " + program.string() + ": not a regular file");
  }
  std::string temp = (program.parent_path() / ("." + program.filename().string() + ".update-XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return make_error("cannot write beside " + program.string() + ": " + why());
  const auto fail = [&](const std::string& what) {
    const std::string message = what + ": " + why();
    ::close(fd);
    ::unlink(temp.c_str());
    return make_error(message);
  };
  if (!write_all(fd, bytes)) return fail("cannot write the update");
  if (::fchmod(fd, old.st_mode & 07777) != 0) return fail("cannot set the update's permissions");
  if (::fsync(fd) != 0) return fail("cannot flush the update to disk");
  if (::close(fd) != 0) {
    const std::string message = "cannot write the update: " + why();
    ::unlink(temp.c_str());
    return make_error(message);
  }
  if (::rename(temp.c_str(), program.c_str()) != 0) {
    const std::string message = "cannot put the update in place: " + why();
    ::unlink(temp.c_str());
    return make_error(message);
  }
  // The rename itself must reach the disk too.
  const int dir = ::open(program.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

std::vector<std::string> launch_arguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> out;
  size_t start = 0;
  while (start < all.size()) {
    const size_t end = all.find('\0', start);
    out.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

Status exec_program(const fs::path& program, const std::vector<std::string>& argv) {
  std::vector<char*> args;
  std::string first = program.string();
  args.push_back(first.data());
  for (size_t i = 1; i < argv.size(); ++i) args.push_back(const_cast<char*>(argv[i].c_str()));
  args.push_back(nullptr);
  ::execv(program.c_str(), args.data());
  return make_error("cannot restart " + program.string() + ": " + why());
}

}  // namespace corvane
