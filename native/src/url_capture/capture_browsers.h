// The browsers whose windows the address capture reads, by the lower-cased
// file stem of their program. Constant data; safe from any thread.
#pragma once

#include <array>
#include <string_view>

namespace corvane {

inline constexpr std::array<std::string_view, 16> CAPTURE_BROWSERS = {
    "chrome",  "msedge",  "brave",  "opera",  "opera_gx", "vivaldi", "arc",     "chromium",
    "browser", "thorium", "coccoc", "dragon", "epic",     "maxthon", "slimjet", "sidekick",
};

// Exact comparison with one of the names.
bool is_capture_browser(std::string_view lower_stem);

}  // namespace corvane
