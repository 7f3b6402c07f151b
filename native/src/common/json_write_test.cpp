#include "common/json_write.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace corvane {
namespace {

TEST(F32Json, Forms) {
  struct Case {
    float value;
    const char* text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {1.0f, "1.0"},
      {0.85f, "0.85"},
      {0.1f, "0.1"},
      {0.95f, "0.95"},
      {-0.5f, "-0.5"},
      {16384.0f, "16384.0"},
      {100000.0f, "100000.0"},
      {0.00001f, "0.00001"},
      {1e-7f, "1e-07"},
      {1e20f, "1e+20"},
      {std::nanf(""), "null"},
      {inf, "null"},
      {-inf, "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(f32_json(c.value), c.text);
  }
}

TEST(F32Json, ReadsBackAsTheSameFloat) {
  const float values[] = {0.1f, 0.85f, 1.0f / 3.0f, 0.72f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, 12345678.0f};
  for (float v : values) {
    const std::string s = f32_json(v);
    SCOPED_TRACE(s);
    float back = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), back);
    ASSERT_EQ(res.ec, std::errc());
    EXPECT_EQ(back, v);
    EXPECT_TRUE(nlohmann::json::accept(s));
  }
}

TEST(JsonString, Escapes) {
  struct Case {
    std::string in;
    const char* out;
  };
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"line\nbreak\r\ttab", R"("line\nbreak\r\ttab")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"\x1f\b\f", R"("\u001f\b\f")"},
      {"caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80\""},
      {"/ and \x7f", "\"/ and \x7f\""},
      // Ill-formed UTF-8 (a lone continuation byte, a cut sequence, a
      // surrogate, an overlong form) must not make the output unreadable.
      {"a\x80z", "\"a\xEF\xBF\xBDz\""},
      {"a\xe2\x80", "\"a\xEF\xBF\xBD\""},
      {"\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xc0\xaf", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    std::string out;
    append_json_string(out, c.in);
    EXPECT_EQ(out, c.out);
    EXPECT_TRUE(nlohmann::json::accept(out));
  }
}

TEST(JsonWriter, CompactNestingAndCommas) {
  JsonWriter w;
  w.begin_object()
      .key("a").string("x")
      .key("b").optional_string(std::nullopt)
      .key("c").optional_string(std::string("y"))
      .key("d").string_array({})
      .key("e").string_array({"p", "q"})
      .key("f").begin_object().key("g").boolean(true).key("h").boolean(false).end_object()
      .key("i").i64(-3)
      .key("j").u64(18446744073709551615ull)
      .key("k").f32(0.5f)
      .key("l").raw("[1,2]")
      .key("m").null()
      .end_object();
  EXPECT_EQ(w.text(),
            R"({"a":"x","b":null,"c":"y","d":[],"e":["p","q"],"f":{"g":true,"h":false},)"
            R"("i":-3,"j":18446744073709551615,"k":0.5,"l":[1,2],"m":null})");
}

TEST(JsonWriter, ArrayOfObjects) {
  JsonWriter w;
  w.begin_array();
  w.begin_object().key("n").i64(1).end_object();
  w.begin_object().end_object();
  w.f32(std::nanf(""));
  w.end_array();
  EXPECT_EQ(w.take(), R"([{"n":1},{},null])");
}

}  // namespace
}  // namespace corvane
