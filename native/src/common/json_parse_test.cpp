#include "common/json_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/json_nesting_test_support.h"

namespace corvane {
namespace {

using testing_support::nested_arrays;
using testing_support::nested_objects;

std::string mixed(std::size_t depth) {
  std::string open, close;
  for (std::size_t i = 0; i < depth; ++i) {
    open += i % 2 ? "{\"k\":" : "[";
    close.insert(0, i % 2 ? "}" : "]");
  }
  return open + "null" + close;
}

TEST(ParseJson, RefusesNestingPastTheBound) {
  struct Case {
    std::string name;
    std::string text;
    bool parses;
  };
  const std::vector<Case> cases = {
      {"arrays at the bound", nested_arrays(kMaxJsonDepth), true},
      {"arrays past it", nested_arrays(kMaxJsonDepth + 1), false},
      {"objects at the bound", nested_objects(kMaxJsonDepth), true},
      {"objects past it", nested_objects(kMaxJsonDepth + 1), false},
      {"mixed at the bound", mixed(kMaxJsonDepth), true},
      {"mixed past it", mixed(kMaxJsonDepth + 1), false},
      {"deep inside a wide document",
       "[1, {\"a\": [], \"b\": " + nested_arrays(kMaxJsonDepth) + "}]", false},
      {"siblings each at the bound", "[" + nested_arrays(kMaxJsonDepth - 1) + "," +
                                         nested_arrays(kMaxJsonDepth - 1) + "]",
       true},
      {"200000 arrays", nested_arrays(200000), false},
      {"200000 unclosed arrays", std::string(200000, '['), false},
      {"brackets inside a string", "\"" + std::string(1000, '[') + "\"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = parse_json(c.text);
    if (c.parses) {
      ASSERT_TRUE(got) << got.error();
      EXPECT_EQ(*got, nlohmann::json::parse(c.text));
      continue;
    }
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error(), "nested deeper than 128 levels");
    EXPECT_TRUE(is_json_too_deep(got.error()));
  }
}

TEST(ParseJson, RefusesWhatIsNotOneDocument) {
  for (const char* text : {"", "  ", "[1,", "{\"a\"}", "1 2", "[] x", "nul", "\"\\x\""}) {
    SCOPED_TRACE(text);
    auto got = parse_json(text);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error(), kJsonNotValid);
    EXPECT_FALSE(is_json_too_deep(got.error()));
  }
  EXPECT_EQ(*parse_json(" {\"a\": [1, 2.5, \"x\", null, true]}\n"),
            nlohmann::json::parse(R"({"a": [1, 2.5, "x", null, true]})"));
}

TEST(ParseJson, CallbackSeesTheParseWithinTheBound) {
  int keys = 0;
  const nlohmann::json::parser_callback_t count_keys = [&keys](int, nlohmann::json::parse_event_t event,
                                                              nlohmann::json&) {
    if (event == nlohmann::json::parse_event_t::key) ++keys;
    return true;
  };
  auto got = parse_json(nested_objects(kMaxJsonDepth), count_keys);
  ASSERT_TRUE(got) << got.error();
  EXPECT_EQ(keys, static_cast<int>(kMaxJsonDepth));

  auto deep = parse_json(nested_objects(kMaxJsonDepth + 1), count_keys);
  ASSERT_FALSE(deep);
  EXPECT_TRUE(is_json_too_deep(deep.error()));

  // A callback that drops the whole document leaves null, as json::parse does.
  const nlohmann::json::parser_callback_t drop_all = [](int depth, nlohmann::json::parse_event_t event,
                                                       nlohmann::json&) {
    return !(depth == 0 && event == nlohmann::json::parse_event_t::value);
  };
  auto dropped = parse_json("5", drop_all);
  ASSERT_TRUE(dropped) << dropped.error();
  EXPECT_TRUE(dropped->is_null());
  auto invalid = parse_json("[1,", drop_all);
  ASSERT_FALSE(invalid);
  EXPECT_EQ(invalid.error(), kJsonNotValid);
}

// `v` without the placeholders nlohmann::json::parse leaves in an object for
// a container dropped at its start.
nlohmann::json without_discarded(const nlohmann::json& v) {
  if (!v.is_structured()) return v;
  nlohmann::json out = v.is_object() ? nlohmann::json::object() : nlohmann::json::array();
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (it->is_discarded()) continue;
    if (v.is_object()) {
      out[it.key()] = without_discarded(*it);
    } else {
      out.push_back(without_discarded(*it));
    }
  }
  return out;
}

// What a callback keeps and drops comes out as nlohmann::json::parse makes it,
// for the kinds of callback the readers use: watching only, dropping keys
// with their values, dropping containers at their start or at their end.
TEST(ParseJson, CallbackKeepsAndDropsAsJsonParseDoes) {
  using Json = nlohmann::json;
  using Event = Json::parse_event_t;
  const std::vector<std::string> documents = {
      R"({"a": 1, "x": {"y": [1, {"x": 2}]}, "list": [{}, {"x": [3]}, [4, {"b": 5}], 6]})",
      R"([{"x": 1}, {"k": {}}, [[{"x": {}}]], {"z": [], "x": []}])",
      R"({"vocab": {"a": 0, "b": {"c": 1}, "d": [2]}, "x": null})",
      R"(7)",
      R"([])",
  };
  struct Callback {
    const char* name;
    Json::parser_callback_t fn;
  };
  const std::vector<Callback> callbacks = {
      {"watch", [](int, Event, Json&) { return true; }},
      {"drop key x",
       [](int, Event e, Json& v) { return !(e == Event::key && v == "x"); }},
      {"drop containers starting at depth 2",
       [](int depth, Event e, Json&) {
         return !(depth == 2 && (e == Event::object_start || e == Event::array_start));
       }},
      {"drop empty objects at their end",
       [](int, Event e, Json& v) { return !(e == Event::object_end && v.empty()); }},
  };
  for (const std::string& text : documents) {
    for (const Callback& cb : callbacks) {
      SCOPED_TRACE(text + " / " + cb.name);
      auto got = parse_json(text, cb.fn);
      ASSERT_TRUE(got) << got.error();
      Json want = Json::parse(text, cb.fn);
      want = want.is_discarded() ? Json(nullptr) : without_discarded(want);
      EXPECT_EQ(got->dump(), want.dump());
    }
  }
}

// Where nlohmann::json::parse would leave a discarded value in an object,
// the key goes with its value.
TEST(ParseJson, ARefusedValueLeavesOutItsKey) {
  using Json = nlohmann::json;
  using Event = Json::parse_event_t;
  auto values = parse_json(R"({"a": 1, "b": 50, "c": [50, 2]})", [](int, Event e, Json& v) {
    return !(e == Event::value && v == 50);
  });
  ASSERT_TRUE(values) << values.error();
  EXPECT_EQ(values->dump(), R"({"a":1,"c":[2]})");
  auto arrays = parse_json(R"({"a": [1], "b": {"c": [2]}, "d": [[3], 4]})", [](int depth, Event e, Json&) {
    return !(depth == 2 && e == Event::array_end);
  });
  ASSERT_TRUE(arrays) << arrays.error();
  EXPECT_EQ(arrays->dump(), R"({"a":[1],"b":{},"d":[4]})");
}

}  // namespace
}  // namespace corvane
