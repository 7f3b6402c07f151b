// The program's private temporary folder, which stands in for the shared
// temporary folder in the file scope: inside the user's runtime folder when
// there is one, else inside the user's cache folder, and always a folder of
// this user's own with mode 0700, so other users can neither read what is
// written there nor plant links or files in advance. Any thread.
#pragma once

#include <filesystem>
#include <string>

#include "common/result.h"

namespace corvane {

// <runtime>/<identifier>/tmp, else <cache home>/<identifier>/tmp, else
// <home>/.cache/<identifier>/tmp; relative or empty settings are skipped.
// An error when none of them is usable.
Result<std::filesystem::path> private_temp_dir_for(const char* runtime_dir, const char* cache_home,
                                                   const char* home, const std::string& identifier);

// Creates `dir` and its missing parents with mode 0700 and checks that it is
// a real folder (not a link) owned by this user; takes away any access of
// others that it had.
Result<std::filesystem::path> ensure_private_temp_dir(const std::filesystem::path& dir);

}  // namespace corvane
