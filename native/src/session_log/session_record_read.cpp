#include "session_log/session_record_read.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "session_log/session_record_parser.h"
#include "session_log/session_record_values.h"

namespace corvane {
namespace {

using record_read::enum_from_name;
using record_read::invalid_type;
using record_read::Parser;
using record_read::read_bool;
using record_read::read_enum;
using record_read::read_f32;
using record_read::read_i64;
using record_read::read_optional_text;
using record_read::read_text;
using record_read::read_u64;

constexpr std::array<std::string_view, 3> kDecisionNames = {"silent", "suggest", "book"};
constexpr std::array<std::string_view, 4> kUserActionNames = {"none", "confirm", "dismiss",
                                                              "reattribute"};

// ---- Struct tables ---------------------------------------------------------

template <typename R>
struct FieldSpec {
  std::string_view key;
  bool optional;  // an absent key reads as none
  Status (*read)(Parser& p, R& into);
};

template <typename R>
struct StructSpec {
  std::string_view description;        // "struct Record"
  std::string_view array_description;  // "struct Record with 14 elements"
  std::span<const FieldSpec<R>> fields;
};

template <typename R>
std::optional<size_t> field_id(std::span<const FieldSpec<R>> fields, std::string_view key) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].key == key) return i;
  }
  return std::nullopt;
}

template <typename R>
Status read_struct(Parser& p, const StructSpec<R>& spec, R& out);

Status read_evidence_field(Parser& p, Record& r);

#define TEXT_FIELD(R, member) [](Parser& p, R& r) { return read_text(p, r.member); }
#define OPT_TEXT_FIELD(R, member) [](Parser& p, R& r) { return read_optional_text(p, r.member); }
#define F32_FIELD(R, member) [](Parser& p, R& r) { return read_f32(p, r.member); }

constexpr FieldSpec<DecisionEvidence> kEvidenceFields[] = {
    {"score", false, F32_FIELD(DecisionEvidence, score)},
    {"explained_w", false, F32_FIELD(DecisionEvidence, explained_w)},
    {"explained_t", false, F32_FIELD(DecisionEvidence, explained_t)},
    {"matched_token_count", false,
     [](Parser& p, DecisionEvidence& e) { return read_u64(p, e.matched_token_count); }},
    {"channels", false, TEXT_FIELD(DecisionEvidence, channels)},
    {"margin", false, F32_FIELD(DecisionEvidence, margin)},
    {"anchor_site", true, OPT_TEXT_FIELD(DecisionEvidence, anchor_site)},
    {"anchor_decline", true, OPT_TEXT_FIELD(DecisionEvidence, anchor_decline)},
    {"anchor_place_kind", true, OPT_TEXT_FIELD(DecisionEvidence, anchor_place_kind)},
    {"reason", false, TEXT_FIELD(DecisionEvidence, reason)},
};

constexpr FieldSpec<Record> kRecordFields[] = {
    {"t", false, TEXT_FIELD(Record, t)},
    {"ms", false, [](Parser& p, Record& r) { return read_i64(p, r.ms); }},
    {"node_key", false, TEXT_FIELD(Record, node_key)},
    {"raw_title", false, TEXT_FIELD(Record, raw_title)},
    {"host", false, TEXT_FIELD(Record, host)},
    {"section", false, TEXT_FIELD(Record, section)},
    {"exe", false, TEXT_FIELD(Record, exe)},
    {"decision", false, [](Parser& p, Record& r) { return read_enum(p, r.decision, kDecisionNames); }},
    {"target_id", true, OPT_TEXT_FIELD(Record, target_id)},
    {"evidence", false, &read_evidence_field},
    {"user_action", false,
     [](Parser& p, Record& r) { return read_enum(p, r.user_action, kUserActionNames); }},
    {"user_action_target", true, OPT_TEXT_FIELD(Record, user_action_target)},
    {"input_idle_ms", false, [](Parser& p, Record& r) { return read_u64(p, r.input_idle_ms); }},
    {"focus_transition", false, [](Parser& p, Record& r) { return read_bool(p, r.focus_transition); }},
};

#undef TEXT_FIELD
#undef OPT_TEXT_FIELD
#undef F32_FIELD

constexpr StructSpec<DecisionEvidence> kEvidenceSpec{
    "struct DecisionEvidence", "struct DecisionEvidence with 10 elements", kEvidenceFields};
