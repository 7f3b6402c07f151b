#include "session_log/session_record_read.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "session_log/session_record_json.h"

namespace corvane {
namespace {

Record booked_record() {
  Record r;
  r.t = "2026-01-09 14:03:07.123";
  r.ms = 1767967387123;
  r.node_key = "web:example.com/projects";
  r.raw_title = "Projects | Example";
  r.host = "example.com";
  r.section = "projects";
  r.exe = "chrome";
  r.decision = DecisionMode::book;
  r.target_id = "task-1";
  r.evidence.score = 0.75f;
  r.evidence.explained_w = 0.5f;
  r.evidence.explained_t = 0.25f;
  r.evidence.matched_token_count = 3;
  r.evidence.channels = "title";
  r.evidence.margin = 0.125f;
  r.evidence.anchor_site = "host";
  r.evidence.anchor_place_kind = "domain";
  r.evidence.reason = "booked";
  r.user_action = UserAction::none;
  r.input_idle_ms = 4000;
  r.focus_transition = true;
  return r;
}

const std::string kBaseLine = session_record_json(booked_record());

// The base line with one piece of it replaced.
std::string with(std::string_view from, std::string_view to) {
  std::string line = kBaseLine;
  const size_t at = line.find(from);
  EXPECT_NE(at, std::string::npos) << "not in the base line: " << from;
  if (at != std::string::npos) line.replace(at, from.size(), to);
  return line;
}

std::string nested_arrays(int depth) {
  return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

constexpr std::string_view kEvidenceJson =
    R"({"score":0.75,"explained_w":0.5,"explained_t":0.25,"matched_token_count":3,)"
    R"("channels":"title","margin":0.125,"anchor_site":"host","anchor_decline":null,)"
    R"("anchor_place_kind":"domain","reason":"booked"})";

constexpr std::string_view kArrayForm =
    R"(["2026-01-09 14:03:07.123",1767967387123,"web:example.com/projects","Projects | Example",)"
    R"("example.com","projects","chrome","book","task-1",)"
    R"([0.75,0.5,0.25,3,"title",0.125,"host",null,"domain","booked"],"none",null,4000,true])";

TEST(SessionRecordRead, WriterOutputReadsBackEqual) {
  EXPECT_EQ(kBaseLine,
            std::string(R"({"t":"2026-01-09 14:03:07.123","ms":1767967387123,)"
                        R"("node_key":"web:example.com/projects","raw_title":"Projects | Example",)"
                        R"("host":"example.com","section":"projects","exe":"chrome","decision":"book",)"
                        R"("target_id":"task-1","evidence":)") +
                std::string(kEvidenceJson) +
                R"(,"user_action":"none","user_action_target":null,"input_idle_ms":4000,)"
                R"("focus_transition":true})");

  Record note;
  note.t = "2026-01-09 00:00:00.000";
  note.ms = -1;
  note.node_key = "session";
  note.raw_title = "quote \" back \\ tab \t line \n ctrl \x01 \u00e9\u4e2d\U0001F600";
  note.evidence.reason = "semantic artifact loaded = false   (if false, the veto never runs)";
  note.evidence.score = 1e-7f;
  note.evidence.margin = 123456.78f;
  note.evidence.explained_w = 3.0e20f;
  note.user_action = UserAction::reattribute;
  note.user_action_target = "proj-2";
  note.input_idle_ms = std::numeric_limits<uint64_t>::max();

  for (const Record& r : {booked_record(), note, Record{}}) {
    const std::string line = session_record_json(r);
    SCOPED_TRACE(line);
    Result<Record> back = read_session_record(line);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, r);
  }
}

TEST(SessionRecordRead, EveryEnumerationValueRoundTrips) {
  for (DecisionMode d : {DecisionMode::silent, DecisionMode::suggest, DecisionMode::book}) {
    for (UserAction a : {UserAction::none, UserAction::confirm, UserAction::dismiss,
                         UserAction::reattribute}) {
      Record r = booked_record();
      r.decision = d;
      r.user_action = a;
      Result<Record> back = read_session_record(session_record_json(r));
      ASSERT_TRUE(back.ok()) << back.error();
      EXPECT_EQ(back->decision, d);
      EXPECT_EQ(back->user_action, a);
    }
  }
}

TEST(SessionRecordRead, AcceptedForms) {
  struct Case {
    const char* what;
    std::string line;
  };
  const Case cases[] = {
      {"keys in another order, unknown keys of any shape skipped, even repeated",
       R"({"focus_transition":true,"extra":[1,{"a":[null,"x"]}],"input_idle_ms":4000,)"
       R"("user_action_target":null,"user_action":"none","evidence":)" +
           std::string(kEvidenceJson) +
           R"(,"target_id":"task-1","decision":"book","exe":"chrome","section":"projects",)"
           R"("extra":-0.5e-3,"host":"example.com","raw_title":"Projects | Example",)"
           R"("node_key":"web:example.com/projects","ms":1767967387123,"t":"2026-01-09 14:03:07.123"})"},
      {"the array form", std::string(kArrayForm)},
      {"evidence in array form inside the object form",
       with(kEvidenceJson, R"([0.75,0.5,0.25,3,"title",0.125,"host",null,"domain","booked"])")},
      {"an enumeration in object form",
       with(R"("decision":"book")", R"("decision": { "book" : null })")},
      {"a key written with escapes", with(R"({"t":)", R"({"\u0074":)")},
      {"white space around the value, a final carriage return", " \t" + kBaseLine + "  \r"},
      {"126 nested arrays under an unknown key (127 levels in all)",
       with(R"({"t":)", R"({"deep":)" + nested_arrays(126) + R"(,"t":)")},
  };
  const Record expected = booked_record();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result<Record> got = read_session_record(c.line);
    ASSERT_TRUE(got.ok()) << got.error();
    EXPECT_EQ(*got, expected);
  }
}

TEST(SessionRecordRead, ValuesReadByTheirRules) {
  Result<Record> r = read_session_record(with(R"(,"target_id":"task-1")", ""));
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r->target_id, std::nullopt);

