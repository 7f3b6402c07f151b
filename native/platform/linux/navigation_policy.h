// What our windows do with a navigation or a request for a new window: pages
// of our own origin load, the addresses of other programs (web, mail, phone)
// go to the system's handlers, everything else is refused. Pure; any thread.
#pragma once

#include <string_view>

namespace corvane {

enum class NavigationVerdict {
  kAllow,
  kOpenExternally,  // refused here, handed to the system's handler
  kRefuse,
};

NavigationVerdict judge_navigation(std::string_view uri, bool new_window);

}  // namespace corvane
