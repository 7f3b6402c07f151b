// How the HTTP bridge hands a response body to the front end: each read
// answers one chunk as a JSON list of byte values whose last element is a
// flag, 0 when bytes came with it and 1 when the body has ended (the end
// chunk carries no bytes); or, for a reader that asks for Base64, the bytes
// as one Base64 text with the end told beside the last of them
// ({"bytes": "aGk=", "end": true}). Pure functions; any thread.
#pragma once

#include <cstddef>
#include <optional>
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

// Bytes as standard Base64 with padding, and back; none for a text that is
// not exactly that (no white space, nothing after the padding).
std::string encode_base64(std::string_view bytes);
std::optional<std::string> decode_base64(std::string_view text);

// {"bytes": Base64, "end": bool}, the JSON of one Base64 read.
std::string base64_piece_json(std::string_view bytes, bool end);

}  // namespace corvane
