#include "crash_recovery/credential_autofill.h"

#include "common/log.h"
#include "crash_recovery/webview_crash_recovery.h"

namespace corvane {
namespace {

void log_failure(const std::string& what, const std::string& label, const std::string& error) {
  log_line("[autofill] " + what + " for '" + label + "': " + error);
}

}  // namespace

Status enable_webview_credential_autofill(WebViewHost& host, const std::string& label) {
  if (!host.has_web_view(label)) return make_error(webview_not_found(label));
  return host.with_web_view(
      label, [label](Result<WebView*> view) { enable_autofill_on_view(std::move(view), label); });
}

void enable_autofill_on_view(Result<WebView*> view, const std::string& label) {
  if (!view) {
    log_failure("CoreWebView2() unavailable", label, view.error());
    return;
  }
  Result<CredentialSettings*> settings = (*view)->credential_settings();
  if (!settings) {
    log_failure("ICoreWebView2Settings4 unavailable", label, settings.error());
    return;
  }
  // The two switches are independent: one failing does not keep the other off.
  if (Status s = (*settings)->set_general_autofill(true); !s) {
    log_failure("SetIsGeneralAutofillEnabled failed", label, s.error());
  }
  if (Status s = (*settings)->set_password_autosave(true); !s) {
    log_failure("SetIsPasswordAutosaveEnabled failed", label, s.error());
  }
}

}  // namespace corvane
