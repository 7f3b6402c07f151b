#include "common/json_read.h"

#include <gtest/gtest.h>

namespace corvane::json_read {
namespace {

// Each case: a JSON text read by one scalar reader, and the message it must
// fail with, or "" when it reads.
struct ScalarCase {
  const char* json;
  const char* message;
};

template <auto Reader>
void check_cases(std::initializer_list<ScalarCase> cases) {
  for (const ScalarCase& c : cases) {
    SCOPED_TRACE(c.json);
    auto got = Reader(Json::parse(c.json));
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(got.ok()) << got.error();
    } else {
      ASSERT_FALSE(got.ok());
      EXPECT_EQ(got.error(), c.message);
    }
  }
}

TEST(JsonRead, Text) {
  check_cases<&text>({
      {R"("")", ""},
      {R"("  x  ")", ""},
      {"null", "invalid type: null, expected a string"},
      {"12", "invalid type: integer `12`, expected a string"},
      {"true", "invalid type: boolean `true`, expected a string"},
      {"[]", "invalid type: sequence, expected a string"},
      {"{}", "invalid type: map, expected a string"},
  });
  EXPECT_EQ(*text(Json::parse(R"("  caf\u00e9 ")")), "  caf\xc3\xa9 ");
}

TEST(JsonRead, Boolean) {
  check_cases<&boolean>({
      {"true", ""},
      {"false", ""},
      {"0", "invalid type: integer `0`, expected a boolean"},
      {"1", "invalid type: integer `1`, expected a boolean"},
      {R"("true")", R"(invalid type: string "true", expected a boolean)"},
      {"null", "invalid type: null, expected a boolean"},
  });
}

TEST(JsonRead, U64) {
  check_cases<&u64>({
      {"0", ""},
      {"18446744073709551615", ""},
      {"-1", "invalid value: integer `-1`, expected u64"},
      {"120.0", "invalid type: floating point `120.0`, expected u64"},
      {"1e2", "invalid type: floating point `100.0`, expected u64"},
      {"0.5", "invalid type: floating point `0.5`, expected u64"},
      {R"("120")", R"(invalid type: string "120", expected u64)"},
      {"null", "invalid type: null, expected u64"},
  });
  EXPECT_EQ(*u64(Json::parse("18446744073709551615")), UINT64_MAX);
}

TEST(JsonRead, U32) {
  check_cases<&u32>({
      {"4294967295", ""},
      {"4294967296", "invalid value: integer `4294967296`, expected u32"},
      {"-5", "invalid value: integer `-5`, expected u32"},
  });
}

TEST(JsonRead, I32) {
  check_cases<&i32>({
      {"-720", ""},
      {"-2147483648", ""},
      {"2147483647", ""},
      {"2147483648", "invalid value: integer `2147483648`, expected i32"},
      {"-2147483649", "invalid value: integer `-2147483649`, expected i32"},
      {"-1.5", "invalid type: floating point `-1.5`, expected i32"},
  });
  EXPECT_EQ(*i32(Json::parse("-720")), -720);
  // Values built in code rather than parsed may hold a positive signed integer.
  EXPECT_EQ(*u64(Json(int64_t{7})), 7u);
}

TEST(JsonRead, StringInMessageIsEscaped) {
  auto got = u64(Json("a\"b\nc"));
  ASSERT_FALSE(got.ok());
  EXPECT_EQ(got.error(), R"(invalid type: string "a\"b\nc", expected u64)");
}

TEST(JsonRead, MissingField) { EXPECT_EQ(missing_field("seq"), "missing field `seq`"); }

}  // namespace
}  // namespace corvane::json_read
