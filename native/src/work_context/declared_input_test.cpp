#include "work_context/declared_input.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using json_read::Json;

TEST(ReadDeclaredInputs, Failures) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"null", "invalid type: null, expected a sequence"},
      {"{}", "invalid type: map, expected a sequence"},
      {R"([{"project_id": "p1", "project_name": "A"}, 5])", "invalid type: integer `5`, expected struct DeclaredInput"},
      {R"([null])", "invalid type: null, expected struct DeclaredInput"},
      {R"([{"project_id": "p1"}])", "missing field `project_name`"},
      {R"([{"project_name": "A"}])", "missing field `project_id`"},
      {R"([{"project_id": "p1", "project_name": "A", "domains": null}])", "invalid type: null, expected a sequence"},
      {R"([["p1"]])", "invalid length 1, expected struct DeclaredInput with 5 elements"},
      {R"([["p1", "A", [], [], [], []]])", "invalid length 6, expected fewer elements in array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto got = read_declared_inputs(Json::parse(c.json));
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error(), c.message);
  }
}

TEST(ReadDeclaredInputs, Reads) {
  auto empty = read_declared_inputs(Json::array());
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty->empty());

  auto got = read_declared_inputs(Json::parse(R"([
    {"project_id": "__wizard_draft__", "project_name": "New"},
    ["p2", "Old"],
    ["p3", "Other", ["a.com"], ["code"], ["deploy"]],
    {"keywords": ["k"], "apps": ["x", "x"], "project_name": "B", "project_id": "p4", "note": [1]}
  ])"));
  ASSERT_TRUE(got.ok()) << got.error();
  ASSERT_EQ(got->size(), 4u);
  EXPECT_EQ((*got)[0], (DeclaredInput{"__wizard_draft__", "New", {}, {}, {}}));
  EXPECT_EQ((*got)[1], (DeclaredInput{"p2", "Old", {}, {}, {}}));
  // In the array form element 3 is apps and element 4 keywords.
  EXPECT_EQ((*got)[2], (DeclaredInput{"p3", "Other", {"a.com"}, {"code"}, {"deploy"}}));
  EXPECT_EQ((*got)[3], (DeclaredInput{"p4", "B", {}, {"x", "x"}, {"k"}}));
}

}  // namespace
}  // namespace corvane
