#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/char_class.h"
#include "text/lower.h"
#include "text/trim.h"
#include "text/utf8.h"
#include "text/words.h"

namespace corvane::text {
namespace {

TEST(Lower, FullUnicodeMapping) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"", ""},
      {"Visual Studio CODE", "visual studio code"},
      {"ÄÖÜ Straße", "äöü straße"},
      {"Проект АЛФА", "проект алфа"},
      // One-to-many: capital I with dot above becomes i + combining dot.
      {"\xC4\xB0stanbul", "i\xCC\x87stanbul"},
      // Final sigma is chosen by position in the word.
      {"ΟΔΟΣ ΣΑ", "οδος σα"},
      {"123 !?-", "123 !?-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(to_lower(c.in), c.out);
  }
}

TEST(Lower, AppendKeepsPrefixAndSurvivesInvalidBytes) {
  std::string out = "x|";
  append_lower("AB\xFF", out);
  EXPECT_EQ(out.substr(0, 4), "x|ab");
  std::string mixed = "x|";
  append_lower("\xC3\x84\xFF", mixed);
  EXPECT_EQ(mixed.substr(0, 4), "x|\xC3\xA4");
}

std::vector<std::string> runs_of(std::string_view s) {
  std::vector<std::string> out;
  for (std::string_view r : alphanumeric_runs(s)) out.emplace_back(r);
  return out;
}

TEST(Words, AlphanumericRuns) {
  struct Case {
    const char* in;
    std::vector<std::string> runs;
  };
  const Case cases[] = {
      {"", {}},
      {" - ", {}},
      {"Q3 Report - Word", {"Q3", "Report", "Word"}},
      {"snake_case.cpp", {"snake", "case", "cpp"}},
      {"Задача №12: отчёт", {"Задача", "12", "отчёт"}},
      // Superscript two (No) and Roman numeral twelve (Nl) are numeric.
      {"x\xC2\xB2 \xE2\x85\xAB", {"x\xC2\xB2", "\xE2\x85\xAB"}},
      {"日本語テキスト", {"日本語テキスト"}},
      // An emoji is no word character and splits the run.
      {"go\xF0\x9F\x9A\x80go", {"go", "go"}},
      // An invalid byte splits a run as well.
      {"ab\xFF"
       "cd",
       {"ab", "cd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(runs_of(c.in), c.runs);
  }
}

TEST(Words, FindStopsAtTheFirstMatch) {
  int calls = 0;
  const std::string_view found = find_alphanumeric_run("ab, cdef, ghij", [&](std::string_view r) {
    ++calls;
    return r.size() >= 4;
  });
  EXPECT_EQ(found, "cdef");
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(find_alphanumeric_run("a b", [](std::string_view) { return false; }).empty());
}

TEST(CharClass, Properties) {
  EXPECT_TRUE(is_alphabetic(U'a'));
  EXPECT_TRUE(is_alphabetic(U'Ж'));
  EXPECT_FALSE(is_alphabetic(U'1'));
  EXPECT_TRUE(is_numeric(U'7'));
  EXPECT_TRUE(is_numeric(U'\u0663'));  // Arabic-Indic three
  EXPECT_FALSE(is_alphanumeric(U'_'));
  EXPECT_FALSE(is_alphanumeric(U'\u2014'));
  EXPECT_TRUE(is_white_space(U'\u00A0'));
  EXPECT_TRUE(is_white_space(U'\u3000'));
  EXPECT_FALSE(is_white_space(U'\u200B'));  // zero-width space is not White_Space
}

TEST(Trim, UnicodeWhiteSpace) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"  Zoom \t\n", "Zoom"},
      {"\xC2\xA0host.example\xE3\x80\x80", "host.example"},
      {"a b", "a b"},
      {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(trim(c.in), c.out);
  }
  EXPECT_EQ(trim_start("  a  "), "a  ");
  EXPECT_EQ(trim_end("  a  "), "  a");
}

TEST(Utf8, ScalarCount) {
  EXPECT_EQ(scalar_count(""), 0u);
  EXPECT_EQ(scalar_count("abc"), 3u);
  EXPECT_EQ(scalar_count("отчёт"), 5u);
  EXPECT_EQ(scalar_count("a\xFF"
                         "b"),
            3u);
  EXPECT_EQ(scalar_count("\xE2\x82"), 1u);  // truncated sequence at the end
}

}  // namespace
}  // namespace corvane::text