  r = read_session_record(with(R"("ms":1767967387123)", R"("ms":-1)"));
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r->ms, -1);

  r = read_session_record(with(R"("input_idle_ms":4000)", R"("input_idle_ms":18446744073709551615)"));
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r->input_idle_ms, std::numeric_limits<uint64_t>::max());

  struct FloatCase {
    const char* text;
    float expected;
  };
  const FloatCase floats[] = {
      {"1", 1.0f},
      {"-2", -2.0f},
      {"0.1", 0.1f},
      {"1e39", std::numeric_limits<float>::infinity()},
      {"-1e39", -std::numeric_limits<float>::infinity()},
      {"1e-60", 0.0f},
      {"3.4028235e38", std::numeric_limits<float>::max()},
  };
  for (const FloatCase& c : floats) {
    SCOPED_TRACE(c.text);
    r = read_session_record(with(R"("score":0.75)", std::string(R"("score":)") + c.text));
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->evidence.score, c.expected);
  }
}

TEST(SessionRecordRead, RefusedLines) {
  struct Case {
    const char* what;
    std::string line;
    const char* error;  // a part of the error text
  };
  const std::string array_13 = std::string(kArrayForm).replace(kArrayForm.size() - 6, 5, "");
  const Case cases[] = {
      {"no evidence", with(std::string(R"("evidence":)") + std::string(kEvidenceJson) + ",", ""),
       "missing field `evidence`"},
      {"null evidence", with(kEvidenceJson, "null"),
       "invalid type: null, expected struct DecisionEvidence"},
      {"evidence without its reason", with(R"(,"reason":"booked")", ""), "missing field `reason`"},
      {"evidence with a duplicate key", with(R"("score":0.75)", R"("score":0.75,"score":0.75)"),
       "duplicate field `score`"},
      {"evidence score as a string", with(R"("score":0.75)", R"("score":"0.75")"),
       "expected f32"},
      {"evidence array of 9", with(kEvidenceJson, R"([0.75,0.5,0.25,3,"title",0.125,"host",null,"domain"])"),
       "invalid length 9, expected struct DecisionEvidence with 10 elements"},
      {"decision with a capital", with(R"("decision":"book")", R"("decision":"Book")"),
       "unknown variant `Book`, expected one of `silent`, `suggest`, `book`"},
      {"decision as a number", with(R"("decision":"book")", R"("decision":2)"), "expected value"},
      {"decision null", with(R"("decision":"book")", R"("decision":null)"), "expected value"},
      {"decision object with a value", with(R"("decision":"book")", R"("decision":{"book":1})"),
       "expected unit variant"},
      {"decision object with two keys",
       with(R"("decision":"book")", R"("decision":{"book":null,"silent":null})"), "expected `}`"},
      {"user action misspelt", with(R"("user_action":"none")", R"("user_action":"reattributed")"),
       "expected one of `none`, `confirm`, `dismiss`, `reattribute`"},
      {"ms with a fraction", with(R"("ms":1767967387123)", R"("ms":1.5)"),
       "invalid type: floating point `1.5`, expected i64"},
      {"ms whole but with a fraction", with(R"("ms":1767967387123)", R"("ms":12.0)"),
       "floating point `12.0`"},
      {"ms in a string", with(R"("ms":1767967387123)", R"("ms":"12")"),
       "invalid type: string \"12\", expected i64"},
      {"ms above the signed range", with(R"("ms":1767967387123)", R"("ms":9223372036854775808)"),
       "invalid value"},
      {"idle time negative", with(R"("input_idle_ms":4000)", R"("input_idle_ms":-1)"),
       "invalid value: integer `-1`, expected u64"},
      {"idle time with an exponent", with(R"("input_idle_ms":4000)", R"("input_idle_ms":4e3)"),
       "invalid type"},
      {"focus flag as 1", with(R"("focus_transition":true)", R"("focus_transition":1)"),
       "invalid type: integer `1`, expected a boolean"},
      {"focus flag as a string", with(R"("focus_transition":true)", R"("focus_transition":"true")"),
       "expected a boolean"},
      {"focus flag null", with(R"("focus_transition":true)", R"("focus_transition":null)"),
       "expected a boolean"},
      {"title as a number", with(R"("raw_title":"Projects | Example")", R"("raw_title":5)"),
       "expected a string"},
      {"title null", with(R"("raw_title":"Projects | Example")", R"("raw_title":null)"),
       "invalid type: null, expected a string"},
      {"target as a number", with(R"("target_id":"task-1")", R"("target_id":7)"), "expected a string"},
      {"t twice with the same text", with(R"({"t":"2026-01-09 14:03:07.123",)",
                                          R"({"t":"2026-01-09 14:03:07.123","t":"2026-01-09 14:03:07.123",)"),
       "duplicate field `t`"},
      {"a second value after the record", kBaseLine + " {}", "trailing characters"},
      {"a trailing comma", with(R"(true})", R"(true,})"), "trailing comma"},
      {"a key that is not a string", with(R"({"t":)", R"({t:)"), "key must be a string"},
      {"a key without its colon", with(R"({"t":)", R"({"t" )"), "expected `:`"},
      {"members without a comma", with(R"(,"ms")", R"( "ms")"), "expected `,` or `}`"},
      {"a line cut short", kBaseLine.substr(0, kBaseLine.size() / 2), "EOF while parsing"},
      {"an empty line", "", "EOF while parsing a value"},
      {"spaces only", "   ", "EOF while parsing a value"},
      {"a string instead of a record", R"("record")",
       "invalid type: string \"record\", expected struct Record"},
      {"a raw control character in a text", with("Projects | Example", "Projects\x01"),
       "control character"},
      {"a lone surrogate escape", with("Projects | Example", "\\ud800x"), "surrogate"},
      {"127 nested arrays under an unknown key", with(R"({"t":)", R"({"deep":)" + nested_arrays(127) + R"(,"t":)"),
       "recursion limit exceeded"},
      {"array form of 13", array_13, "invalid length 13, expected struct Record with 14 elements"},
      {"array form of 15", std::string(kArrayForm).insert(kArrayForm.size() - 1, ",1"),
       "trailing characters"},
      {"array form with a trailing comma", std::string(kArrayForm).insert(kArrayForm.size() - 1, ","),
       "trailing comma"},
      {"array form without an optional text",
       std::string(kArrayForm).replace(kArrayForm.find(R"("task-1",)"), 9, ""), "invalid type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SCOPED_TRACE(c.line);
    Result<Record> got = read_session_record(c.line);
    ASSERT_FALSE(got.ok());
    EXPECT_NE(got.error().find(c.error), std::string::npos) << got.error();
  }
}

TEST(SessionRecordRead, FieldIdsAndNames) {
  EXPECT_EQ(record_field_id("t"), 0u);
  EXPECT_EQ(record_field_id("evidence"), 9u);
  EXPECT_EQ(record_field_id("focus_transition"), 13u);
  EXPECT_EQ(record_field_id("T"), std::nullopt);
  EXPECT_EQ(decision_evidence_field_id("reason"), 9u);
  EXPECT_EQ(decision_evidence_field_id("t"), std::nullopt);
  EXPECT_EQ(*decision_mode_from_name("suggest"), DecisionMode::suggest);
  EXPECT_EQ(*user_action_from_name("dismiss"), UserAction::dismiss);
  EXPECT_EQ(user_action_from_name("None").error(),
            "unknown variant `None`, expected one of `none`, `confirm`, `dismiss`, `reattribute`");
}

}  // namespace
}  // namespace corvane
