// The dialog back end on GTK 3: a file chooser for saving and message dialogs,
// each modal over the window that asked (when it is still open) and answered
// exactly once, also when the dialog goes away with its window. UI thread only.
#pragma once

#include "platform/linux/plugins/dialog_backend.h"
#include "platform/linux/web_windows.h"

namespace corvane {

class GtkDialogs final : public DialogBackend {
 public:
  explicit GtkDialogs(WebWindows& windows) : windows_(windows) {}

  void save(const SaveDialogRequest& request, std::function<void(std::optional<std::string>)> done) override;
  void confirm(const MessageDialogRequest& request, std::function<void(bool)> done) override;
  void message(const MessageDialogRequest& request, std::function<void()> done) override;

 private:
  WebWindows& windows_;
};

}  // namespace corvane
