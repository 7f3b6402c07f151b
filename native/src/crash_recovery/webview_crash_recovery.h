// Crash recovery of our web views, armed once per window label by the front
// end: the web view gets a handler that logs a failed web process and reloads
// the page (see crash_reloader.h). ArmedWebviews keeps the labels armed so
// that a second arming installs no second handler; a label is disarmed again
// when its window is gone or the handler could not be handed to it, so that
// a later arming installs one. Arming runs on the UI thread inside the
// command; the installation follows on the UI thread after the reply.
#pragma once

#include <string>

#include "common/result.h"
#include "crash_recovery/armed_webviews.h"
#include "platform/clock.h"
#include "platform/web_view_host.h"

namespace corvane {

// The error when no window with the label has a web view.
std::string webview_not_found(const std::string& label);

// Success as soon as the installation is handed over (or the label was
// armed already); its outcome is known only from the log.
Status arm_webview_crash_recovery(WebViewHost& host, ArmedWebviews& armed, const Clock& clock,
                                  const std::string& label);

// UI thread: adds the handlers to the label's web view.
void install_crash_recovery(Result<WebView*> view, const Clock& clock, const std::string& label);

}  // namespace corvane
