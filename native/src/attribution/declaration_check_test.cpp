#include "attribution/declaration_check.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "attribution/seen_places.h"

namespace corvane {
namespace {

DeclaredInput project(std::string id, std::string name, std::vector<std::string> domains,
                      std::vector<std::string> apps = {}, std::vector<std::string> keywords = {}) {
  return DeclaredInput{std::move(id), std::move(name), std::move(domains), std::move(apps),
                       std::move(keywords)};
}

struct Row {
  const char* project_id;
  const char* field;
  std::string value;
  const char* status;
  const char* code;
  std::string detail;
  uint64_t minutes;
};

void expect_rows(const Result<std::vector<DeclarationCheckRow>>& answer,
                 const std::vector<Row>& expected) {
  ASSERT_TRUE(answer) << answer.error();
  const std::vector<DeclarationCheckRow>& got = *answer;
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const Row& e = expected[i];
    SCOPED_TRACE(e.value);
    EXPECT_EQ(got[i], (DeclarationCheckRow{e.project_id, e.field, e.value, e.status, e.code, e.detail,
                                           e.minutes}));
  }
}

constexpr const char* kUnseen = "not seen on this computer during this session";

const std::vector<SeenPlace> kSeenApps = {{"Code.exe", 45}, {"Figma Agent", 3}};
const std::vector<SeenPlace> kSeenHosts = {
    {"A.B.C", 90}, {"docs.example.com", 30}, {"x.10.0.0.5", 7}, {"mail.example.com", 5}};

TEST(DeclarationCheck, EveryFindingOfDomainsAppsAndKeywords) {
  const std::vector<DeclaredInput> projects = {
      project("p1", "Website",
              {"https://example.com/path", "example.com:8080", "my site.com", "localhost",
               "10.0.0.5", "b.c", "  Docs.Example.com ", "example.com", "shared.io", "unknown.org",
               "   ", "B.C"},
              {"chrome", "code", "figma agent", "notion", "vim", "Slack"},
              {"ui ux", "design ux", ""}),
      project("p2", "Intranet", {"SHARED.IO"}, {"slack"}),
      project("p3", "Ops", {}, {"slack "}),
      // The same project id again is not another project.
      project("p1", "Website (draft)", {"unknown.org"}),
  };
  expect_rows(
      check_declarations(projects, kSeenApps, kSeenHosts),
      {
          {"p1", "domains", "https://example.com/path", "inert", "not_a_host",
           "declare the website host alone, with no scheme, path or port", 0},
          {"p1", "domains", "example.com:8080", "inert", "not_a_host",
           "declare the website host alone, with no scheme, path or port", 0},
          {"p1", "domains", "my site.com", "inert", "not_a_host",
           "declare the website host alone, with no scheme, path or port", 0},
          {"p1", "domains", "localhost", "inert", "loopback",
           "localhost and private addresses cannot say which project is open", 0},
          // Loopback even when a host under it was seen, with that host's minutes.
          {"p1", "domains", "10.0.0.5", "inert", "loopback",
           "localhost and private addresses cannot say which project is open", 7},
          // The bare domain does not claim the host used: name it.
          {"p1", "domains", "b.c", "inert", "bare_domain", "a.b.c", 90},
          {"p1", "domains", "docs.example.com", "ok", "", "", 30},
          {"p1", "domains", "example.com", "inert", "bare_domain", "docs.example.com", 30},
          {"p1", "domains", "shared.io", "ambiguous", "ambiguous", "Intranet", 0},
          {"p1", "domains", "unknown.org", "unseen", "unseen", kUnseen, 0},
          {"p1", "domains", "b.c", "inert", "bare_domain", "a.b.c", 90},
          {"p1", "apps", "chrome", "inert", "browser",
           "a browser never anchors \u2014 declare the website instead", 0},
          {"p1", "apps", "code", "ok", "", "", 45},
          {"p1", "apps", "figma agent", "ok", "", "", 3},
          {"p1", "apps", "notion", "unseen", "unseen", kUnseen, 0},
          {"p1", "apps", "vim", "unseen", "short_app",
           "under five letters it must equal a whole word of the program's file name", 0},
          {"p1", "apps", "slack", "ambiguous", "ambiguous", "Intranet, Ops", 0},
          {"p1", "keywords", "ui ux", "inert", "keyword_short",
           "keywords need a word of at least 4 letters", 0},
          {"p1", "keywords", "design ux", "ok", "", "", 0},
          {"p2", "domains", "shared.io", "ambiguous", "ambiguous", "Website", 0},
          {"p2", "apps", "slack", "ambiguous", "ambiguous", "Website, Ops", 0},
          {"p3", "apps", "slack", "ambiguous", "ambiguous", "Website, Intranet", 0},
          {"p1", "domains", "unknown.org", "unseen", "unseen", kUnseen, 0},
      });
}

TEST(DeclarationCheck, NothingSeenYetIsNoFinding) {
  const std::vector<DeclaredInput> projects = {
      project("p1", "Website", {"b.c", "unknown.org"}, {"notion", "vim"})};
  expect_rows(check_declarations(projects, {}, {}),
              {
                  {"p1", "domains", "b.c", "ok", "", "", 0},
                  {"p1", "domains", "unknown.org", "ok", "", "", 0},
                  {"p1", "apps", "notion", "ok", "", "", 0},
                  {"p1", "apps", "vim", "unseen", "short_app",
                   "under five letters it must equal a whole word of the program's file name", 0},
              });
}

TEST(DeclarationCheck, ValuesAreCutTo200Characters) {
  std::string long_word;
  for (int i = 0; i < 250; ++i) long_word += "\u00c9";  // two bytes each; lower-cased to é
  std::string expected;
  for (int i = 0; i < 200; ++i) expected += "\u00e9";
  const std::vector<DeclaredInput> projects = {project("p", "P", {}, {}, {long_word})};
  expect_rows(check_declarations(projects, {}, {}), {{"p", "keywords", expected, "ok", "", "", 0}});
  EXPECT_TRUE(check_declarations(std::vector<DeclaredInput>{}, kSeenApps, kSeenHosts)->empty());
}

TEST(DeclarationCheck, ReadsTheTallyAndAnswersRowsAsJson) {
  clear_seen_places();
  note_seen_place("a.b.c", "", 120);
  const std::vector<DeclaredInput> projects = {project("p1", "Web \"site\"", {"B.C"})};
  EXPECT_EQ(declaration_rows_json(check_declarations(projects).value()),
            R"([{"project_id":"p1","field":"domains","value":"b.c","status":"inert",)"
            R"("code":"bare_domain","detail":"a.b.c","minutes_seen":2}])");
  clear_seen_places();
}

// The check runs on the thread that delivers commands, so it has bounds: on
// the projects and on the declared places of one call, and on how much the
// "ambiguous" rows may name, which grows with the square of the projects that
// share a place. Past a bound it answers an error at once.
TEST(DeclarationCheck, ACheckPastItsBoundsIsAClearError) {
  const auto sharing = [](size_t n, size_t name_length) {
    std::vector<DeclaredInput> projects;
    for (size_t i = 0; i < n; ++i) {
      std::string name = "Project " + std::to_string(i);
      name.resize(name_length, '.');
      projects.push_back(project("p" + std::to_string(i), name, {"shared.example.com"}));
    }
    return projects;
  };
  struct Case {
    const char* name;
    std::vector<DeclaredInput> projects;
    std::string error;  // empty: answered
  };
  const Case kCases[] = {
      {"20000 projects", std::vector<DeclaredInput>(20000, project("p", "P", {})), ""},
      {"20001 projects", std::vector<DeclaredInput>(20001, project("p", "P", {})),
       "too many projects to check: 20001 (at most 20000 at a time)"},
      {"100000 places", {project("p", "P", {}, {}, std::vector<std::string>(100000, ""))}, ""},
      {"100001 places",
       {project("p", "P", std::vector<std::string>(50000, ""), {}, std::vector<std::string>(50001, ""))},
       "too many declared places to check: 100001 (at most 100000 at a time)"},
      // Each row names the 249 others: 250 * 249 * (100 + 2) bytes, under 8 MiB.
      {"250 projects of one place", sharing(250, 100), ""},
      {"300 projects of one place", sharing(300, 100),
       "too many projects share declared places: the answer would name other projects in more "
       "than 8388608 bytes"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto answer = check_declarations(c.projects, kSeenApps, kSeenHosts);
    ASSERT_EQ(answer.ok(), c.error.empty()) << (answer.ok() ? "" : answer.error());
    if (!answer.ok()) {
      EXPECT_EQ(answer.error(), c.error);
    }
  }
  // Projects compared only with those that share a place still name all of them.
  auto shared = check_declarations(sharing(250, 12), {}, {});
  ASSERT_TRUE(shared) << shared.error();
  ASSERT_EQ(shared->size(), 250u);
  const DeclarationCheckRow& last = shared->back();
  EXPECT_EQ(last.status, "ambiguous");
  EXPECT_TRUE(last.detail.starts_with("Project 0..., Project 1..., ")) << last.detail;
  EXPECT_TRUE(last.detail.ends_with(", Project 248.")) << last.detail;
  EXPECT_EQ(last.detail.size(), 249u * 12 + 248 * 2);
}

}  // namespace
}  // namespace corvane
