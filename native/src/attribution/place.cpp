#include "attribution/place.h"

#include <algorithm>
#include <array>

#include "attribution/place_tokenizer.h"
#include "text/char_class.h"
#include "text/lower.h"
#include "text/trim.h"
#include "text/utf8.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, 3> kTitleSeparators = {" - ", " \u2014 ", " \u2013 "};

constexpr std::array<std::string_view, 17> kSuffixBrowserWords = {
    "arc",    "edge",    "iron",    "brave",    "opera",    "whale",     "google",
    "chrome", "safari",  "yandex",  "mozilla",  "firefox",  "vivaldi",   "chromium",
    "waterfox", "microsoft", "librewolf"};

std::string lower_trimmed(std::string_view s) { return std::string(text::trim(text::to_lower(s))); }

template <typename List>
bool has(const List& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// Cuts " - chrome"-like tails: at most two, each only when every token of the
// tail names a browser or the program itself.
std::string cut_app_suffixes(std::string title, const std::vector<std::string>& program_tokens) {
  for (int cut = 0; cut < 2; ++cut) {
    size_t at = std::string::npos;
    size_t sep_len = 0;
    for (std::string_view sep : kTitleSeparators) {
      const size_t pos = title.rfind(sep);
      if (pos == std::string::npos) continue;
      if (at == std::string::npos || pos > at) {
        at = pos;
        sep_len = sep.size();
      }
    }
    if (at == std::string::npos) break;
    const std::vector<std::string> tail = tokenize_place(std::string_view(title).substr(at + sep_len));
    if (tail.empty()) break;
    const bool app_names = std::all_of(tail.begin(), tail.end(), [&](const std::string& t) {
      return has(kSuffixBrowserWords, t) || has(program_tokens, t);
    });
    if (!app_names) break;
    title = std::string(text::trim_end(std::string_view(title).substr(0, at)));
  }
  return title;
}

std::vector<std::string_view> split_white_space(std::string_view s) {
  std::vector<std::string_view> words;
  size_t pos = 0;
  size_t start = 0;
  bool in_word = false;
  while (pos < s.size()) {
    const size_t at = pos;
    const bool space = text::is_white_space(text::next_scalar(s, pos));
    if (!space && !in_word) {
      start = at;
      in_word = true;
    } else if (space && in_word) {
      words.push_back(s.substr(start, at - start));
      in_word = false;
    }
  }
  if (in_word) words.push_back(s.substr(start));
  return words;
}

bool is_side_word(std::string_view word, std::string_view host) {
  if (!host.empty() && word.find(host) != std::string_view::npos) return true;
  if (word.find("://") != std::string_view::npos) return true;
  const std::string_view head = word.substr(0, word.find('/'));
  return head.size() > 2 && head.find('.') != std::string_view::npos && !head.starts_with('.') &&
         !head.ends_with('.');
}

void append_joined(std::string& out, std::string_view word) {
  if (!out.empty()) out += ' ';
  out += word;
}

void append_tokens(std::vector<std::string>& out, std::string_view text) {
  std::vector<std::string> tokens = tokenize_place(text);
  out.insert(out.end(), std::make_move_iterator(tokens.begin()), std::make_move_iterator(tokens.end()));
}

}  // namespace

Place decompose_place(std::string_view title, std::string_view host, std::string_view section,
                      std::string_view program) {
  Place place;
  place.host = lower_trimmed(host);
  place.section = lower_trimmed(section);
  place.exe = lower_trimmed(program);

  const std::vector<std::string> program_tokens = tokenize_place(program);
  place.title = cut_app_suffixes(lower_trimmed(title), program_tokens);

  std::string side_text;
  for (std::string_view word : split_white_space(place.title)) {
    append_joined(is_side_word(word, place.host) ? side_text : place.title_core, word);
  }

  place.title_tokens = tokenize_place(place.title_core);
  append_tokens(place.side_tokens, host);
  append_tokens(place.side_tokens, section);
  place.side_tokens.insert(place.side_tokens.end(), program_tokens.begin(), program_tokens.end());
  append_tokens(place.side_tokens, side_text);
  return place;
}

}  // namespace corvane
