// Scopes of the plugins: which paths the file commands may write and which
// addresses the opener may hand to other programs. Path patterns name the
// private temporary folder as "$TEMP"; "*" there stands for one path segment,
// "**" for any number of them. Address patterns ("https://*") match the whole
// address, "*" standing for any run of characters. FileScope is safe from any
// thread; the functions are pure.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace corvane {

// Whole-path match of `pattern` against the normal absolute `path`.
bool path_matches(std::string_view pattern, std::string_view path);

// Whole-address match; the scheme is compared without regard to case.
bool address_matches(std::string_view pattern, std::string_view address);

// Refused unless some pattern matches; also refuses control characters.
Status check_address(const std::vector<std::string>& patterns, std::string_view address);

// The normal form of an absolute path, or an error for a relative path, an
// empty one or one with a NUL byte.
Result<std::string> normal_absolute_path(std::string_view path);

class FileScope {
 public:
  FileScope() = default;
  // `patterns` as configured ("$TEMP", "$TEMP/*").
  explicit FileScope(std::vector<std::string> patterns) : patterns_(std::move(patterns)) {}

  void set_patterns(std::vector<std::string> patterns);

  // The folder that "$TEMP" stands for; until it is set, "$TEMP" patterns match nothing.
  void set_temp_dir(const std::filesystem::path& dir);
  std::filesystem::path temp_dir() const;

  // Allows writing exactly this file from now on (a path the user picked).
  void allow_file(std::string_view path);

  // The normal path when writing it is allowed, else the refusal.
  Result<std::string> check(std::string_view path) const;

  // True when `normal_path` lies inside the temporary folder, where writes
  // must not follow links.
  bool in_temp_dir(std::string_view normal_path) const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> patterns_;
  std::string temp_dir_;
  std::set<std::string, std::less<>> picked_;
};

}  // namespace corvane
