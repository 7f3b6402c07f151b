#include "attribution/word_match.h"

#include <algorithm>
#include <array>
#include <vector>

#include "text/utf8.h"
#include "text/words.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, 22> kEndings = {
    "d",  "s",  "es", "ed", "ing", "а",  "я",  "и",   "е",   "о",   "у",
    "ът", "ят", "та", "то", "те",  "ата", "ята", "ото", "ето", "ите", "ове"};

bool all_digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Scalar count, but only as far as `limit` is concerned: counting stops there.
size_t chars_up_to(std::string_view s, size_t limit) {
  size_t count = 0;
  size_t pos = 0;
  while (pos < s.size() && count < limit) {
    text::next_scalar(s, pos);
    ++count;
  }
  return count;
}

}  // namespace

bool word_matches(std::string_view term, std::string_view token) {
  if (term == token) return true;
  if (all_digits(term) || all_digits(token)) return false;
  if (!token.starts_with(term)) return false;
  const size_t chars = chars_up_to(term, 7);
  if (chars < 4) return false;
  const std::string_view rest = token.substr(term.size());
  if (std::find(kEndings.begin(), kEndings.end(), rest) != kEndings.end()) return true;
  return chars >= 7;
}

size_t count_term_matches(const Entity& entity, std::span<const std::string> page_tokens) {
  std::vector<std::string_view> counted;
  for (const Term& term : entity.terms) {
    if (!is_own_word(term.kind)) continue;
    for (const std::string& token : page_tokens) {
      if (!word_matches(term.text, token)) continue;
      if (std::find(counted.begin(), counted.end(), token) == counted.end()) counted.push_back(token);
    }
  }
  return counted.size();
}

bool program_matches(std::string_view declared, std::string_view program) {
  if (!declared.empty()) {
    if (chars_up_to(declared, 5) > 4) {
      if (program.find(declared) != std::string_view::npos) return true;
    } else {
      const std::string_view word = text::find_alphanumeric_run(
          program, [&](std::string_view w) { return w == declared; });
      if (!word.empty()) return true;
    }
  }
  const std::vector<std::string_view> program_words = text::alphanumeric_runs(program);
  if (program_words.size() != 1) return false;
  const std::string_view only = program_words.front();
  const std::string_view same =
      text::find_alphanumeric_run(declared, [&](std::string_view w) { return w == only; });
  return !same.empty();
}

}  // namespace corvane
