#include "session_log/sizing_report.h"

#include <cstdio>

#include "session_log/record_loader.h"

namespace corvane {
namespace {

constexpr uint64_t kIdleGapMs = 240'000;   // a return from 4 minutes away
constexpr __int128 kNearIdleMs = 300'000;  // booked within 5 minutes of it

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

template <typename Set, typename Key>
auto& entry(Set& set, Key key) {
  auto it = set.find(key);
  if (it == set.end()) it = set.emplace(std::string(key), typename Set::mapped_type{}).first;
  return it->second;
}

}  // namespace

void SizingTally::add(const Record& r) {
  ++records_;
  const std::string_view day = day_of(r.t);
  if (days_.find(day) == days_.end()) days_.emplace(day);
  Node& node = entry(nodes_, std::string_view(r.node_key));
  if (r.user_action != UserAction::none) node.touched = true;
  if (r.input_idle_ms >= kIdleGapMs) idle_mark_ = r.ms;
  if (r.focus_transition) ++switches_;
  if (r.decision != DecisionMode::book) return;
  ++booked_;
  ++node.booked;
  if (idle_mark_ && static_cast<__int128>(r.ms) - *idle_mark_ <= kNearIdleMs) ++near_idle_;
}

std::string SizingTally::report(uint64_t seconds_per_record) const {
  if (records_ == 0) return std::string(kNoRecordsReport);
  // A place counts as touched for all its bookings, those before the
  // user's reaction too.
  uint64_t exposed = 0;
  for (const auto& [key, node] : nodes_) {
    if (!node.touched) exposed += node.booked;
  }
  const double day_count = days_.empty() ? 1.0 : static_cast<double>(days_.size());
  const double minutes_per_record = static_cast<double>(seconds_per_record) / 60.0;
  const auto per_day = [&](uint64_t count) {
    return whole(static_cast<double>(count) * minutes_per_record / day_count);
  };
  const auto share = [&](uint64_t count) {
    if (booked_ == 0) return whole(0.0);
    return whole(static_cast<double>(count) * 100.0 / static_cast<double>(booked_));
  };

  std::string out = "HARNESS C \u2014 sizing report\n";
  out += "  days observed        " + std::to_string(days_.size()) + "\n";
  out += "  records              " + std::to_string(records_) + "\n";
  out += "  distinct nodes       " + std::to_string(nodes_.size()) + "\n";
  out += "\n";
  out += "  booked               " + per_day(booked_) + " min/day\n";
  out += "  REGIME-A EXPOSURE    " + per_day(exposed) + " min/day (" + share(exposed) +
         "% of booked) \u2014 booked on nodes the user never touched\n";
  out += "  near an idle return  " + per_day(near_idle_) + " min/day (" + share(near_idle_) +
         "% of booked) \u2014 within 5 min of a >=4 min idle gap\n";
  out += "  focus switches       " + whole(static_cast<double>(switches_) / day_count) + "/day";
  return out;
}

std::string sizing_report(std::span<const Record> records, uint64_t seconds_per_record) {
  SizingTally tally;
  for (const Record& r : records) tally.add(r);
  return tally.report(seconds_per_record);
}

std::string folder_sizing_report(const std::filesystem::path& dir, uint64_t seconds_per_record) {
  SizingTally tally;
  for_each_session_record(dir, [&](Record& r) { tally.add(r); });
  return tally.report(seconds_per_record);
}

}  // namespace corvane
