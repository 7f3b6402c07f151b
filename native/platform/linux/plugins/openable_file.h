// Which files the opener may hand to their default program, and the file://
// address it hands over. The path comes from the page, so it chooses what the
// desktop starts: it must lie in the open_path scope once normalised (no `..`
// climbs out of it), be an existing regular file reached through no symbolic
// link, carry none of the execute bits and be of a type in the short list of
// drafts the front end writes there. Safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "common/result.h"
#include "platform/linux/plugins/scope.h"

namespace corvane {

// The normal path of `path` when it may be opened, else the refusal.
[[nodiscard]] Result<std::string> check_openable_file(const FileScope& scope, std::string_view path);

// "file://" and the normal absolute path, every byte but the unreserved ones
// and "/" percent-encoded.
std::string file_uri(std::string_view normal_path);

}  // namespace corvane
