#include "activity_monitor/optional_form.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(OptionalForm, TextsAreQuotedWithEscapesAndNumbersPlain) {
  using Opt = std::optional<std::string>;
  struct Case {
    Opt value;
    const char* form;
  };
  const Case cases[] = {
      {Opt{}, "None"},
      {"task-1", "Some(\"task-1\")"},
      {"", "Some(\"\")"},
      {"say \"hi\" \\ now", "Some(\"say \\\"hi\\\" \\\\ now\")"},
      {"a\nb\tc\rd", "Some(\"a\\nb\\tc\\rd\")"},
      {std::string("a\0b", 3), "Some(\"a\\0b\")"},
      {"\x1b[0m\x7f", "Some(\"\\u{1b}[0m\\u{7f}\")"},
      {"Zo\u00eb \u2014 \U0001F600", "Some(\"Zo\u00eb \u2014 \U0001F600\")"},
      {"\xff", "Some(\"\xEF\xBF\xBD\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(optional_form(c.value), c.form);
  }
  EXPECT_EQ(optional_form(std::optional<uint64_t>{120}), "Some(120)");
  EXPECT_EQ(optional_form(std::optional<uint64_t>{}), "None");
}

}  // namespace
}  // namespace corvane
