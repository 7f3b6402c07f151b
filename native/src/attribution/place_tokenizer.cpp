#include "attribution/place_tokenizer.h"

#include <algorithm>
#include <array>

#include "text/lower.h"
#include "text/utf8.h"
#include "text/words.h"

namespace corvane {
namespace {

constexpr std::array<std::string_view, 143> kStopWords = {
    "the", "and", "for", "with", "from", "this", "that", "not", "are", "was", "were", "will",
    "would", "can", "could", "should", "must", "has", "have", "had", "its", "our", "your", "their",
    "them", "they", "you", "all", "any", "each", "some", "more", "into", "onto", "out", "over",
    "under", "via", "per", "when", "where", "what", "which", "who", "how", "why", "doesn", "isn",
    "don", "didn", "won", "fix", "fixed", "fixes", "fixing", "add", "added", "adding", "new", "update",
    "updated", "updates", "updating", "create", "created", "creating", "implement", "implemented",
    "implementing", "remove", "removed", "removing", "make", "made", "making", "change", "changed",
    "changes", "improve", "improved", "improvement", "refactor", "cleanup", "clean", "minor", "small",
    "quick", "todo", "wip", "draft", "review", "merge", "setup", "config", "settings", "build", "use",
    "used", "using", "need", "needs", "needed", "missing", "wrong", "broken", "bug", "issue",
    "feature", "task", "page", "work", "item", "test", "tests", "testing", "check", "checked",
    "support", "error", "view", "list", "form", "data", "user", "users", "app", "web", "api", "file",
    "files", "code", "button", "modal", "dialog", "screen", "section", "content", "info", "detail",
    "details", "general", "misc", "other"};

// Sorted by length, then bytes, so a lookup compares lengths first.
struct StopTable {
  std::array<std::string_view, kStopWords.size()> words = kStopWords;
  size_t longest = 0;

  StopTable() {
    std::sort(words.begin(), words.end(), [](std::string_view a, std::string_view b) {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    longest = words.back().size();
  }
};

const StopTable& stop_table() {
  static const StopTable table;
  return table;
}

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

bool keep_piece(std::string_view piece, bool digits) {
  if (digits) return piece.size() >= 2 && !is_place_stop_word(piece);
  // Three characters need at least three bytes; count scalars only when the
  // byte length leaves the answer open.
  if (piece.size() < 3) return false;
  if (piece.size() < 12 && text::scalar_count(piece) < 3) return false;
  return !is_place_stop_word(piece);
}

bool contains(std::span<const std::string> list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

bool is_place_stop_word(std::string_view word) {
  const StopTable& table = stop_table();
  if (word.size() < 3 || word.size() > table.longest) return false;
  return std::binary_search(table.words.begin(), table.words.end(), word,
                            [](std::string_view a, std::string_view b) {
                              return a.size() != b.size() ? a.size() < b.size() : a < b;
                            });
}

std::vector<std::string> tokenize_place(std::string_view input) {
  std::vector<std::string> tokens;
  const std::string lower = text::to_lower(input);
  text::for_each_alphanumeric_run(lower, [&](std::string_view run) {
    size_t start = 0;
    while (start < run.size()) {
      const bool digits = is_ascii_digit(run[start]);
      size_t end = start + 1;
      while (end < run.size() && is_ascii_digit(run[end]) == digits) ++end;
      const std::string_view piece = run.substr(start, end - start);
      if (keep_piece(piece, digits)) tokens.emplace_back(piece);
      start = end;
    }
  });
  return tokens;
}

std::vector<std::string> dedupe_tokens(std::vector<std::string> tokens) {
  std::vector<std::string> out;
  out.reserve(tokens.size());
  for (std::string& token : tokens) {
    if (!contains(out, token)) out.push_back(std::move(token));
  }
  return out;
}

void collect_new_token(std::span<const std::string> known1, std::span<const std::string> known2,
                       std::string_view token, uint32_t tag, std::vector<CollectedToken>& collected) {
  if (token.size() < 4 || text::scalar_count(token) < 4) return;
  if (contains(known1, token) || contains(known2, token)) return;
  const bool seen = std::any_of(collected.begin(), collected.end(),
                                [&](const CollectedToken& c) { return c.text == token; });
  if (seen) return;
  collected.push_back({std::string(token), tag});
}

void collect_new_tokens(std::span<const std::string> known1, std::span<const std::string> known2,
                        std::string_view text, uint32_t tag, std::vector<CollectedToken>& collected) {
  for (const std::string& token : dedupe_tokens(tokenize_place(text))) {
    collect_new_token(known1, known2, token, tag, collected);
  }
}

}  // namespace corvane
