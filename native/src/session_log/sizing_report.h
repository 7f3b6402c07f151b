// The sizing report over recorded diagnostics: how many days, records and
// places there are, how much time attribution booked a day, how much of it
// fell on places the user never reacted to or right after a return from
// idleness, and how often the focus moved. Pure; safe from any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "session_log/session_record.h"

namespace corvane {

inline constexpr std::string_view kNoRecordsReport =
    "no records yet \u2014 the report needs at least one day of polls";

// `seconds_per_record` is the poll interval one record stands for.
std::string sizing_report(std::span<const Record> records, uint64_t seconds_per_record);

}  // namespace corvane