constexpr StructSpec<Record> kRecordSpec{"struct Record", "struct Record with 14 elements",
                                         kRecordFields};

Status read_evidence_field(Parser& p, Record& r) { return read_struct(p, kEvidenceSpec, r.evidence); }

template <typename R>
Status read_object(Parser& p, const StructSpec<R>& spec, R& out) {
  const auto fields = spec.fields;
  uint32_t seen = 0;
  if (Status st = p.enter(); !st) return st;
  std::string scratch;
  p.skip_ws();
  bool closed = false;
  if (p.peek() == '}') {
    p.leave();
    closed = true;
  }
  while (!closed) {
    p.skip_ws();
    if (p.at_end()) return p.fail("EOF while parsing an object");
    if (p.peek() != '"') return p.fail("key must be a string");
    auto key = p.string(scratch);
    if (!key) return std::move(key).take_error();
    const std::optional<size_t> id = field_id(fields, *key);
    if (id && (seen & (1u << *id)) != 0) {
      return p.fail("duplicate field `" + std::string(fields[*id].key) + "`");
    }
    p.skip_ws();
    if (p.at_end()) return p.fail("EOF while parsing an object");
    if (p.peek() != ':') return p.fail("expected `:`");
    p.step();
    if (id) {
      if (Status st = fields[*id].read(p, out); !st) return st;
      seen |= 1u << *id;
    } else {
      if (Status st = p.skip_value(); !st) return st;
    }
    p.skip_ws();
    if (p.peek() == '}') {
      p.leave();
      break;
    }
    if (p.at_end()) return p.fail("EOF while parsing an object");
    if (p.peek() != ',') return p.fail("expected `,` or `}`");
    p.step();
    p.skip_ws();
    if (p.peek() == '}') return p.fail("trailing comma");
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if ((seen & (1u << i)) != 0 || fields[i].optional) continue;
    return p.fail("missing field `" + std::string(fields[i].key) + "`");
  }
  return {};
}

template <typename R>
Status read_array(Parser& p, const StructSpec<R>& spec, R& out) {
  const auto fields = spec.fields;
  if (Status st = p.enter(); !st) return st;
  for (size_t i = 0; i < fields.size(); ++i) {
    p.skip_ws();
    if (p.peek() == ']') {
      return p.fail("invalid length " + std::to_string(i) + ", expected " +
                    std::string(spec.array_description));
    }
    if (i > 0) {
      if (p.at_end()) return p.fail("EOF while parsing a list");
      if (p.peek() != ',') return p.fail("expected `,` or `]`");
      p.step();
      p.skip_ws();
      if (p.peek() == ']') return p.fail("trailing comma");
    }
    if (Status st = fields[i].read(p, out); !st) return st;
  }
  p.skip_ws();
  if (p.peek() == ']') {
    p.leave();
    return {};
  }
  if (p.at_end()) return p.fail("EOF while parsing a list");
  if (p.peek() != ',') return p.fail("expected `,` or `]`");
  p.step();
  p.skip_ws();
  if (p.peek() == ']') return p.fail("trailing comma");
  return p.fail("trailing characters");
}

template <typename R>
Status read_struct(Parser& p, const StructSpec<R>& spec, R& out) {
  if (Status st = p.value_start(); !st) return st;
  if (p.peek() == '{') return read_object(p, spec, out);
  if (p.peek() == '[') return read_array(p, spec, out);
  return invalid_type(p, spec.description);
}

}  // namespace

Status read_session_record_into(std::string_view line, Record& out) {
  Parser p(line);
  if (Status st = read_struct(p, kRecordSpec, out); !st) return st;
  p.skip_ws();
  if (!p.at_end()) return p.fail("trailing characters");
  return {};
}

Result<Record> read_session_record(std::string_view line) {
  Record record;
  if (Status st = read_session_record_into(line, record); !st) return std::move(st).take_error();
  return record;
}

std::optional<size_t> record_field_id(std::string_view key) {
  return field_id<Record>(kRecordFields, key);
}

std::optional<size_t> decision_evidence_field_id(std::string_view key) {
  return field_id<DecisionEvidence>(kEvidenceFields, key);
}

Result<DecisionMode> decision_mode_from_name(std::string_view name) {
  return enum_from_name<DecisionMode>(name, kDecisionNames);
}

Result<UserAction> user_action_from_name(std::string_view name) {
  return enum_from_name<UserAction>(name, kUserActionNames);
}

}  // namespace corvane
