// The check of project declarations: for every web host, program and keyword
// that projects declare, whether attribution can ever match it, whether other
// projects declare it too, and how long this computer has spent on the
// places it matches since monitoring started. It applies the same matching
// rules as the claimant search, so what it reports is what attribution does.
// Changes nothing. The pure form takes the seen places; the command's form
// reads them from the tally under the tally's lock. Safe from any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "attribution/seen_place.h"
#include "common/result.h"
#include "work_context/declared_input.h"

namespace corvane {

struct DeclarationCheckRow {
  std::string project_id;
  std::string field;  // "domains", "apps" or "keywords"
  std::string value;  // trimmed, lower-cased, at most 200 characters
  std::string status;  // "ok", "inert", "unseen" or "ambiguous"
  std::string code;    // the finding; empty for "ok"
  std::string detail;  // the explanation shown to the user; empty for "ok"
  uint64_t minutes_seen = 0;

  bool operator==(const DeclarationCheckRow&) const = default;
};

// One check takes at most this many projects and declared places (entries
// of their three lists together), and its "ambiguous" rows name other
// projects in at most kMaxNamedBytes: projects that all declare one place
// would otherwise make an answer that grows with the square of their count.
// Past a bound the check answers an error saying which, and does no work.
inline constexpr size_t kMaxCheckedProjects = 20000;
inline constexpr size_t kMaxCheckedPlaces = 100000;
inline constexpr size_t kMaxNamedBytes = 8u << 20;

// `seen_apps` and `seen_hosts` are the two lists `recent_places` answers.
// The time taken grows with the projects, the declared places and the seen
// places, not with their products: projects are compared only with those
// that declare the same value.
[[nodiscard]] Result<std::vector<DeclarationCheckRow>> check_declarations(
    std::span<const DeclaredInput> projects, std::span<const SeenPlace> seen_apps,
    std::span<const SeenPlace> seen_hosts);

// Over the seen-places tally as it stands.
[[nodiscard]] Result<std::vector<DeclarationCheckRow>> check_declarations(
    std::span<const DeclaredInput> projects);

// The reply of the command: a JSON array of row objects, fields in order.
std::string declaration_rows_json(std::span<const DeclarationCheckRow> rows);

}  // namespace corvane
