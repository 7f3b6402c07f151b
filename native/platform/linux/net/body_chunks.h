// How the HTTP bridge hands a response body to the front end: each read
// answers one chunk as a JSON list of byte values whose last element is a
// flag, 0 when bytes came with it and 1 when the body has ended (the end
// chunk carries no bytes). Pure functions; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane {

// At most this many body bytes go in one chunk.
inline constexpr std::size_t kMaxChunkBytes = 256 * 1024;

// `data` followed by the flag 0.
std::string data_chunk(std::string_view data);
// The chunk that says the body has ended: the flag 1 alone.
std::string end_chunk();

// Bytes as a JSON list of numbers, "[104,105,0]".
std::string bytes_json(std::string_view bytes);

}  // namespace corvane
