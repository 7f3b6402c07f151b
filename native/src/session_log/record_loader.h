// Reading the diagnostics day files back for the sizing report: every line of
// every day file that reads as a Record, oldest file first, then line order.
// Nothing fails: a folder, file or line that cannot be read is left out
// without a message. Takes no lock, so a line being appended at that moment
// may be read cut short and is dropped like any other bad line. Safe from any
// thread.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "session_log/session_record.h"

namespace corvane {

std::vector<Record> read_session_records(const std::filesystem::path& dir);

// The same records one at a time, in the same order, without keeping them:
// `fn` may move from the record it is given, which is reused for the next.
void for_each_session_record(const std::filesystem::path& dir,
                             const std::function<void(Record& record)>& fn);

// The records of one file's text; lines end at "\n", a "\r" before it is
// dropped, and a final "\n" yields no empty line.
void append_session_records(std::string_view text, std::vector<Record>& out);

}  // namespace corvane
