// WebDriver automation of the desktop program, for end-to-end tests: only
// when the program was started with --automation does the web context accept
// an automation session, and the session then drives the `main` window's web
// view (created under automation control). UI thread only.
#pragma once

#include <functional>

#include <webkit2/webkit2.h>

#include "platform/linux/app_config.h"

namespace corvane {

// The web view a new automation session drives; nullptr when there is none.
using AutomationViewSource = std::function<WebKitWebView*()>;

// Call once, for a context whose automation is allowed; `config` and
// `view_source` must outlive it.
void accept_automation_sessions(WebKitWebContext* context, const AppConfig& config,
                                AutomationViewSource view_source);

}  // namespace corvane
