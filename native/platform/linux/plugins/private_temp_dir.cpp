#include "platform/linux/plugins/private_temp_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvane {

namespace fs = std::filesystem;

Result<fs::path> private_temp_dir_for(const char* runtime_dir, const char* cache_home, const char* home,
                                      const std::string& identifier) {
  auto usable = [](const char* v) { return v != nullptr && v[0] == '/'; };
  if (usable(runtime_dir)) return fs::path(runtime_dir) / identifier / "tmp";
  if (usable(cache_home)) return fs::path(cache_home) / identifier / "tmp";
  if (usable(home)) return fs::path(home) / ".cache" / identifier / "tmp";
  return make_error("no runtime, cache or home folder is known for the private temporary folder");
}

Result<fs::path> ensure_private_temp_dir(const fs::path& dir) {
  if (!dir.is_absolute()) return make_error("the private temporary folder must be an absolute path");
  fs::path at;
  for (const fs::path& part : dir) {
    at /= part;
    if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) {
      return make_error("cannot create " + at.string() + ": " + std::strerror(errno));
    }
  }
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) return make_error("cannot read " + dir.string() + ": " + std::strerror(errno));
  if (!S_ISDIR(st.st_mode)) return make_error(dir.string() + " is not a folder of its own");
  if (st.st_uid != ::geteuid()) return make_error(dir.string() + " belongs to another user");
  if ((st.st_mode & 07777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) {
    return make_error("cannot make " + dir.string() + " private: " + std::strerror(errno));
  }
  return dir;
}

}  // namespace corvane
