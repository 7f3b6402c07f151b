#include "session_log/sizing_report.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session_log/record_loader.h"
#include "session_log/session_record_json.h"
#include "session_log/test_folder.h"

namespace corvane {
namespace {

struct Spec {
  std::string day = "2026-01-05";
  int64_t ms = 0;
  std::string node = "app:code/main.cpp";
  DecisionMode decision = DecisionMode::book;
  UserAction action = UserAction::none;
  uint64_t idle_ms = 0;
  bool focus = false;
};

Record rec(const Spec& s) {
  Record r;
  r.t = s.day + " 09:00:00.000";
  r.ms = s.ms;
  r.node_key = s.node;
  r.decision = s.decision;
  r.user_action = s.action;
  r.input_idle_ms = s.idle_ms;
  r.focus_transition = s.focus;
  return r;
}

// The report's nine lines for the given figures.
std::string report(const std::string& days, const std::string& records, const std::string& nodes,
                   const std::string& booked, const std::string& exposed,
                   const std::string& exposed_share, const std::string& near,
                   const std::string& near_share, const std::string& switches) {
  return "HARNESS C \u2014 sizing report\n"
         "  days observed        " + days + "\n"
         "  records              " + records + "\n"
         "  distinct nodes       " + nodes + "\n"
         "\n"
         "  booked               " + booked + " min/day\n"
         "  REGIME-A EXPOSURE    " + exposed + " min/day (" + exposed_share +
         "% of booked) \u2014 booked on nodes the user never touched\n"
         "  near an idle return  " + near + " min/day (" + near_share +
         "% of booked) \u2014 within 5 min of a >=4 min idle gap\n"
         "  focus switches       " + switches + "/day";
}

TEST(SizingReport, NoRecordsSaysSo) {
  EXPECT_EQ(sizing_report({}, 5), "no records yet \u2014 the report needs at least one day of polls");
}

TEST(SizingReport, TwoDaysOfUntouchedBookings) {
  std::vector<Record> records;
  for (int i = 0; i < 1440; ++i) {
    records.push_back(rec({.day = i < 720 ? "2026-01-05" : "2026-01-06",
                           .ms = i * 5000,
                           .node = "web:docs.example.com",
                           .focus = i % 10 == 0}));
  }
  // 1440 records of 5 s are 120 minutes over two days.
  EXPECT_EQ(sizing_report(records, 5), report("2", "1440", "1", "60", "60", "100", "0", "0", "72"));
}

TEST(SizingReport, ATouchedNodeIsTouchedForAllItsBookingsNotesAreNeverBooked) {
  std::vector<Record> records;
  for (int i = 0; i < 12; ++i) records.push_back(rec({.ms = i, .node = "app:a"}));
  records.push_back(rec({.node = "app:a", .decision = DecisionMode::silent,
                         .action = UserAction::confirm}));
  for (int i = 0; i < 12; ++i) records.push_back(rec({.ms = i, .node = "app:a"}));
  for (int i = 0; i < 24; ++i) records.push_back(rec({.ms = i, .node = "app:b"}));
  records.push_back(rec({.node = "session", .decision = DecisionMode::silent, .focus = true}));
  // 48 bookings of 5 s: 4 minutes, half of them on the untouched node.
  EXPECT_EQ(sizing_report(records, 5), report("1", "50", "3", "4", "2", "50", "0", "0", "1"));
}

TEST(SizingReport, NearAnIdleReturn) {
  struct Case {
    const char* what;
    std::vector<Spec> records;
    const char* near_share;
  };
  const Case cases[] = {
      {"300000 ms after the idle mark counts",
       {{.ms = 1000, .decision = DecisionMode::silent, .idle_ms = 240000}, {.ms = 301000}}, "100"},
      {"300001 ms after it does not",
       {{.ms = 1000, .decision = DecisionMode::silent, .idle_ms = 240000}, {.ms = 301001}}, "0"},
      {"an idle time of 239999 ms sets no mark",
       {{.ms = 1000, .decision = DecisionMode::silent, .idle_ms = 239999}, {.ms = 2000}}, "0"},
      {"a booking before any idle gap never counts",
       {{.ms = 0}, {.ms = 1000, .decision = DecisionMode::silent, .idle_ms = 240000}}, "0"},
      {"the booked record may set the mark itself", {{.ms = 5000, .idle_ms = 600000}}, "100"},
      {"the latest mark is the one that counts",
       {{.ms = 0, .decision = DecisionMode::silent, .idle_ms = 240000},
        {.ms = 100, .decision = DecisionMode::silent, .idle_ms = 240000},
        {.ms = 300100}},
       "100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Record> records;
    for (const Spec& s : c.records) records.push_back(rec(s));
    const std::string text = sizing_report(records, 5);
    const std::string expected = std::string("min/day (") + c.near_share + "% of booked) \u2014 within";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
  }
}

TEST(SizingReport, NothingBookedGivesZeroSharesAndOddDatesStillCount) {
  std::vector<Record> records = {rec({.decision = DecisionMode::silent})};
  // A time whose tenth byte falls inside a character, and one too short.
  Record odd = rec({.decision = DecisionMode::suggest});
  odd.t = "2026-01-0\u00e9 09:00";
  records.push_back(odd);
  odd.t = "x";
  records.push_back(odd);
  EXPECT_EQ(sizing_report(records, 5), report("3", "3", "1", "0", "0", "0", "0", "0", "0"));
}

// A recorder folder as the day files leave it, with a few lines and files
// that must be left out.
TEST(SizingReport, OverAFixtureFolder) {
  TestFolder folder;
  const auto line = [](const Spec& s) { return session_record_json(rec(s)); };
  std::string older;
  for (int i = 0; i < 36; ++i) older += line({.day = "2026-01-05", .ms = i * 5000, .node = "app:a"}) + "\n";
  older += line({.day = "2026-01-05", .node = "app:a", .decision = DecisionMode::silent,
                 .action = UserAction::dismiss}) +
           "\r\n";
  older += "{\"t\":\"cut short\n\n";
  TestFolder::write(folder / "2026-01-05.jsonl", older);

  std::string newer;
  newer += line({.day = "2026-01-06", .ms = 0, .decision = DecisionMode::silent, .idle_ms = 300000}) + "\n";
  for (int i = 1; i <= 36; ++i) {
    newer += line({.day = "2026-01-06", .ms = i * 10000, .node = "web:x.example.com", .focus = i == 1}) + "\n";
  }
  newer += line({.day = "2026-01-06", .ms = 999, .node = "session", .decision = DecisionMode::silent});
  TestFolder::write(folder / "2026-01-06.jsonl", newer);

  // Left out: other extensions, and a file that is not UTF-8.
  TestFolder::write(folder / "2026-01-07.json", line({.day = "2026-01-07"}) + "\n");
  TestFolder::write(folder / "2026-01-07.JSONL", line({.day = "2026-01-07"}) + "\n");
  TestFolder::write(folder / "2026-01-08.jsonl", line({.day = "2026-01-08"}) + "\n\xff\n");

  const std::vector<Record> records = read_session_records(folder.path());
  ASSERT_EQ(records.size(), 75u);
  EXPECT_EQ(records.front().t.substr(0, 10), "2026-01-05");
  EXPECT_EQ(records.back().node_key, "session");
  // 72 bookings of 5 s over two days: 3 min/day; the 36 on app:a were
  // dismissed once, so half is exposed; 30 of the 36 on the newer day lie
  // within 300 s of the idle mark at 0 ms. Halves round to even.
  const std::string expected = report("2", "75", "4", "3", "2", "50", "1", "42", "0");
  EXPECT_EQ(sizing_report(records, 5), expected);
  // The command's streamed reading gives the same report.
  EXPECT_EQ(folder_sizing_report(folder.path(), 5), expected);
  EXPECT_EQ(folder_sizing_report(folder / "missing", 5), std::string(kNoRecordsReport));
}

TEST(RecordLoader, LinesAndFolders) {
  const std::string a = session_record_json(rec({.ms = 1}));
  const std::string b = session_record_json(rec({.ms = 2}));
  struct Case {
    const char* what;
    std::string text;
    size_t count;
  };
  const Case cases[] = {
      {"a final line feed gives no empty line", a + "\n" + b + "\n", 2},
      {"the last line may lack its line feed", a + "\n" + b, 2},
      {"carriage returns before line feeds", a + "\r\n" + b + "\r\n", 2},
      {"empty lines and a cut line are dropped", "\n" + a + "\n\n" + b.substr(0, 40), 1},
      {"two records on one line are one bad line", a + b + "\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Record> out;
    append_session_records(c.text, out);
    EXPECT_EQ(out.size(), c.count);
  }
  TestFolder folder;
  EXPECT_TRUE(read_session_records(folder / "missing").empty());
  EXPECT_TRUE(read_session_records(folder.path()).empty());
}

TEST(RecordLoader, StreamedRecordsEqualTheListEvenWhenALineLacksWhatTheLastHad) {
  Record full = rec({.ms = 1, .action = UserAction::confirm});
  full.target_id = "t1";
  full.user_action_target = "p1";
  full.evidence.anchor_site = "host";
  full.raw_title = "a long title that needs storage of its own";
  std::string sparse = session_record_json(rec({.ms = 2}));
  for (std::string_view key : {R"("target_id":null,)", R"("user_action_target":null,)",
                               R"("anchor_site":null,)"}) {
    sparse.erase(sparse.find(key), key.size());
  }
  TestFolder folder;
  TestFolder::write(folder / "2026-01-05.jsonl", session_record_json(full) + "\n" + sparse + "\n");
  const std::vector<Record> listed = read_session_records(folder.path());
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0], full);
  EXPECT_EQ(listed[1], rec({.ms = 2}));
  std::vector<Record> streamed;
  for_each_session_record(folder.path(), [&](Record& r) { streamed.push_back(std::move(r)); });
  EXPECT_EQ(streamed, listed);
  streamed.clear();
  for_each_session_record(folder.path(), [&](Record& r) { streamed.push_back(r); });
  EXPECT_EQ(streamed, listed);
}

}  // namespace
}  // namespace corvane
