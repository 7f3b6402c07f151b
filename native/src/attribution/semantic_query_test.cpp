#include "attribution/semantic_query.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(SemanticQueryText, Cases) {
  struct Case {
    const char* title;
    const char* host;
    const char* section;
    const char* text;
  };
  const Case cases[] = {
      {"Roadmap draft", "www.intranet.com", "Wiki", "roadmap draft intranet wiki"},
      {"Roadmap draft", "", "", "roadmap draft"},
      {"Board", "app.tracker.io", "index.php/go", "board tracker index"},
      {"", "my.acme.net", "", " acme"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(semantic_query_text(decompose_place(c.title, c.host, c.section, "")), c.text);
  }
}

}  // namespace
}  // namespace corvane
