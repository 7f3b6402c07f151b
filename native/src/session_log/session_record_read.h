// The strict reader of one diagnostics day-file line back into a Record (the
// sizing report's only way in). It is exact about types and required keys,
// free about key order, deaf to keys it does not know, and accepts the array
// form too; any fault rejects the whole line, nothing is repaired or half
// read. Nesting is capped at 127 levels so a hostile line cannot exhaust the
// stack. Pure functions over the given text; safe from any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "common/result.h"
#include "session_log/session_record.h"

namespace corvane {

// One line without its line end: exactly one JSON object or array, white
// space allowed around it and nothing else.
[[nodiscard]] Result<Record> read_session_record(std::string_view line);

// The same into `out`, which must hold a default Record; after a failure it
// holds part of the line and is to be dropped. Lets the loader read each line
// straight into its place in the list.
[[nodiscard]] Status read_session_record_into(std::string_view line, Record& out);

// A key's field number in declaration order (0 for `t`, 9 for `evidence`,
// ...), or none for a key the record does not have.
std::optional<std::size_t> record_field_id(std::string_view key);
std::optional<std::size_t> decision_evidence_field_id(std::string_view key);

// The enumeration value of a name, case-sensitive and whole; otherwise the
// unknown-variant error listing the accepted names.
[[nodiscard]] Result<DecisionMode> decision_mode_from_name(std::string_view name);
[[nodiscard]] Result<UserAction> user_action_from_name(std::string_view name);

}  // namespace corvane
