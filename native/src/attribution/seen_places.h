// The seen-places tally as the monitor feeds and clears it: the seconds that
// programs and web hosts were in front of the user while monitoring ran.
// Process-wide; safe from any thread. The monitor calls it while it holds its
// own state's lock, and the tally never takes that lock.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane {

// Adds `seconds` to the program's and to the host's entry.
void note_seen_place(std::string_view host, std::string_view app, uint64_t seconds);

// Empties both tables.
void clear_seen_places();

}  // namespace corvane
