#include "platform/linux/navigation_policy.h"

#include "platform/linux/app_url.h"

namespace corvane {

NavigationVerdict judge_navigation(std::string_view uri, bool new_window) {
  if (opens_externally(uri)) return NavigationVerdict::kOpenExternally;
  // Pages never open windows of their own; the shell creates our windows.
  if (new_window) return NavigationVerdict::kRefuse;
  if (is_app_origin(uri)) return NavigationVerdict::kAllow;
  // Empty frames (capture and print helpers create them) carry no content and
  // inherit their parent's origin.
  if (uri == "about:blank" || uri == "about:srcdoc") return NavigationVerdict::kAllow;
  return NavigationVerdict::kRefuse;
}

}  // namespace corvane
