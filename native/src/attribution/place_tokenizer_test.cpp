#include "attribution/place_tokenizer.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using Tokens = std::vector<std::string>;

TEST(TokenizePlace, Cases) {
  struct Case {
    const char* text;
    Tokens tokens;
  };
  const Case cases[] = {
      {"Fix login bug #42 in build 2.3", {"login", "42"}},
      {"ABC123def", {"abc", "123", "def"}},
      {"2024-05-07", {"2024", "05", "07"}},
      {"Über-Café", {"über", "café"}},
      {"ÜBER", {"über"}},
      {"The TASK", {}},
      {"x xy xyz", {"xyz"}},
      {"7 07", {"07"}},
      {"deploy deploy", {"deploy", "deploy"}},
      {"", {}},
      {"  -- !! ", {}},
      // Three characters, not three bytes: "жар" is six bytes, "éé" four.
      {"жар éé", {"жар"}},
      // A non-ASCII digit is a non-digit: it stays in the letter piece.
      {"ab\u0663", {"ab\u0663"}},
      {"report_q3.xlsx", {"report", "xlsx"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(tokenize_place(c.text), c.tokens);
  }
}

TEST(TokenizePlace, StopList) {
  for (const char* word : {"the", "and", "doesn", "implementing", "misc", "other", "button", "api"}) {
    SCOPED_TRACE(word);
    EXPECT_TRUE(is_place_stop_word(word));
    EXPECT_EQ(tokenize_place(word), Tokens{});
  }
  for (const char* word : {"login", "them2", "thee", "", "a"}) {
    SCOPED_TRACE(word);
    EXPECT_FALSE(is_place_stop_word(word));
  }
  // Compared after lower-casing only: the stop list holds lower-case words.
  EXPECT_FALSE(is_place_stop_word("The"));
}

TEST(DedupeTokens, KeepsFirstOccurrences) {
  EXPECT_EQ(dedupe_tokens({"b", "a", "b", "c", "a"}), (Tokens{"b", "a", "c"}));
  EXPECT_EQ(dedupe_tokens({}), Tokens{});
}

TEST(CollectNewTokens, OnlyNewDistinctiveTokens) {
  const Tokens known1 = {"invoice"};
  const Tokens known2 = {"client"};
  std::vector<CollectedToken> collected = {{"ledger", 1}};
  collect_new_tokens(known1, known2, "Invoice client ledger tax taxes Taxes quarterly", 4, collected);
  const std::vector<CollectedToken> expected = {{"ledger", 1}, {"taxes", 4}, {"quarterly", 4}};
  EXPECT_EQ(collected, expected);

  // Four characters count, not bytes: "éév" has 5 bytes but 3 characters.
  collect_new_tokens({}, {}, "éév abcd", 2, collected);
  EXPECT_EQ(collected.back(), (CollectedToken{"abcd", 2}));
  EXPECT_EQ(collected.size(), 4u);
}

}  // namespace
}  // namespace corvane
