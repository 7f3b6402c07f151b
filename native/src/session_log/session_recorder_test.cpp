#include "session_log/session_recorder.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_files.h"
#include "session_log/record_loader.h"
#include "session_log/record_time.h"
#include "session_log/test_folder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// 2026-01-09 14:03:07.123 UTC.
constexpr int64_t kWallMs = 1767967387123;

// A fresh application data folder and a recorder as the program starts it.
class RecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { clock.set_wall_ms(kWallMs); }

  fs::path harness() const { return data / "harness-c"; }
  fs::path marker() const { return data / "diagnostic-recording-enabled"; }
  std::vector<Record> recorded() const { return read_session_records(harness()); }

  static mode_t mode_of(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
  }

  TestFolder folder;
  fs::path data = folder.path();
  FakeClock clock;
  FakeFiles files;
  SessionRecorder recorder;
};

TEST_F(RecorderTest, OpeningWithoutTheMarkerDeletesWhatWasRecorded) {
  TestFolder::write(data / "attribution-debug.log", "old");
  TestFolder::write(harness() / "2026-01-01.jsonl", "{}\n");
  recorder.open(files, data, clock);
  EXPECT_EQ(*recorder.harness_dir(), harness());
  EXPECT_EQ(*recorder.data_dir(), data);
  EXPECT_FALSE(recorder.enabled());
  EXPECT_FALSE(fs::exists(data / "attribution-debug.log"));
  EXPECT_FALSE(fs::exists(harness()));
  recorder.record_note("not written");
  EXPECT_FALSE(fs::exists(harness()));
}

TEST_F(RecorderTest, OpeningWithTheMarkerRecordsAndPrunes) {
  TestFolder::write(marker(), "on\n");
  for (int day = 1; day <= 31; ++day) {
    TestFolder::write(harness() / ("2025-12-" + std::string(day < 10 ? "0" : "") +
                                   std::to_string(day) + ".jsonl"),
                      "");
  }
  recorder.open(files, data, clock);
  EXPECT_TRUE(recorder.enabled());
  EXPECT_FALSE(fs::exists(harness() / "2025-12-01.jsonl"));
  EXPECT_TRUE(fs::exists(harness() / "2025-12-02.jsonl"));

  // A second opening, elsewhere, changes nothing.
  TestFolder other;
  recorder.open(files, other.path(), clock);
  EXPECT_EQ(*recorder.harness_dir(), harness());
  EXPECT_FALSE(fs::exists(other / "harness-c"));
}

TEST_F(RecorderTest, EachWriterAppendsOneRecordThatReadsBack) {
  recorder.open(files, data, clock);
  ASSERT_TRUE(recorder.set_diagnostics(true).ok());
  EXPECT_EQ(TestFolder::read(marker()), "on\n");
  EXPECT_EQ(mode_of(harness()), 0700u);

  DecisionEvidence evidence;
  evidence.score = 0.5f;
  evidence.channels = "title";
  evidence.reason = "booked";
  recorder.record_poll(PollRecord{" Inbox | Mail ", " Mail.Example.COM ", "Docs", "MAIL.EXE",
                                  DecisionMode::book, "task-7", evidence, 241000, true});
  clock.advance(5000);
  recorder.record_user_action("web:mail.example.com/docs", UserAction::dismiss, "proj-2");
  recorder.record_note("resource_dir = /opt/corvane");

  const fs::path day_file = harness() / "2026-01-09.jsonl";
  EXPECT_EQ(mode_of(day_file), 0600u);
  const std::vector<Record> records = recorded();
  ASSERT_EQ(records.size(), 3u);

  Record poll;
  poll.t = "2026-01-09 14:03:07.123";
  poll.ms = kWallMs;
  poll.node_key = "web:mail.example.com/docs";
  poll.raw_title = " Inbox | Mail ";  // place texts as the monitor saw them
  poll.host = " Mail.Example.COM ";
  poll.section = "Docs";
  poll.exe = "MAIL.EXE";
  poll.decision = DecisionMode::book;
  poll.target_id = "task-7";
  poll.evidence = evidence;
  poll.input_idle_ms = 241000;
  poll.focus_transition = true;
  EXPECT_EQ(records[0], poll);

  Record action;
  action.t = "2026-01-09 14:03:12.123";
  action.ms = kWallMs + 5000;
  action.node_key = "web:mail.example.com/docs";
  action.user_action = UserAction::dismiss;
  action.user_action_target = "proj-2";
  EXPECT_EQ(records[1], action);

  Record note;
  note.t = action.t;
  note.ms = action.ms;
  note.node_key = "session";
  note.evidence.reason = "resource_dir = /opt/corvane";
  EXPECT_EQ(records[2], note);
}

TEST_F(RecorderTest, TheDayFileIsTheLocalDay) {
  recorder.open(files, data, clock);
  ASSERT_TRUE(recorder.set_diagnostics(true).ok());
  clock.set_wall_ms(1767997800000);  // 2026-01-09 22:30 UTC
  clock.set_local_offset_minutes(120);
  recorder.record_note("after midnight here");
  ASSERT_TRUE(fs::exists(harness() / "2026-01-10.jsonl"));
  EXPECT_EQ(recorded().front().t, "2026-01-10 00:30:00.000");
  EXPECT_EQ(record_stamp(0, -1).t, "1969-12-31 23:59:00.000");
}

