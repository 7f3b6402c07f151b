// The node key: the one text by which the diagnostics records, the monitor's
// focus tracking and the feedback on suggestions name a place. A web place is
// named by its host (and section); any other by its program and the leading
// part of its title. Pure; safe from any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// "web:{host}" or "web:{host}/{section}" when the trimmed host is not empty;
// otherwise "app:{program}/{title part}" with the title cut before its first
// "|", "·", "–" or "—", or "app:{program}" when that part is empty or longer
// than 120 bytes. Host, section, program and title part are trimmed and
// lower-cased.
std::string make_node_key(std::string_view host, std::string_view section, std::string_view app,
                          std::string_view title);

}  // namespace corvane
