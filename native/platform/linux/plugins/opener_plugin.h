// The `opener` plugin: hands web, mail and phone addresses to the user's
// default programs, and its page script sends links that ask for a new
// window (target "_blank", or Ctrl or Shift held) there instead of letting the
// page navigate. Only addresses of the open_url scope leave the program
// (http:, https:, mailto:, tel:); everything else is refused. Files are
// opened only as tightly as openable_file.h says: a draft the front end wrote
// into the private temporary folder, in its default program.
//
//   plugin:opener|open_url  {url}  -> null once the default program was started
//   plugin:opener|open_path {path} -> null once the default program was started
//
// The commands run on the UI thread; the launcher answers later, on the UI
// thread too.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"
#include "platform/linux/plugin_registry.h"
#include "platform/linux/plugins/scope.h"

namespace corvane {

// Starts the default program for `uri` and reports how that went.
using UriLauncher = std::function<void(const std::string& uri, std::function<void(Status)> done)>;

// The page script: cancels a primary click on a link without Meta or Alt that
// the page has not handled itself, whose target is "_blank" or that has Ctrl
// or Shift held, when the link's scheme is http:, https:, mailto: or tel:, and
// asks open_url for it.
const std::string& opener_page_script();

class OpenerPlugin {
 public:
  // `path_scope` as configured ("$TEMP/*"); `temp_dir` is what "$TEMP"
  // stands for, none when there is no private temporary folder.
  void attach(std::vector<std::string> url_scope, std::vector<std::string> path_scope,
              const std::optional<std::filesystem::path>& temp_dir, UriLauncher launch);

  PluginSlot slot();

 private:
  void open_url(CommandCall call);
  void open_path(CommandCall call);
  void launch(const std::string& uri, Responder respond);

  std::vector<std::string> url_scope_;
  FileScope path_scope_;
  UriLauncher launch_;
};

}  // namespace corvane
