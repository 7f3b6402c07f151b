#include "platform/linux/sensing/window_text.h"

#include <string>

#include <gtest/gtest.h>

namespace corvane {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";
const std::string kGrin = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(WindowText, CutsTo511Utf16UnitsAndRepairsBadBytes) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  const Case kCases[] = {
      {"empty", "", ""},
      {"short ascii kept", "Inbox - Mail", "Inbox - Mail"},
      {"600 characters keep the first 511", std::string(600, 'a'), std::string(511, 'a')},
      {"two-byte characters count one unit each", repeat("\xC3\xA9", 600), repeat("\xC3\xA9", 511)},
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
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cut_to_utf16_units(c.in), c.out);
  }
}

TEST(WindowText, Latin1BecomesUtf8) {
  EXPECT_EQ(latin1_to_utf8("plain"), "plain");
  EXPECT_EQ(latin1_to_utf8("caf\xE9 \xFF"), "caf\xC3\xA9 \xC3\xBF");
}

}  // namespace
}  // namespace corvane
