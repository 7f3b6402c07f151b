// FakeShell: the window shell without windows. It keeps every event emitted
// (and hands each to a listener when one is set, which is how corvane-script
// prints them in order) and answers the folders and window handles it was
// given. Safe from any thread; the listener is called on the emitting thread
// with no lock held.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace corvane {

struct EmittedEvent {
  std::string name;
  std::string payload_json;
  std::optional<std::string> target;  // none: every window

  bool operator==(const EmittedEvent&) const = default;
};

class FakeShell final : public Shell {
 public:
  using EmitListener = std::function<void(const EmittedEvent&)>;

  void emit(const std::string& name, const std::string& payload_json,
            const std::optional<std::string>& target = std::nullopt) override;

  // Errors while unset, as when the platform cannot resolve the folder.
  Result<std::filesystem::path> app_data_dir() const override;
  Result<std::filesystem::path> resource_dir() const override;
  std::optional<uint64_t> native_window_handle(const std::string& label) const override;
  // Emits kFinalFlushEvent and keeps `flushed` for answer_final_flush().
  void request_final_flush(std::function<void()> flushed) override;

  // The page's answer: runs the request kept, if any; answers whether there was one.
  bool answer_final_flush();

  // None removes the window.
  void set_native_window_handle(const std::string& label, std::optional<uint64_t> handle);
  void set_app_data_dir(std::filesystem::path dir);
  void set_resource_dir(std::filesystem::path dir);
  void set_emit_listener(EmitListener listener);

  std::vector<EmittedEvent> emitted() const;

 private:
  mutable std::mutex mu_;
  std::vector<EmittedEvent> emitted_;
  EmitListener listener_;
  std::optional<std::filesystem::path> app_data_dir_;
  std::optional<std::filesystem::path> resource_dir_;
  std::map<std::string, uint64_t, std::less<>> window_handles_;
  std::function<void()> flushed_;
};

}  // namespace corvane
