// The one word splitter of attribution: every part that compares a window's
// place with the workspace cuts both sides with `tokenize_place`, so they all
// agree on what a word is. Also the two token-list routines calibration uses
// to build its vocabulary. Pure functions over fixed tables; safe from any
// thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Full lower-casing, runs of letters and digits, each run cut again where an
// ASCII digit meets a non-digit; keeps digit pieces of 2 or more and
// digit-free pieces of 3 or more characters that are not stop words.
// Order and repeats are kept.
std::vector<std::string> tokenize_place(std::string_view text);

// True for the 143 generic words no place may be tied to a task by.
bool is_place_stop_word(std::string_view word);

// The list with every later repeat removed (first occurrence kept).
std::vector<std::string> dedupe_tokens(std::vector<std::string> tokens);

struct CollectedToken {
  std::string text;
  uint32_t tag = 0;

  bool operator==(const CollectedToken&) const = default;
};

// Appends each distinct token of `text` with 4 or more characters that is in
// neither known list and not yet collected, tagged with `tag`.
void collect_new_tokens(std::span<const std::string> known1, std::span<const std::string> known2,
                        std::string_view text, uint32_t tag, std::vector<CollectedToken>& collected);

// The same for one token as it stands (no tokenising).
void collect_new_token(std::span<const std::string> known1, std::span<const std::string> known2,
                       std::string_view token, uint32_t tag, std::vector<CollectedToken>& collected);

}  // namespace corvane
