#include "platform/linux/sensing/program_path.h"

#include <unistd.h>

#include <vector>

namespace corvane {

std::string program_path_from_link(std::string_view link_text) {
  constexpr std::string_view kDeleted = " (deleted)";
  if (link_text.size() > kDeleted.size() && link_text.ends_with(kDeleted)) {
    link_text.remove_suffix(kDeleted.size());
  }
  return std::string(link_text);
}

std::optional<std::string> read_program_path(uint32_t pid) {
  if (pid == 0) return std::nullopt;
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  std::vector<char> buffer(4096);
  for (;;) {
    const ssize_t n = readlink(link.c_str(), buffer.data(), buffer.size());
    if (n < 0) return std::nullopt;
    // A result that fills the buffer may have been cut short; try a larger one.
    if (static_cast<std::size_t>(n) < buffer.size()) {
      std::string path = program_path_from_link(std::string_view(buffer.data(), n));
      if (path.empty()) return std::nullopt;
      return path;
    }
    if (buffer.size() >= (1u << 20)) return std::nullopt;
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace corvane
