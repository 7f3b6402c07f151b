#include "classifier/lru_map.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

TEST(LruMap, EvictsTheEntryUsedLongestAgo) {
  LruMap<int, std::string> map(3);
  map.put(1, "a");
  map.put(2, "b");
  map.put(3, "c");
  ASSERT_NE(map.get(1), nullptr);  // 1 becomes the most recent; 2 is now the oldest
  map.put(4, "d");
  EXPECT_FALSE(map.contains(2));
  EXPECT_TRUE(map.contains(1));
  EXPECT_TRUE(map.contains(3));
  EXPECT_EQ(map.size(), 3u);

  map.put(3, "c2");  // replacing promotes as well; 1 is now the oldest
  EXPECT_EQ(*map.get(3), "c2");
  map.put(5, "e");
  EXPECT_FALSE(map.contains(1));
  EXPECT_EQ(map.size(), 3u);

  EXPECT_EQ(map.get(42), nullptr);
  map.clear();
  EXPECT_EQ(map.size(), 0u);
  EXPECT_EQ(map.capacity(), 3u);
  map.put(6, "f");
  EXPECT_EQ(*map.get(6), "f");
}

}  // namespace
}  // namespace corvane
