#include "classifier/ml/logistic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace corvane {
namespace {

TEST(Logistic, ExpMatchesTheCorrectlyRoundedValue) {
  int off_by_one_ulp = 0;
  for (float x = -103.5f; x < 88.7f; x += 0.0137f) {
    const float want = static_cast<float>(std::exp(static_cast<double>(x)));
    const float got = portable_expf(x);
    if (got == want) continue;
    ASSERT_EQ(std::nextafter(want, got), got) << x;
    ++off_by_one_ulp;
  }
  // A last-bit difference only where the exact value lies next to a tie.
  EXPECT_LT(off_by_one_ulp, 3);
}

TEST(Logistic, SpecialValues) {
  EXPECT_EQ(portable_expf(0.0f), 1.0f);
  EXPECT_EQ(portable_expf(88.9f), std::numeric_limits<float>::infinity());
  EXPECT_EQ(portable_expf(1000.0f), std::numeric_limits<float>::infinity());
  EXPECT_EQ(portable_expf(-1000.0f), 0.0f);
  EXPECT_TRUE(std::isnan(portable_expf(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_EQ(logistic(0.0f), 0.5f);
  EXPECT_EQ(logistic(200.0f), 1.0f);
  EXPECT_EQ(logistic(-200.0f), 0.0f);
}

}  // namespace
}  // namespace corvane
