// The one WebKit web context that all our windows share, with one website
// data manager in the application data folder, so that local storage and
// cookies are common to the timer window and the dashboard, and with the web
// processes' memory pressure handler set to act well before the machine runs
// short (web_context.cpp says how). Created once on the UI thread; lives as
// long as the program.
#pragma once

#include <filesystem>
#include <optional>

#include <webkit2/webkit2.h>

#include "platform/linux/embedded_assets.h"

namespace corvane {

// `data_dir` none keeps web data in memory only (when the data folder cannot
// be made). Automation is allowed only when asked for. The web processes load
// the modules in `extensions_dir`, when there is one.
WebKitWebContext* create_web_context(const AssetTable& assets,
                                     const std::optional<std::filesystem::path>& data_dir,
                                     bool allow_automation,
                                     const std::optional<std::filesystem::path>& extensions_dir);

}  // namespace corvane
