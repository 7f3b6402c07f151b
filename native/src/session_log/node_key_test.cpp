#include "session_log/node_key.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

TEST(NodeKey, AWebPlaceIsItsHostAndSectionAnyOtherItsProgramAndTitle) {
  struct Case {
    const char* host;
    const char* section;
    const char* app;
    const char* title;
    std::string key;
  };
  const std::string long_title(121, 'x');
  const std::string longest_part(120, 'x');
  const Case cases[] = {
      {"Docs.Example.com", "Guides", "chrome", "Guide", "web:docs.example.com/guides"},
      {" docs.example.com ", "", "chrome", "Guide", "web:docs.example.com"},
      {"docs.example.com", "  ", "chrome", "Guide", "web:docs.example.com"},
      {"  ", "guides", "Code", "main.cpp | Corvane", "app:code/main.cpp"},
      {"", "", "Code", "Report \u00b7 Draft", "app:code/report"},
      {"", "", "soffice", "Budget \u2013 Sheet", "app:soffice/budget"},
      {"", "", "soffice", "Budget \u2014 Sheet", "app:soffice/budget"},
      {"", "", "Code", "main.cpp - Corvane", "app:code/main.cpp - corvane"},
      {"", "", "Code", "| leading bar", "app:code"},
      {"", "", "Code", "", "app:code"},
      {"", "", "Code", long_title.c_str(), "app:code"},
      {"", "", "Code", longest_part.c_str(), "app:code/" + longest_part},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(make_node_key(c.host, c.section, c.app, c.title), c.key);
  }
}

}  // namespace
}  // namespace corvane
