#include "session_log/sizing_report.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace corvane {
namespace {

constexpr uint64_t kIdleGapMs = 240'000;      // a return from 4 minutes away
constexpr __int128 kNearIdleMs = 300'000;     // booked within 5 minutes of it

// The date part of `t`: its first ten bytes, or the whole text when it is
// shorter or the cut would fall inside a character.
std::string_view day_of(std::string_view t) {
  if (t.size() < 10) return t;
  if (t.size() > 10 && (static_cast<unsigned char>(t[10]) & 0xC0) == 0x80) return t;
  return t.substr(0, 10);
}

// "{:.0}": no decimals, ties to even as the C library rounds them.
std::string whole(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

}  // namespace

std::string sizing_report(std::span<const Record> records, uint64_t seconds_per_record) {
  if (records.empty()) return std::string(kNoRecordsReport);

  std::unordered_set<std::string_view> days;
  std::unordered_map<std::string_view, bool> touched;  // node key -> the user acted on it
  for (const Record& r : records) {
    days.insert(day_of(r.t));
    bool& node = touched[r.node_key];
    if (r.user_action != UserAction::none) node = true;
  }

  uint64_t booked = 0, exposed = 0, near_idle = 0, switches = 0;
  std::optional<int64_t> idle_mark;
  for (const Record& r : records) {
    if (r.input_idle_ms >= kIdleGapMs) idle_mark = r.ms;
    if (r.focus_transition) ++switches;
    if (r.decision != DecisionMode::book) continue;
    ++booked;
    if (!touched[r.node_key]) ++exposed;
    if (idle_mark && static_cast<__int128>(r.ms) - *idle_mark <= kNearIdleMs) ++near_idle;
  }

  const double day_count = days.empty() ? 1.0 : static_cast<double>(days.size());
  const double minutes_per_record = static_cast<double>(seconds_per_record) / 60.0;
  const auto per_day = [&](uint64_t count) {
    return whole(static_cast<double>(count) * minutes_per_record / day_count);
  };
  const auto share = [&](uint64_t count) {
    if (booked == 0) return whole(0.0);
    return whole(static_cast<double>(count) * 100.0 / static_cast<double>(booked));
  };

  std::string out = "HARNESS C \u2014 sizing report\n";
  out += "  days observed        " + std::to_string(days.size()) + "\n";
  out += "  records              " + std::to_string(records.size()) + "\n";
  out += "  distinct nodes       " + std::to_string(touched.size()) + "\n";
  out += "\n";
  out += "  booked               " + per_day(booked) + " min/day\n";
  out += "  REGIME-A EXPOSURE    " + per_day(exposed) + " min/day (" + share(exposed) +
         "% of booked) \u2014 booked on nodes the user never touched\n";
  out += "  near an idle return  " + per_day(near_idle) + " min/day (" + share(near_idle) +
         "% of booked) \u2014 within 5 min of a >=4 min idle gap\n";
  out += "  focus switches       " + whole(static_cast<double>(switches) / day_count) + "/day";
  return out;
}

}  // namespace corvane
