#include "platform/linux/gtk_shell.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/linux/app_folders.h"

namespace corvane {

namespace fs = std::filesystem;

void GtkShell::emit(const std::string& name, const std::string& payload_json,
                    const std::optional<std::string>& target) {
  BridgeOutlet* outlet = outlet_.load();
  if (outlet == nullptr) return;
  outlet->emit(name, payload_json, target);
}

void GtkShell::request_final_flush(std::function<void()> flushed) {
  flushed_ = std::move(flushed);
  emit(std::string(kFinalFlushEvent), "null", std::string("main"));
}

void GtkShell::final_flush_done() {
  std::function<void()> flushed;
  flushed.swap(flushed_);
  if (flushed) flushed();
}

std::optional<uint64_t> GtkShell::native_window_handle(const std::string& label) const {
  if (!handles_) return std::nullopt;
  return handles_(label);
}

namespace {

// $HOME, else the account's home folder: where the files have always been
// for a user without HOME set.
std::string home_folder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0) return {};
  if (found == nullptr || found->pw_dir == nullptr) return {};
  return found->pw_dir;
}

}  // namespace

Result<fs::path> GtkShell::app_data_dir() const {
  const std::string home = home_folder();
  const std::optional<fs::path> base = user_data_dir_for(std::getenv("XDG_DATA_HOME"), home.c_str());
  if (!base) return make_error("no user data folder is known");
  return ensure_private_dir(app_data_dir_for(*base, identifier_));
}

namespace {

Result<fs::path> program_path() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return make_error("cannot read /proc/self/exe: " + ec.message());
  return exe;
}

bool is_dir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

}  // namespace

Result<fs::path> GtkShell::resource_dir() const {
  Result<fs::path> exe = program_path();
  if (!exe) return exe;
  return resource_dir_for(*exe, &is_dir);
}

std::optional<fs::path> GtkShell::web_extension_dir() const {
  Result<fs::path> exe = program_path();
  if (!exe) return std::nullopt;
  return web_extension_dir_for(*exe, &is_dir);
}

}  // namespace corvane
