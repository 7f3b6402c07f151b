// The usual reason phrase of an HTTP status, for answers that carry none
// (HTTP/2 has no reason phrase on the wire). Pure; any thread.
#pragma once

#include <string_view>

namespace corvane {

// "" for a status without a registered phrase.
std::string_view http_status_text(long status);

}  // namespace corvane
