#include "text/utf16_cut.h"

#include <string>

#include <gtest/gtest.h>

namespace corvane::text {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";
const std::string kGrin = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(Utf16Cut, KeepsTheLeadingUnitsAndRepairsBadBytes) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
    size_t max_units = 511;
  };
  const Case kCases[] = {
      {"empty", "", ""},
      {"short ascii kept", "Inbox - Mail", "Inbox - Mail"},
      {"511 units fit", std::string(511, 'a'), std::string(511, 'a')},
      {"600 characters keep the first 511", std::string(600, 'a'), std::string(511, 'a')},
      {"two-byte characters count one unit each", repeat("\xC3\xA9", 600), repeat("\xC3\xA9", 511)},
      {"three-byte characters count one unit each", repeat("\xE2\x82\xAC", 600),
       repeat("\xE2\x82\xAC", 511)},
      {"a pair that fits exactly", std::string(509, 'a') + kGrin + "b", std::string(509, 'a') + kGrin},
      {"a pair split by the cut becomes U+FFFD", std::string(510, 'a') + kGrin,
       std::string(510, 'a') + kFffd},
      {"a stray byte", "a\xFF" "b", "a" + kFffd + "b"},
      {"a sequence cut short before ascii", "ab\xE2\x82" "c", "ab" + kFffd + "c"},
      {"a sequence cut short at the end", "ab\xE2\x82", "ab" + kFffd},
      {"an encoded surrogate is three bad bytes", "x\xED\xA0\x80y", "x" + repeat(kFffd, 3) + "y"},
      {"an overlong slash", "\xC0\xAF", repeat(kFffd, 2)},
      {"the last code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"past the last code point", "\xF4\x90\x80\x80", repeat(kFffd, 4)},
      {"replacement characters count toward the cut", std::string(510, 'a') + "\xFF\xFF",
       std::string(510, 'a') + kFffd},
      {"no room at all", "abc", "", 0},
      {"a pair with room for one unit", kGrin + "a", kFffd, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cut_to_utf16_units(c.in, c.max_units), c.out);
  }
}

}  // namespace
}  // namespace corvane::text
