#include "attribution/place.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using Tokens = std::vector<std::string>;

TEST(DecomposePlace, TitleSuffixes) {
  struct Case {
    const char* title;
    const char* program;
    const char* cleaned;
  };
  const Case cases[] = {
      {"Report Q3 - Google Chrome", "chrome.exe", "report q3"},
      {"budget.xlsx - Excel", "excel.exe", "budget.xlsx"},
      {"budget.xlsx - Excel", "", "budget.xlsx - excel"},
      {"Invoice – Client Alpha", "", "invoice – client alpha"},
      {"design review - dashboard - chrome", "", "design review - dashboard"},
      {"design review - dashboard - chrome", "dashboard.exe", "design review"},
      // Only two cuts, however many suffixes.
      {"notes - firefox - mozilla - chrome", "", "notes - firefox"},
      // A tail whose tokens the tokeniser drops entirely is never cut.
      {"notes - the a", "", "notes - the a"},
      {"notes - ", "", "notes -"},
      // The separator furthest right wins, whichever kind it is.
      {"a - b — edge", "", "a - b"},
      {"  Plan  ", "", "plan"},
      {"", "code.exe", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(decompose_place(c.title, "", "", c.program).title, c.cleaned);
  }
}

TEST(DecomposePlace, SideWords) {
  struct Case {
    const char* title;
    const char* host;
    const char* title_core;
    Tokens side_title_tokens;  // the side tokens after those of host and section
  };
  const Case cases[] = {
      {"see docs.acme/page now", "", "see now", {"docs", "acme"}},
      {".hidden draft. ab a.b", "", ".hidden draft. ab", {}},
      {"open https://x/y here", "", "open here", {"https"}},
      {"wiki acme.io/start", "", "wiki", {"acme", "start"}},
      // A word that contains the host is a side word only when a host is given.
      {"tracker board", "tracker", "board", {"tracker"}},
      {"tracker board", "", "tracker board", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const Place p = decompose_place(c.title, c.host, "", "");
    EXPECT_EQ(p.title_core, c.title_core);
    Tokens side(p.side_tokens.begin() + static_cast<long>(std::string_view(c.host).empty() ? 0 : 1),
                p.side_tokens.end());
    EXPECT_EQ(side, c.side_title_tokens);
  }
}

TEST(DecomposePlace, Channels) {
  const Place p = decompose_place("Quarterly Plan – Acme.io Wiki - Google Chrome", " Docs.Acme.io ",
                                  " Plans ", "Chrome.EXE");
  EXPECT_EQ(p.title, "quarterly plan – acme.io wiki");
  EXPECT_EQ(p.title_core, "quarterly plan – wiki");
  EXPECT_EQ(p.title_tokens, (Tokens{"quarterly", "plan", "wiki"}));
  EXPECT_EQ(p.side_tokens, (Tokens{"docs", "acme", "plans", "chrome", "exe", "acme"}));
  EXPECT_EQ(p.host, "docs.acme.io");
  EXPECT_EQ(p.section, "plans");
  EXPECT_EQ(p.exe, "chrome.exe");

  const Place empty = decompose_place("", "acme.io", "wiki", "chrome");
  EXPECT_EQ(empty.title, "");
  EXPECT_EQ(empty.title_core, "");
  EXPECT_TRUE(empty.title_tokens.empty());
  EXPECT_EQ(empty.side_tokens, (Tokens{"acme", "wiki", "chrome"}));
}

}  // namespace
}  // namespace corvane
