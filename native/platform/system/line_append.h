// Appending whole text lines to a file that a crash or a full disk may have
// left with a last line cut short. Lines are what the readers of such files
// (the diagnostics day files) count on: a record glued onto a fragment no
// longer reads, and neither does a record cut off half way.
// Stateless; the caller serialises appends to one file.
#pragma once

#include <string_view>

#include "common/result.h"

namespace corvane {

// When the file open at `fd` (for reading and appending) does not end with a
// line break, writes one, so that what is appended next starts a line of its
// own. A failure leaves the file as it was.
[[nodiscard]] Status end_cut_short_line(int fd);

// Appends `lines` (text ending with a line break) to the file at `fd`. A write
// that fails part way is cut back off, so the file again ends with the last
// whole line it had.
[[nodiscard]] Status append_whole_lines(int fd, std::string_view lines);

}  // namespace corvane
