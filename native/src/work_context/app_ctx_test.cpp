#include "work_context/app_ctx.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

using json_read::Json;

struct Case {
  const char* json;
  const char* message;  // "" when it reads
};

TEST(ReadAppCtx, Failures) {
  const Case cases[] = {
      {R"("entity")", R"(invalid type: string "entity", expected struct AppCtx)"},
      {"7", "invalid type: integer `7`, expected struct AppCtx"},
      {R"({"entity_id": "t1"})", "missing field `mode`"},
      {R"({"mode": null})", "invalid type: null, expected a string"},
      {R"({"mode": "entity", "entity_type": 3})", "invalid type: integer `3`, expected a string"},
      {R"(["entity", "task", "t1", "Fix"])", "invalid length 4, expected struct AppCtx with 5 elements"},
      {"[]", "invalid length 0, expected struct AppCtx with 5 elements"},
      {R"(["entity", "task", "t1", "Fix", "p1", null])", "invalid length 6, expected fewer elements in array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto got = read_app_ctx(Json::parse(c.json));
    ASSERT_FALSE(got.ok());
    EXPECT_EQ(got.error(), c.message);
  }
}

TEST(ReadAppCtx, Reads) {
  auto mode_only = read_app_ctx(Json::parse(R"({"mode": "neutral", "other": {"x": null}})"));
  ASSERT_TRUE(mode_only.ok()) << mode_only.error();
  EXPECT_EQ(*mode_only, (AppCtx{"neutral", std::nullopt, std::nullopt, std::nullopt, std::nullopt}));

  auto null_type = read_app_ctx(Json::parse(R"({"mode": "entity", "entity_type": null, "entity_id": "t1"})"));
  ASSERT_TRUE(null_type.ok()) << null_type.error();
  EXPECT_FALSE(null_type->entity_type);
  EXPECT_EQ(null_type->entity_id, "t1");

  auto array = read_app_ctx(Json::parse(R"(["entity", "task", "t1", "Fix login", null])"));
  ASSERT_TRUE(array.ok()) << array.error();
  EXPECT_EQ(*array, (AppCtx{"entity", "task", "t1", "Fix login", std::nullopt}));
}

TEST(ReadOptionalAppCtx, NullGivesNone) {
  auto none = read_optional_app_ctx(Json(nullptr));
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(*none);

  auto some = read_optional_app_ctx(Json::parse(R"({"mode": "none"})"));
  ASSERT_TRUE(some.ok());
  EXPECT_EQ(*some, (AppCtx{"none", std::nullopt, std::nullopt, std::nullopt, std::nullopt}));

  auto text = read_optional_app_ctx(Json("x"));
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error(), R"(invalid type: string "x", expected struct AppCtx)");
}

}  // namespace
}  // namespace corvane
