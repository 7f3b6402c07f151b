// The `opener` plugin: hands web, mail and phone addresses to the user's
// default programs, and its page script sends links that ask for a new
// window (target "_blank", or Ctrl or Shift held) there instead of letting the
// page navigate. Only addresses of the open_url scope leave the program
// (http:, https:, mailto:, tel:); everything else is refused.
//
//   plugin:opener|open_url {url} -> null once the default program was started
//
// The command runs on the UI thread; the launcher answers later, on the UI
// thread too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/result.h"
#include "platform/linux/plugin_registry.h"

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
  void attach(std::vector<std::string> url_scope, UriLauncher launch);

  PluginSlot slot();

 private:
  void open_url(CommandCall call);

  std::vector<std::string> url_scope_;
  UriLauncher launch_;
};

}  // namespace corvane
