#include "session_log/once_cell.h"

#include <string>

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(OnceCell, FirstSetWinsAndLaterSetsChangeNothing) {
  OnceCell<std::string> cell;
  EXPECT_EQ(cell.get(), nullptr);

  EXPECT_TRUE(cell.set("/data/harness-c"));
  const std::string* first = cell.get();
  ASSERT_NE(first, nullptr);

  EXPECT_FALSE(cell.set("/elsewhere"));
  EXPECT_EQ(cell.get(), first);
  EXPECT_EQ(*cell.get(), "/data/harness-c");
}

}  // namespace
}  // namespace corvane
