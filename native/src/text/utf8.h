// UTF-8 decoding helpers shared by the text utilities. Texts that reach the
// core come from JSON (already valid UTF-8) or from window titles, which may
// not be; a malformed sequence (its longest start that could still have been
// valid, at least one byte) decodes as one U+FFFD, so no input can stall or
// overrun a scan.
// Pure functions; safe from any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the scalar value that starts at `pos` and advances `pos` past it.
// `pos` must be below text.size().
char32_t next_scalar(std::string_view text, size_t& pos);

// Number of scalar values (each malformed sequence counts one).
size_t scalar_count(std::string_view text);

// Appends the UTF-8 form of the scalar value `c`.
void append_utf8(std::string& out, char32_t c);

}  // namespace corvane::text
