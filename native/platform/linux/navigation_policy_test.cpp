#include "platform/linux/navigation_policy.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(NavigationPolicy, OurPagesLoadOthersAreRefusedOrHandedOver) {
  using V = NavigationVerdict;
  struct Case {
    const char* uri;
    bool new_window;
    V verdict;
  };
  const Case cases[] = {
      {"corvane://app/", false, V::kAllow},
      {"corvane://app/?window=dashboard", false, V::kAllow},
      {"about:blank", false, V::kAllow},
      {"corvane://app/", true, V::kRefuse},  // pages never open windows themselves
      {"about:blank", true, V::kRefuse},
      {"https://example.com/docs", false, V::kOpenExternally},
      {"https://example.com/docs", true, V::kOpenExternally},
      {"http://example.com/", false, V::kOpenExternally},
      {"mailto:help@example.com", false, V::kOpenExternally},
      {"tel:+359888000000", true, V::kOpenExternally},
      {"corvane://evil/", false, V::kRefuse},
      {"file:///etc/passwd", false, V::kRefuse},
      {"javascript:alert(1)", false, V::kRefuse},
      {"data:text/html,<script>1</script>", false, V::kRefuse},
      {"blob:corvane://app/1234", false, V::kRefuse},
      {"", false, V::kRefuse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    EXPECT_EQ(judge_navigation(c.uri, c.new_window), c.verdict);
  }
}

}  // namespace
}  // namespace corvane
