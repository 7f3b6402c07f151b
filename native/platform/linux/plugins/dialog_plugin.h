// The `dialog` plugin: the platform's save-file dialog and native message and
// confirmation dialogs. The path the user picks in the save dialog becomes
// writable for the file commands. Its page script puts native dialogs in
// place of the page's own: window.alert shows a message dialog (and returns
// at once), window.confirm becomes an asynchronous function whose promise
// resolves to the user's answer.
//
//   plugin:dialog|save    {defaultPath?, filters?: [{name, extensions: [ext, ...]}], title?}
//                         -> the chosen path, or null when cancelled ("*" stands for any file)
//   plugin:dialog|confirm {message, title?, kind?, okLabel?, cancelLabel?} -> true | false
//   plugin:dialog|message {message, title?, kind?, okLabel?} -> null once dismissed
//     kind: "info" (the default), "warning" or "error"
//
// Commands run on the UI thread and answer when the user has closed the dialog.
#pragma once

#include <string>

#include "common/result.h"
#include "platform/linux/plugin_registry.h"
#include "platform/linux/plugins/dialog_backend.h"
#include "platform/linux/plugins/scope.h"

namespace corvane {

const std::string& dialog_page_script();

// The requests as read from a call's arguments, or the argument error.
Result<SaveDialogRequest> read_save_request(const CommandCall& call);
Result<MessageDialogRequest> read_message_request(const CommandCall& call, bool confirmation);

class DialogPlugin {
 public:
  explicit DialogPlugin(FileScope& files) : files_(files) {}

  void attach(DialogBackend& backend) { backend_ = &backend; }

  PluginSlot slot();

 private:
  void save(CommandCall call);
  void confirm(CommandCall call);
  void message(CommandCall call);

  FileScope& files_;
  DialogBackend* backend_ = nullptr;
};

}  // namespace corvane
