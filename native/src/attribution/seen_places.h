// The seen-places tally: the seconds that programs and web hosts were in
// front of the user since monitoring last started, for the project screens'
// `recent_places` list and the declaration check. In memory only, shared by
// the whole process behind its own lock, emptied when monitoring stops.
// Safe from any thread. The monitor feeds it while holding its own state's
// lock; the tally never takes another lock while it holds its own, and no
// call holds it longer than one pass over a table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "attribution/seen_place.h"

namespace corvane {

// Each table holds at most this many names; later new names are ignored.
inline constexpr size_t kMaxSeenPlaces = 512;
// Each list of `recent_places` holds at most this many entries.
inline constexpr size_t kListedSeenPlaces = 24;

// Adds `seconds` (saturating) to the trimmed program name, unless it is
// empty or a browser's (its pages count under their hosts), and to the
// trimmed host, unless it is empty or a local or private host.
void note_seen_place(std::string_view host, std::string_view app, uint64_t seconds);

// Empties both tables.
void clear_seen_places();

struct RecentPlaces {
  std::vector<SeenPlace> apps;   // programs, most minutes first
  std::vector<SeenPlace> hosts;  // web hosts, most minutes first
};

// The 24 programs and the 24 hosts with the most minutes; both empty once the
// tally has been damaged by a failure while it was being changed.
RecentPlaces recent_places();

// The reply of the command: [[programs...],[hosts...]], each entry
// {"value":...,"minutes":...}.
std::string recent_places_json(const RecentPlaces& places);

}  // namespace corvane
