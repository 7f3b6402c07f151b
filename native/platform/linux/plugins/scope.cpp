#include "platform/linux/plugins/scope.h"

#include <cctype>

namespace corvane {
namespace {

// Glob over bytes: `*` matches any run without `stop` (none when stop is 0),
// `**` any run at all. Backtracks over the last star only, which is enough
// for patterns with one wildcard region per segment.
bool glob(std::string_view p, std::string_view s, char stop) {
  size_t pi = 0, si = 0;
  size_t star_p = std::string_view::npos, star_s = 0;
  bool star_deep = false;
  while (si < s.size()) {
    if (pi < p.size() && p[pi] == '*') {
      star_deep = stop == 0 || (pi + 1 < p.size() && p[pi + 1] == '*');
      pi += star_deep && stop != 0 ? 2 : 1;
      star_p = pi;
      star_s = si;
      continue;
    }
    if (pi < p.size() && p[pi] == s[si]) {
      ++pi;
      ++si;
      continue;
    }
    if (star_p != std::string_view::npos && (star_deep || s[star_s] != stop)) {
      pi = star_p;
      si = ++star_s;
      continue;
    }
    return false;
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

std::string lower_scheme(std::string_view address) {
  std::string out(address);
  const size_t colon = out.find(':');
  if (colon == std::string::npos) return out;
  for (size_t i = 0; i < colon; ++i) out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
  return out;
}

constexpr std::string_view kTempName = "$TEMP";

// The folder is compared as it is, not as a pattern: its name may hold `*`.
bool scope_matches(std::string_view pattern, const std::string& temp_dir, std::string_view path) {
  if (pattern.substr(0, kTempName.size()) != kTempName) return path_matches(pattern, path);
  if (temp_dir.empty() || path.substr(0, temp_dir.size()) != temp_dir) return false;
  return path_matches(pattern.substr(kTempName.size()), path.substr(temp_dir.size()));
}

}  // namespace

bool path_matches(std::string_view pattern, std::string_view path) { return glob(pattern, path, '/'); }

bool address_matches(std::string_view pattern, std::string_view address) {
  return glob(pattern, lower_scheme(address), 0);
}

Status check_address(const std::vector<std::string>& patterns, std::string_view address) {
  for (unsigned char c : address) {
    if (c < 0x20 || c == 0x7f) return make_error("the address holds control characters");
  }
  for (const std::string& p : patterns) {
    if (address_matches(p, address)) return {};
  }
  return make_error("address `" + std::string(address.substr(0, 200)) + "` is outside the allowed scope");
}

Result<std::string> normal_absolute_path(std::string_view path) {
  if (path.empty()) return make_error("the path is empty");
  if (path.find('\0') != std::string_view::npos) return make_error("the path holds a NUL byte");
  const std::filesystem::path p(path);
  if (!p.is_absolute()) return make_error("path `" + std::string(path) + "` is not absolute");
  std::string normal = p.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

void FileScope::set_patterns(std::vector<std::string> patterns) {
  std::lock_guard lock(mutex_);
  patterns_ = std::move(patterns);
}

void FileScope::set_temp_dir(const std::filesystem::path& dir) {
  std::lock_guard lock(mutex_);
  auto normal = normal_absolute_path(dir.string());
  temp_dir_ = normal ? *normal : "";
}

std::filesystem::path FileScope::temp_dir() const {
  std::lock_guard lock(mutex_);
  return temp_dir_;
}

void FileScope::allow_file(std::string_view path) {
  auto normal = normal_absolute_path(path);
  if (!normal) return;
  std::lock_guard lock(mutex_);
  picked_.insert(*normal);
}

Result<std::string> FileScope::check(std::string_view path) const {
  auto normal = normal_absolute_path(path);
  if (!normal) return normal;
  std::lock_guard lock(mutex_);
  if (picked_.count(*normal) != 0) return normal;
  for (const std::string& pattern : patterns_) {
    if (scope_matches(pattern, temp_dir_, *normal)) return normal;
  }
  return make_error("path `" + *normal + "` is outside the allowed scope");
}

bool FileScope::in_temp_dir(std::string_view normal_path) const {
  std::lock_guard lock(mutex_);
  if (temp_dir_.empty()) return false;
  return normal_path == temp_dir_ || (normal_path.rfind(temp_dir_ + "/", 0) == 0);
}

}  // namespace corvane
