// Test doubles of the window system and the dialogs: windows are records in a
// map, every change is written down, dialogs answer what the test chose. Single
// threaded, like the UI thread they stand for.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/plugins/dialog_backend.h"
#include "platform/linux/plugins/window_backend.h"

namespace corvane {

struct FakeWindow {
  WindowConfig spec;
  PixelRect outer{{0, 0}, {440, 540}};
  PixelSize inner{440, 540};
  double scale = 1.0;
  bool maximized = false, minimized = false, focused = false;
  bool decorations = true, always_on_top = false, skip_taskbar = false, resizable = true;
  std::optional<RequestedSize> last_size;
  std::vector<WindowAction> actions;
};

class FakeWindowBackend final : public WindowBackend {
 public:
  std::map<std::string, FakeWindow> windows;
  std::vector<Monitor> screens;
  PixelPoint cursor{0, 0};

  std::vector<std::string> labels() const override {
    std::vector<std::string> out;
    for (const auto& [label, w] : windows) out.push_back(label);
    return out;
  }
  Status open(const WindowConfig& spec) override {
    if (windows.count(spec.label) != 0) return make_error("a window labelled `" + spec.label + "` exists already");
    windows[spec.label].spec = spec;
    return {};
  }
  Status act(const std::string& label, WindowAction action) override {
    return with(label, [&](FakeWindow& w) { w.actions.push_back(action); });
  }
  Status set_switch(const std::string& label, WindowSwitch which, bool on) override {
    return with(label, [&](FakeWindow& w) {
      bool* flags[] = {&w.decorations, &w.always_on_top, &w.skip_taskbar, &w.resizable};
      *flags[static_cast<int>(which)] = on;
    });
  }
  Status set_title(const std::string& label, const std::string& title) override {
    return with(label, [&](FakeWindow& w) { w.spec.title = title; });
  }
  Status set_size(const std::string& label, const RequestedSize& size) override {
    return with(label, [&](FakeWindow& w) { w.last_size = size; });
  }
  Status set_position(const std::string& label, const PixelPoint& position) override {
    return with(label, [&](FakeWindow& w) { w.outer.origin = position; });
  }
  Result<bool> query(const std::string& label, WindowQuery which) const override {
    const FakeWindow* w = get(label);
    if (w == nullptr) return make_error("no window " + label);
    if (which == WindowQuery::kMaximized) return w->maximized;
    if (which == WindowQuery::kMinimized) return w->minimized;
    return w->focused;
  }
  Result<double> scale_factor(const std::string& label) const override {
    const FakeWindow* w = get(label);
    if (w == nullptr) return make_error("no window " + label);
    return w->scale;
  }
  Result<PixelSize> inner_size(const std::string& label) const override {
    const FakeWindow* w = get(label);
    if (w == nullptr) return make_error("no window " + label);
    return w->inner;
  }
  Result<PixelRect> outer_rect(const std::string& label) const override {
    const FakeWindow* w = get(label);
    if (w == nullptr) return make_error("no window " + label);
    return w->outer;
  }
  std::vector<Monitor> monitors() const override { return screens; }
  Result<PixelPoint> cursor_position() const override { return cursor; }

 private:
  const FakeWindow* get(const std::string& label) const {
    auto it = windows.find(label);
    return it == windows.end() ? nullptr : &it->second;
  }
  Status with(const std::string& label, const std::function<void(FakeWindow&)>& change) {
    auto it = windows.find(label);
    if (it == windows.end()) return make_error("no window " + label);
    change(it->second);
    return {};
  }
};

class FakeDialogs final : public DialogBackend {
 public:
  std::optional<std::string> save_answer;  // none: the user cancels
  bool confirm_answer = true;
  std::vector<SaveDialogRequest> saves;
  std::vector<MessageDialogRequest> confirms;
  std::vector<MessageDialogRequest> messages;

  void save(const SaveDialogRequest& request, std::function<void(std::optional<std::string>)> done) override {
    saves.push_back(request);
    done(save_answer);
  }
  void confirm(const MessageDialogRequest& request, std::function<void(bool)> done) override {
    confirms.push_back(request);
    done(confirm_answer);
  }
  void message(const MessageDialogRequest& request, std::function<void()> done) override {
    messages.push_back(request);
    done();
  }
};

}  // namespace corvane
