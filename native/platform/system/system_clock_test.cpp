#include "platform/system/system_clock.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Sets TZ for one test and puts the previous value back.
class ScopedTz {
 public:
  explicit ScopedTz(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTz() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(SystemClock, LocalOffsetFollowsTheZoneRules) {
  SystemClock clock;
  {
    ScopedTz tz("XST-2");  // POSIX form: two hours east of UTC
    EXPECT_EQ(clock.local_offset_minutes(1767603600000), 120);
    EXPECT_EQ(clock.local_offset_minutes(-1), 120);
  }
  {
    ScopedTz tz("YST+5:30");
    EXPECT_EQ(clock.local_offset_minutes(1767603600000), -330);
  }
}

}  // namespace
}  // namespace corvane