TEST_F(RecorderTest, TurningOffDeletesTheMarkerAndEveryDayFile) {
  recorder.open(files, data, clock);
  ASSERT_TRUE(recorder.set_diagnostics(true).ok());
  recorder.record_note("one");
  TestFolder::write(harness() / "2026-01-01.jsonl", "");
  ASSERT_TRUE(recorder.set_diagnostics(false).ok());
  EXPECT_FALSE(recorder.enabled());
  EXPECT_FALSE(fs::exists(marker()));
  EXPECT_FALSE(fs::exists(harness()));
  recorder.record_note("two");
  EXPECT_FALSE(fs::exists(harness()));
  // Off again: nothing to remove is no failure.
  EXPECT_TRUE(recorder.set_diagnostics(false).ok());
}

TEST_F(RecorderTest, SwitchFailures) {
  EXPECT_EQ(recorder.set_diagnostics(true).error(), "session log not initialised");
  EXPECT_EQ(recorder.set_diagnostics(false).error(), "session log not initialised");

  recorder.open(files, data, clock);
  // A marker that cannot be written: the system's error, recording stays off.
  fs::create_directories(marker());
  Status on = recorder.set_diagnostics(true);
  ASSERT_FALSE(on.ok());
  EXPECT_EQ(on.error(), "Is a directory");
  EXPECT_FALSE(recorder.enabled());

  // A marker that cannot be removed is the off switch's error, since
  // recording would come back at the next start; the files still go.
  fs::remove(marker());
  ASSERT_TRUE(recorder.set_diagnostics(true).ok());
  recorder.record_note("kept until off");
  fs::remove(marker());
  TestFolder::write(marker() / "inside", "");
  Status off = recorder.set_diagnostics(false);
  ASSERT_FALSE(off.ok());
  EXPECT_EQ(off.error(), "Directory not empty");
  EXPECT_FALSE(recorder.enabled());
  EXPECT_FALSE(fs::exists(harness()));
}

TEST_F(RecorderTest, AFolderInPlaceOfTheDayFolderIsRefusedWhenItIsALink) {
  TestFolder elsewhere;
  recorder.open(files, data, clock);
  fs::create_directory_symlink(elsewhere.path(), harness());
  EXPECT_EQ(recorder.set_diagnostics(true).error(), "Not a directory");
  EXPECT_FALSE(recorder.enabled());
}

TEST_F(RecorderTest, SizingReportCommandTexts) {
  const std::string off =
      "Diagnostic recording is off, so nothing has been recorded. Turn it on in Settings > "
      "Activity Detection and run the timer to collect a report.";
  EXPECT_EQ(off.size(), 141u);
  EXPECT_EQ(recorder.sizing_report(), off);  // before the recorder is opened

  recorder.open(files, data, clock);
  ASSERT_TRUE(recorder.set_diagnostics(true).ok());
  EXPECT_EQ(recorder.sizing_report(),
            "no records yet \u2014 the report needs at least one day of polls");
  fs::remove_all(harness());
  EXPECT_EQ(recorder.sizing_report(),
            "no records yet \u2014 the report needs at least one day of polls");

  fs::create_directories(harness());
  recorder.record_poll(
      PollRecord{"main.cpp \u2014 Code", "", "", "code", DecisionMode::book, "t1", {}, 0, true});
  EXPECT_EQ(recorder.sizing_report().substr(0, 27), "HARNESS C \u2014 sizing report");

  // Off: the off text, whatever files there are.
  ASSERT_TRUE(recorder.set_diagnostics(false).ok());
  TestFolder::write(harness() / "2026-01-09.jsonl", "{}\n");
  EXPECT_EQ(recorder.sizing_report(), off);
}

// A crash in the middle of an append leaves the day file ending in part of a
// record. What the recorder appends after the restart stands on a line of its
// own and reads back; the fragment stays a damaged line that the reader
// leaves out.
TEST_F(RecorderTest, ARecordAfterALineCutShortByACrashReadsBack) {
  TestFolder::write(marker(), "on\n");
  recorder.open(files, data, clock);
  ASSERT_TRUE(recorder.enabled());
  recorder.record_note("before the crash");
  const fs::path day_file = harness() / "2026-01-09.jsonl";
  const std::string whole = TestFolder::read(day_file);
  ASSERT_EQ(recorded().size(), 1u);
  const std::string fragment = whole.substr(0, 200);
  TestFolder::write(day_file, whole + fragment);

  recorder.record_note("after the restart");
  const std::vector<Record> records = recorded();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].evidence.reason, "before the crash");
  EXPECT_EQ(records[1].evidence.reason, "after the restart");
  const std::string text = TestFolder::read(day_file);
  EXPECT_TRUE(text.starts_with(whole + fragment + "\n")) << text;
  EXPECT_TRUE(text.ends_with("\n"));
}

}  // namespace
}  // namespace corvane
