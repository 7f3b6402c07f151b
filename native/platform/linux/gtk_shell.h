// The desktop program's Shell: events go to the windows through the bridge
// transport, the folders follow the XDG conventions for the application
// identifier. Safe to call from any thread; emits made before the transport
// is attached are dropped, as every failed emit is.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/linux/bridge_router.h"
#include "platform/shell.h"

namespace corvane {

class GtkShell final : public Shell {
 public:
  explicit GtkShell(std::string identifier) : identifier_(std::move(identifier)) {}

  // Called once on the UI thread when the transport exists; it must outlive the shell's users.
  void attach(BridgeOutlet& outlet) { outlet_.store(&outlet); }

  using WindowHandles = std::function<std::optional<uint64_t>(const std::string& label)>;
  // Called once on the UI thread when the windows exist, before the setup
  // hook starts any worker; `handles` must be safe from any thread.
  void attach_window_handles(WindowHandles handles) { handles_ = std::move(handles); }

  void emit(const std::string& name, const std::string& payload_json,
            const std::optional<std::string>& target = std::nullopt) override;
  Result<std::filesystem::path> app_data_dir() const override;
  Result<std::filesystem::path> resource_dir() const override;
  // The folder of the modules the engine loads into the web processes, when
  // the program has one (app_folders.h says where).
  std::optional<std::filesystem::path> web_extension_dir() const;
  std::optional<uint64_t> native_window_handle(const std::string& label) const override;
  void request_final_flush(std::function<void()> flushed) override;

  // The page's answer to the final flush (plugin:app|final_flush_done); UI thread.
  void final_flush_done();

 private:
  std::string identifier_;
  std::atomic<BridgeOutlet*> outlet_{nullptr};
  WindowHandles handles_;
  std::function<void()> flushed_;  // UI thread
};

}  // namespace corvane
