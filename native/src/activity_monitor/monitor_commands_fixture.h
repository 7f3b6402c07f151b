// Test support for the monitor commands' tests: the monitor fixture with a
// few steps that put the state where a command is to find it.
#pragma once

#include <utility>

#include "activity_monitor/monitor_test_support.h"
#include "classifier/cached_classifier.h"

namespace corvane {

class MonitorCommands : public MonitorTest {
 protected:
  void remember_window() {
    with_state([](MonitorState& s) { s.last_window = ForegroundWindow{"main.cpp", "code"}; });
  }
  bool has_last_window() {
    return state->read([](const MonitorState& s) { return s.last_window.has_value(); });
  }
  void fill_caches() {
    ClassificationInput input;
    input.app = "code";
    with_state([&](MonitorState& s) {
      classify_cached(*s.classifier_ml, input);
      classify_cached(*s.classifier_rules, input);
    });
  }
  std::pair<size_t, size_t> cached_entries() {
    return state->read([](const MonitorState& s) {
      return std::pair{s.classifier_ml->cached_entries(), s.classifier_rules->cached_entries()};
    });
  }
  void note_pending_signal() {
    with_state([](MonitorState& s) {
      s.engine.pending_signals.push_back({"domain", "docs.example.com", 10});
      s.engine.pending_signals.push_back({"app", "code", 15});
    });
  }
};

}  // namespace corvane
