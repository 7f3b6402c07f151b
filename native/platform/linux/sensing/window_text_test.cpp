#include "platform/linux/sensing/window_text.h"

#include <string>

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(WindowText, Latin1BecomesUtf8) {
  EXPECT_EQ(latin1_to_utf8(""), "");
  EXPECT_EQ(latin1_to_utf8("plain"), "plain");
  EXPECT_EQ(latin1_to_utf8("caf\xE9 \xFF"), "caf\xC3\xA9 \xC3\xBF");
  EXPECT_EQ(latin1_to_utf8("\x80\x9F"), "\xC2\x80\xC2\x9F");  // C1 controls keep their code points
}

// Texts read from X outside the monitor are held to the monitor's length.
TEST(WindowText, TheCutOutsideTheMonitorKeeps511Units) {
  EXPECT_EQ(cut_to_utf16_units(std::string(600, 'a')), std::string(511, 'a'));
}

}  // namespace
}  // namespace corvane
