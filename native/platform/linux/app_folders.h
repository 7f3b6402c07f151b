// Where the program's folders are: the per-user application data folder
// (the XDG data folder and the identifier) and the resource folder next to the
// executable, or its share/corvane folder when installed. Pure path logic plus
// one function that creates the data folder; any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/result.h"

namespace corvane {

// The user's data folder by the XDG rules: `xdg_data_home` when it is an
// absolute path, else <home>/.local/share when `home` is one. None when
// neither is: a relative folder would put the user's files wherever the
// program happened to be started. Either text may be null.
std::optional<std::filesystem::path> user_data_dir_for(const char* xdg_data_home, const char* home);

// <user data dir>/<identifier>.
std::filesystem::path app_data_dir_for(const std::filesystem::path& user_data_dir,
                                       const std::string& identifier);

// <exe dir>/../share/corvane when that folder exists, else <exe dir>.
std::filesystem::path resource_dir_for(const std::filesystem::path& exe_path,
                                       const std::function<bool(const std::filesystem::path&)>& is_dir);

// The folder of the modules the engine loads into the web processes:
// <exe dir>/../lib/corvane/web-extensions when installed, else
// <exe dir>/web-extensions, as the build leaves it; none when neither exists.
std::optional<std::filesystem::path> web_extension_dir_for(
    const std::filesystem::path& exe_path, const std::function<bool(const std::filesystem::path&)>& is_dir);

// Creates `dir` (and its parents) readable only by the user when missing.
Result<std::filesystem::path> ensure_private_dir(const std::filesystem::path& dir);

}  // namespace corvane
