// Word splitting: a word is a maximal run of alphanumeric characters (see
// char_class.h). Callers apply their own minimum lengths, counted in bytes or
// in scalar values as their rules say. Runs are views into the input.
// Pure; safe from any thread.
#pragma once

#include <string_view>
#include <vector>

namespace corvane::text {

// Calls fn(std::string_view run) for each run, in text order.
template <typename Fn>
void for_each_alphanumeric_run(std::string_view text, Fn&& fn);

std::vector<std::string_view> alphanumeric_runs(std::string_view text);

// The first run for which pred(run) is true, or an empty view; stops there.
template <typename Pred>
std::string_view find_alphanumeric_run(std::string_view text, Pred&& pred);

}  // namespace corvane::text

#include "text/char_class.h"
#include "text/utf8.h"

namespace corvane::text {

// Calls fn(run) for each run until it returns false; true when it never did.
template <typename Fn>
bool scan_alphanumeric_runs(std::string_view text, Fn&& fn) {
  size_t pos = 0;
  size_t run_start = 0;
  bool in_run = false;
  while (pos < text.size()) {
    const size_t at = pos;
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
    bool alnum;
    if (byte < 0x80) {
      ++pos;
      alnum = (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
              (byte >= 'A' && byte <= 'Z');
    } else {
      alnum = is_alphanumeric(next_scalar(text, pos));
    }
    if (alnum && !in_run) {
      run_start = at;
      in_run = true;
    } else if (!alnum && in_run) {
      if (!fn(text.substr(run_start, at - run_start))) return false;
      in_run = false;
    }
  }
  if (in_run) return fn(text.substr(run_start));
  return true;
}

template <typename Fn>
void for_each_alphanumeric_run(std::string_view text, Fn&& fn) {
  scan_alphanumeric_runs(text, [&](std::string_view run) {
    fn(run);
    return true;
  });
}

template <typename Pred>
std::string_view find_alphanumeric_run(std::string_view text, Pred&& pred) {
  std::string_view found;
  scan_alphanumeric_runs(text, [&](std::string_view run) {
    if (!pred(run)) return true;
    found = run;
    return false;
  });
  return found;
}

}  // namespace corvane::text
