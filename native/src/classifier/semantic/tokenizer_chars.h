// Character-level helpers of the tokenizer: UTF-8 <-> UTF-32 conversion and
// the character classes that the published tokenizer definitions are written
// against (Rust's `char::is_whitespace`, the regex `\w`, BERT's punctuation
// and CJK ranges). Backed by ICU's property tables. Pure; safe from any thread.
#pragma once

#include <string>
#include <string_view>

namespace corvane::semantic {

// Invalid UTF-8 decodes as U+FFFD, one byte at a time, as everywhere in the core.
std::u32string to_utf32(std::string_view text);
std::string to_utf8(std::u32string_view text);

// The White_Space property.
bool is_whitespace_char(char32_t c);
// The regex class `\w`: Alphabetic, marks, decimal digits, connector
// punctuation and the join controls.
bool is_word_char(char32_t c);
// ASCII punctuation or any Unicode punctuation category.
bool is_punctuation_char(char32_t c);
// General category Mark (Mn, Mc, Me): what accent stripping removes.
bool is_combining_mark(char32_t c);
// Control and format characters that BERT's text cleaning drops (tab, line
// feed and carriage return are white space to it, not controls).
bool is_control_char(char32_t c);
// The CJK ideograph blocks that BERT surrounds with spaces.
bool is_cjk_char(char32_t c);

}  // namespace corvane::semantic
