// Word and program tests of attribution: whether a task's word matches a
// page word (equal, or an inflection or long prefix of it), how many page
// words a task's own words explain, and whether a declared program name
// matches the running program. Texts compare byte for byte; callers
// lower-case both sides. Pure; safe from any thread.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "attribution/entity.h"

namespace corvane {

// Not symmetric: `term` is the task's word, `token` the page's. Equal texts
// match; all-digit texts match only when equal; otherwise the token must
// start with the term and either the term has 4+ characters and the rest is
// an English or Bulgarian ending, or the term has 7+ characters.
bool word_matches(std::string_view term, std::string_view token);

// Distinct page tokens (by text) that the entity's own terms match.
size_t count_term_matches(const Entity& entity, std::span<const std::string> page_tokens);

// A long declaration (5+ characters) is contained in the program name; a
// short one equals one of its words; failing that, a one-word program name
// matches when its word is one of the declaration's words.
bool program_matches(std::string_view declared, std::string_view program);

}  // namespace corvane
