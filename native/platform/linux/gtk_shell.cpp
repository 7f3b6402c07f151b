#include "platform/linux/gtk_shell.h"

#include <glib.h>

#include "platform/linux/app_folders.h"

namespace corvane {

namespace fs = std::filesystem;

void GtkShell::emit(const std::string& name, const std::string& payload_json,
                    const std::optional<std::string>& target) {
  BridgeOutlet* outlet = outlet_.load();
  if (outlet == nullptr) return;
  outlet->emit(name, payload_json, target);
}

std::optional<uint64_t> GtkShell::native_window_handle(const std::string& label) const {
  if (!handles_) return std::nullopt;
  return handles_(label);
}

Result<fs::path> GtkShell::app_data_dir() const {
  const char* base = g_get_user_data_dir();
  if (base == nullptr || *base == '\0') return make_error("no user data folder is known");
  return ensure_private_dir(app_data_dir_for(base, identifier_));
}

Result<fs::path> GtkShell::resource_dir() const {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return make_error("cannot read /proc/self/exe: " + ec.message());
  return resource_dir_for(exe, [](const fs::path& p) {
    std::error_code e;
    return fs::is_directory(p, e);
  });
}

}  // namespace corvane
