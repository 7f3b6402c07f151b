// The sizing report over recorded diagnostics: how many days, records and
// places there are, how much time attribution booked a day, how much of it
// fell on places the user never reacted to or right after a return from
// idleness, and how often the focus moved. The tally takes the records one
// at a time and keeps only a count per place and day, so the command can
// report on a full folder without holding its records. A SizingTally is a
// plain value owned by one thread; the functions are safe from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "session_log/session_record.h"

namespace corvane {

inline constexpr std::string_view kNoRecordsReport =
    "no records yet \u2014 the report needs at least one day of polls";

class SizingTally {
 public:
  // Records in the order they were written.
  void add(const Record& record);

  // `seconds_per_record` is the poll interval one record stands for.
  std::string report(uint64_t seconds_per_record) const;

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct Node {
    uint64_t booked = 0;
    bool touched = false;  // the user confirmed, dismissed or reattributed here
  };

  uint64_t records_ = 0;
  uint64_t booked_ = 0;
  uint64_t near_idle_ = 0;
  uint64_t switches_ = 0;
  std::optional<int64_t> idle_mark_;
  std::unordered_set<std::string, TextHash, std::equal_to<>> days_;
  std::unordered_map<std::string, Node, TextHash, std::equal_to<>> nodes_;
};

std::string sizing_report(std::span<const Record> records, uint64_t seconds_per_record);

// The report over every record of the day files in `dir`, read as
// read_session_records reads them.
std::string folder_sizing_report(const std::filesystem::path& dir, uint64_t seconds_per_record);

}  // namespace corvane
