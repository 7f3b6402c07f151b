#include "session_log/session_record_json.h"

namespace corvane {

void write_decision_evidence(JsonWriter& out, const DecisionEvidence& evidence) {
  out.begin_object();
  out.key("score").f32(evidence.score);
  out.key("explained_w").f32(evidence.explained_w);
  out.key("explained_t").f32(evidence.explained_t);
  out.key("matched_token_count").u64(evidence.matched_token_count);
  out.key("channels").string(evidence.channels);
  out.key("margin").f32(evidence.margin);
  out.key("anchor_site").optional_string(evidence.anchor_site);
  out.key("anchor_decline").optional_string(evidence.anchor_decline);
  out.key("anchor_place_kind").optional_string(evidence.anchor_place_kind);
  out.key("reason").string(evidence.reason);
  out.end_object();
}

std::string session_record_json(const Record& record) {
  JsonWriter out;
  out.begin_object();
  out.key("t").string(record.t);
  out.key("ms").i64(record.ms);
  out.key("node_key").string(record.node_key);
  out.key("raw_title").string(record.raw_title);
  out.key("host").string(record.host);
  out.key("section").string(record.section);
  out.key("exe").string(record.exe);
  out.key("decision").string(decision_mode_code(record.decision));
  out.key("target_id").optional_string(record.target_id);
  out.key("evidence");
  write_decision_evidence(out, record.evidence);
  out.key("user_action").string(user_action_code(record.user_action));
  out.key("user_action_target").optional_string(record.user_action_target);
  out.key("input_idle_ms").u64(record.input_idle_ms);
  out.key("focus_transition").boolean(record.focus_transition);
  out.end_object();
  return out.take();
}

}  // namespace corvane
