#include "activity_monitor/activity_record.h"

#include "common/json_write.h"

namespace corvane {

std::string write_activity_record(const ActivityRecord& r) {
  const AttributionOutcome& a = r.attribution;
  JsonWriter w;
  w.begin_object()
      .key("category").string(r.category)
      .key("timer_state").string(r.timer_state)
      .key("confidence").f32(r.confidence)
      .key("source").string(r.source)
      .key("reason").string(r.reason)
      .key("window_title").string(r.window_title)
      .key("app_name").string(r.app_name)
      .key("matched_entity_id").optional_string(a.matched_entity_id)
      .key("matched_entity_label").optional_string(a.matched_entity_label)
      .key("matched_project_id").optional_string(a.matched_project_id)
      .key("match_level").string(a.match_level)
      .key("match_source").string(a.match_source)
      .key("match_confidence").f32(a.match_confidence)
      .key("match_reason").string(a.match_reason)
      .key("suggested_project_id").optional_string(a.suggested_project_id)
      .key("suggested_project_label").optional_string(a.suggested_project_label)
      .key("suggest_candidate_ids").string_array(a.suggest_candidate_ids)
      .key("suggested_alt_project_id").optional_string(a.suggested_alt_project_id)
      .key("suggested_alt_project_label").optional_string(a.suggested_alt_project_label)
      .key("pin_challenge_id").optional_string(a.pin_challenge_id)
      .key("pin_challenge_label").optional_string(a.pin_challenge_label)
      .key("attribution_deliberating").boolean(a.attribution_deliberating)
      .end_object();
  return w.take();
}

std::string write_attribution_signal_reply(const PendingSignal& s) {
  JsonWriter w;
  w.begin_object()
      .key("signal_type").string(s.signal_type)
      .key("signal_value").string(s.signal_value)
      .end_object();
  return w.take();
}

}  // namespace corvane
