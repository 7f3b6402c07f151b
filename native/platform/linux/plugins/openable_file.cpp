#include "platform/linux/plugins/openable_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace corvane {
namespace {

// The e-mail draft a shared award is written to. A file type whose default
// program runs what it is given (an installer, an archive of code) must never
// be on this list: the page both writes these files and asks to open them.
constexpr std::string_view kOpenableExtensions[] = {".eml"};

bool has_openable_type(std::string_view normal_path) {
  const size_t slash = normal_path.rfind('/');
  std::string name(normal_path.substr(slash == std::string_view::npos ? 0 : slash + 1));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return std::any_of(std::begin(kOpenableExtensions), std::end(kOpenableExtensions), [&](std::string_view ext) {
    return name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0;
  });
}

// The folders between the start of the scope and the file. The private
// temporary folder was checked to be a real folder of this user when it was
// made; what lies above it is the user's own setup (a linked home folder).
Status no_link_on_the_way(const FileScope& scope, const std::string& normal) {
  const std::string temp = scope.temp_dir().string();
  const size_t from = scope.in_temp_dir(normal) ? temp.size() : 0;
  for (size_t slash = normal.find('/', from + 1); slash != std::string::npos; slash = normal.find('/', slash + 1)) {
    const std::string folder = normal.substr(0, slash);
    struct stat st {};
    // A missing folder is reported for the file itself below.
    if (::lstat(folder.c_str(), &st) != 0) return {};
    if (S_ISLNK(st.st_mode)) {
      return make_error("path `" + normal + "` goes through the symbolic link `" + folder + "`");
    }
  }
  return {};
}

}  // namespace

Result<std::string> check_openable_file(const FileScope& scope, std::string_view path) {
  auto normal = scope.check(path);
  if (!normal) return normal;
  if (Status through = no_link_on_the_way(scope, *normal); !through) return std::move(through).take_error();
  struct stat st {};
  if (::lstat(normal->c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return make_error("file `" + *normal + "` does not exist");
    return make_error("cannot read " + *normal + ": " + std::strerror(errno));
  }
  if (S_ISLNK(st.st_mode)) return make_error("path `" + *normal + "` is a symbolic link");
  if (!S_ISREG(st.st_mode)) return make_error("path `" + *normal + "` is not a regular file");
  if ((st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) return make_error("file `" + *normal + "` is executable");
  if (!has_openable_type(*normal)) return make_error("file `" + *normal + "` is not of a type that may be opened");
  return normal;
}

std::string file_uri(std::string_view normal_path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (unsigned char c : normal_path) {
    // ASCII by hand: the program runs in the user's locale.
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved || c == '/') {
      uri.push_back(static_cast<char>(c));
      continue;
    }
    uri.push_back('%');
    uri.push_back(kHex[c >> 4]);
    uri.push_back(kHex[c & 0xF]);
  }
  return uri;
}

}  // namespace corvane
