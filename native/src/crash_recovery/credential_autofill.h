// Credential autofill of a window's web view, asked for by the front end so
// the sign-in form can be filled from saved credentials: both of the web
// view's switches are turned on (never off). The command answers once the
// work is handed to the UI thread; what goes wrong there is only logged.
#pragma once

#include <string>

#include "common/result.h"
#include "platform/web_view_host.h"

namespace corvane {

Status enable_webview_credential_autofill(WebViewHost& host, const std::string& label);

// UI thread: turns the switches on, each failure written to the log.
void enable_autofill_on_view(Result<WebView*> view, const std::string& label);

}  // namespace corvane
