#include "platform/linux/sensing/idle_time.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(IdleTime, WholeSecondsRoundDown) {
  static_assert(idle_whole_seconds(0) == 0);
  static_assert(idle_whole_seconds(999) == 0);
  static_assert(idle_whole_seconds(1000) == 1);
  static_assert(idle_whole_seconds(4101) == 4);
  static_assert(idle_whole_seconds(0xFFFFFFFFu) == 4294967);
}

}  // namespace
}  // namespace corvane
