// MIME types of the embedded front end's files, chosen by file extension.
// Pure; any thread.
#pragma once

#include <string_view>

namespace corvane {

// The type of the file at `path` ("text/html", "text/javascript", ...);
// "application/octet-stream" for an extension we do not know.
std::string_view mime_type_for(std::string_view path);

}  // namespace corvane
