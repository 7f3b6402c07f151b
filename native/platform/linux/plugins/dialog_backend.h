// What the dialog plugin needs of the toolkit: a save-file dialog and message
// and confirmation dialogs, each shown over the window that asked and
// answered once, when the user is done. Called on the UI thread; answers come
// on the UI thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;  // "csv", or "*" for any file
  bool operator==(const FileFilter&) const = default;
};

struct SaveDialogRequest {
  std::string window_label;
  std::optional<std::string> title;
  // A file name ("report.csv") or a whole path ("/home/ada/report.csv").
  std::optional<std::string> default_path;
  std::vector<FileFilter> filters;
};

enum class MessageKind { kInfo, kWarning, kError };

struct MessageDialogRequest {
  std::string window_label;
  std::string message;
  std::optional<std::string> title;
  MessageKind kind = MessageKind::kInfo;
  std::optional<std::string> ok_label;
  std::optional<std::string> cancel_label;  // confirmation dialogs only
};

class DialogBackend {
 public:
  virtual ~DialogBackend() = default;
  // The chosen path, or none when the user cancelled.
  virtual void save(const SaveDialogRequest& request, std::function<void(std::optional<std::string>)> done) = 0;
  virtual void confirm(const MessageDialogRequest& request, std::function<void(bool)> done) = 0;
  virtual void message(const MessageDialogRequest& request, std::function<void()> done) = 0;
};

}  // namespace corvane
