// The plugins the desktop program registers, in this order: opener, store,
// http, dialog, fs, path, updater, process, after the shell's own `app`,
// `window` and `webview` commands. Each is a named slot of the registry with its
// commands and page script. Registration runs on the main thread
// before the event loop.
#pragma once

#include <functional>
#include <string>

#include "common/result.h"
#include "platform/linux/net/net_plugins.h"
#include "platform/linux/plugin_registry.h"
#include "platform/linux/plugins/ui_plugins.h"

namespace corvane {

// The plugins registered by `run`, in registration order.
inline constexpr const char* kPluginOrder[] = {"opener", "store", "http", "dialog", "fs", "path", "updater", "process"};

// `version` answers plugin:app|version; it is read at call time, once the
// application context exists. `final_flush_done` (when given) runs for
// plugin:app|final_flush_done, the timer window's answer to the final flush
// asked for as the program ends. `ui` fills the window, web-view, opener,
// dialog, fs, path and process slots, `net` (when given) the http and updater
// slots and the `resources` slot after them; both must outlive the registry.
Status register_plugins(PluginRegistry& registry, std::function<std::string()> version, UiPlugins& ui,
                        NetPlugins* net = nullptr, std::function<void()> final_flush_done = {});

}  // namespace corvane
