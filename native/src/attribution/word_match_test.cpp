#include "attribution/word_match.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(WordMatches, Cases) {
  struct Case {
    const char* term;
    const char* token;
    bool matches;
  };
  const Case cases[] = {
      {"test", "testing", true},
      {"tes", "tests", false},  // 3 characters never use the endings
      {"report", "reports", true},
      {"report", "reporter", false},
      {"reporting", "reportingtool", true},
      {"2024", "2024", true},
      {"2024", "20245", false},
      {"ab", "abcde", false},
      {"deploy", "deployed", true},
      {"deploy", "deploys", true},
      {"deploy", "deployment", false},
      {"calendar", "calendars", true},
      {"calendar", "calendaring", true},
      {"design", "designs", true},
      {"design", "designed", true},
      {"design", "designing", true},
      {"design", "designer", false},
      {"document", "documentation", true},
      {"api", "apis", false},
      {"Design", "design", false},  // bytes, case included
      {"клиент", "клиента", true},
      {"проект", "проекти", true},
      {"проект", "проекта", true},
      {"проект", "проектът", true},
      {"deployed", "deploy", false},  // not symmetric
      {"abc1", "abc12", false},
      {"v2", "v2", true},
      {"", "", true},
      {"", "abc", false},
      {"bank", "banks", true},
      {"bank", "bankrupt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.term) + " / " + c.token);
    EXPECT_EQ(word_matches(c.term, c.token), c.matches);
  }
}

Term term(const char* text, TermKind kind) {
  Term t;
  t.text = text;
  t.kind = kind;
  return t;
}

TEST(CountTermMatches, CountsDistinctTokensOfOwnWords) {
  Entity e;
  e.terms = {term("invoice", TermKind::title), term("invoices", TermKind::description),
             term("ledger", TermKind::task_keyword), term("acme", TermKind::project_name),
             term("quarter", TermKind::milestone), term("billing", TermKind::project_keyword)};
  const std::vector<std::string> tokens = {"invoices", "invoices", "ledger", "acme", "quarter", "billing"};
  // "invoices" is matched by two terms and occurs twice: counted once.
  EXPECT_EQ(count_term_matches(e, tokens), 2u);
  EXPECT_EQ(count_term_matches(e, std::vector<std::string>{"acme"}), 0u);
  EXPECT_EQ(count_term_matches(e, std::vector<std::string>{}), 0u);
}

TEST(ProgramMatches, Cases) {
  struct Case {
    const char* declared;
    const char* program;
    bool matches;
  };
  const Case cases[] = {
      {"slack", "slack.exe", true},
      {"vs", "vscode.exe", false},
      {"vs", "vs.exe", true},
      {"figma desktop", "figma", true},
      {"", "code.exe", false},  // two words
      {"", "code", false},
      {"code", "code.exe", true},
      {"excel", "excelviewer.exe", true},
      {"code", "vscode.exe", false},
      {"photoshop", "photo.exe", false},
      {"exe", "notepad.exe", true},
      {"figma desktop", "figma.exe", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.declared) + " / " + c.program);
    EXPECT_EQ(program_matches(c.declared, c.program), c.matches);
  }
}

}  // namespace
}  // namespace corvane
