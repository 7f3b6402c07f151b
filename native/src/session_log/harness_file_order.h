// The order in which the diagnostics day files of one folder are listed,
// pruned and read: by path, which is oldest day first, ties keeping the
// caller's order. Pure; safe from any thread.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

namespace corvane {

namespace ordering_detail {
inline const std::filesystem::path& path_of(const std::filesystem::path& p) { return p; }
template <typename T>
const std::filesystem::path& path_of(const T& file) {
  return file.path;
}
}  // namespace ordering_detail

// The day files of one folder by path, oldest day first. Takes paths or any
// record with a `path` member.
template <typename T>
void harness_file_order(std::vector<T>& files) {
  std::stable_sort(files.begin(), files.end(), [](const T& a, const T& b) {
    return ordering_detail::path_of(a) < ordering_detail::path_of(b);
  });
}

}  // namespace corvane
