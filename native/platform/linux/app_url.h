// Addresses of the program's own pages: the custom scheme `corvane` with the
// one host `app` (corvane://app/...), which is the only origin whose pages may
// talk to the native side. Pure functions over URL texts; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

inline constexpr std::string_view kAppScheme = "corvane";
inline constexpr std::string_view kAppOrigin = "corvane://app";

// "corvane://app" + page; `page` starts with "/".
std::string app_url(std::string_view page);

// True when `uri` is a page of our origin: exactly "corvane://app" followed by
// nothing, "/", "?" or "#". Look-alikes ("corvane://app.evil/", "corvane://apps/",
// userinfo tricks) are not.
bool is_app_origin(std::string_view uri);

// The embedded asset a request for `uri` asks for: the path without query or
// fragment, percent-decoded, "/" standing for "/index.html". None when `uri`
// is not of our origin or its path cannot be decoded.
std::optional<std::string> asset_path_for(std::string_view uri);

// True for the addresses that are handed to the system's handlers instead of
// being opened in our windows: http:, https:, mailto: and tel:.
bool opens_externally(std::string_view uri);

}  // namespace corvane
