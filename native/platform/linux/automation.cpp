#include "platform/linux/automation.h"

#include <cstdio>

#include "common/log.h"

namespace corvane {
namespace {

struct AutomationTarget {
  const AppConfig* config;
  AutomationViewSource view_source;
};

WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
  auto* target = static_cast<AutomationTarget*>(data);
  WebKitWebView* view = target->view_source();
  if (view == nullptr) log_line("[shell] automation: no window to drive");
  return view;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  auto* target = static_cast<AutomationTarget*>(data);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, target->config->product_name.c_str());
  unsigned major = 0, minor = 0, micro = 0;
  if (std::sscanf(target->config->version.c_str(), "%u.%u.%u", &major, &minor, &micro) >= 1) {
    webkit_application_info_set_version(info, static_cast<guint64>(major), static_cast<guint64>(minor),
                                        static_cast<guint64>(micro));
  }
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(&on_create_web_view), data);
}

}  // namespace

void accept_automation_sessions(WebKitWebContext* context, const AppConfig& config,
                                AutomationViewSource view_source) {
  // Lives as long as the context, which lives as long as the program.
  auto* target = new AutomationTarget{&config, std::move(view_source)};
  g_signal_connect(context, "automation-started", G_CALLBACK(&on_automation_started), target);
}

}  // namespace corvane
