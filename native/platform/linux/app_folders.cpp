#include "platform/linux/app_folders.h"

namespace corvane {

namespace fs = std::filesystem;

namespace {

bool is_absolute_text(const char* text) { return text != nullptr && text[0] == '/'; }

}  // namespace

std::optional<fs::path> user_data_dir_for(const char* xdg_data_home, const char* home) {
  if (is_absolute_text(xdg_data_home)) return fs::path(xdg_data_home);
  if (is_absolute_text(home)) return fs::path(home) / ".local" / "share";
  return std::nullopt;
}

fs::path app_data_dir_for(const fs::path& user_data_dir, const std::string& identifier) {
  return user_data_dir / identifier;
}

fs::path resource_dir_for(const fs::path& exe_path, const std::function<bool(const fs::path&)>& is_dir) {
  const fs::path exe_dir = exe_path.parent_path();
  const fs::path installed = exe_dir.parent_path() / "share" / "corvane";
  if (exe_dir.filename() == "bin" && is_dir(installed)) return installed;
  return exe_dir;
}

std::optional<fs::path> web_extension_dir_for(const fs::path& exe_path,
                                              const std::function<bool(const fs::path&)>& is_dir) {
  const fs::path exe_dir = exe_path.parent_path();
  const fs::path installed = exe_dir.parent_path() / "lib" / "corvane" / "web-extensions";
  if (exe_dir.filename() == "bin" && is_dir(installed)) return installed;
  const fs::path built = exe_dir / "web-extensions";
  if (is_dir(built)) return built;
  return std::nullopt;
}

Result<fs::path> ensure_private_dir(const fs::path& dir) {
  std::error_code ec;
  if (fs::is_directory(dir, ec)) return dir;
  fs::create_directories(dir, ec);
  if (ec) return make_error("cannot create " + dir.string() + ": " + ec.message());
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
  return dir;
}

}  // namespace corvane
