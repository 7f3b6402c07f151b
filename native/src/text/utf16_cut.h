// Cutting UTF-8 text to a budget of UTF-16 code units, the measure in which
// the other desktop platform bounds window titles and program paths, so that
// texts from every platform are kept to the same length. Pure function; safe
// from any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::text {

// `bytes` as valid UTF-8 of at most `max_units` UTF-16 code units. Each
// ill-formed sequence (its maximal subpart, as Unicode recommends for lossy
// decoding) becomes one U+FFFD, which counts one unit like any other
// character. A character whose surrogate pair would be split by the cut
// becomes one U+FFFD in the last unit, as the lone high surrogate would read.
std::string cut_to_utf16_units(std::string_view bytes, size_t max_units);

}  // namespace corvane::text
