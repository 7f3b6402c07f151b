#include "platform/linux/plugins/opener_plugin.h"

#include "common/log.h"
#include "platform/linux/plugins/openable_file.h"
#include "platform/linux/plugins/page_calls.h"
#include "platform/linux/plugins/plugin_args.h"
#include "platform/linux/plugins/scope.h"

namespace corvane {

const std::string& opener_page_script() {
  static const std::string kScript = page_calls_script() + R"JS(
(function () {
  var SCHEMES = ["http:", "https:", "mailto:", "tel:"];
  window.addEventListener("click", function (e) {
    if (e.defaultPrevented || e.button !== 0 || e.metaKey || e.altKey) return;
    var start = e.target;
    if (!start || typeof start.closest !== "function") return;
    var link = start.closest("a[href]");
    if (!link) return;
    if (link.target !== "_blank" && !e.ctrlKey && !e.shiftKey) return;
    // The anchor resolves its address itself; `protocol` is its scheme with the colon.
    if (SCHEMES.indexOf(String(link.protocol || "").toLowerCase()) < 0) return;
    e.preventDefault();
    window.__corvanePageCalls.send("plugin:opener|open_url", { url: String(link.href) });
  });
})();
)JS";
  return kScript;
}

void OpenerPlugin::attach(std::vector<std::string> url_scope, std::vector<std::string> path_scope,
                          const std::optional<std::filesystem::path>& temp_dir, UriLauncher launch) {
  url_scope_ = std::move(url_scope);
  path_scope_.set_patterns(std::move(path_scope));
  if (temp_dir) path_scope_.set_temp_dir(*temp_dir);
  launch_ = std::move(launch);
}

void OpenerPlugin::open_url(CommandCall call) {
  const PluginArgs args(call, "opener");
  auto url = args.required<&json_read::text>("url");
  if (!url) {
    call.respond(std::move(url).take_error());
    return;
  }
  if (Status allowed = check_address(url_scope_, *url); !allowed) {
    log_line("[shell] open_url refused: " + allowed.error());
    call.respond(std::move(allowed).take_error());
    return;
  }
  launch(*url, call.respond);
}

void OpenerPlugin::open_path(CommandCall call) {
  const PluginArgs args(call, "opener");
  auto path = args.required<&json_read::text>("path");
  if (!path) {
    call.respond(std::move(path).take_error());
    return;
  }
  // Files open in their default program only; the page never names another.
  if (auto with = call.args.find("with"); with != call.args.end() && !with->is_null()) {
    call.respond(make_error(args.error("with", "files open only in their default program")));
    return;
  }
  auto allowed = check_openable_file(path_scope_, *path);
  if (!allowed) {
    log_line("[shell] open_path refused: " + allowed.error());
    call.respond(std::move(allowed).take_error());
    return;
  }
  launch(file_uri(*allowed), call.respond);
}

void OpenerPlugin::launch(const std::string& uri, Responder respond) {
  if (!launch_) {
    respond(make_error("no program can be started yet"));
    return;
  }
  launch_(uri, [respond](Status started) {
    if (!started) {
      respond(std::move(started).take_error());
      return;
    }
    respond(std::string(null_reply()));
  });
}

PluginSlot OpenerPlugin::slot() {
  PluginSlot slot{"opener", opener_page_script(), {}};
  slot.commands["open_url"] = [this](CommandCall call) { open_url(std::move(call)); };
  slot.commands["open_path"] = [this](CommandCall call) { open_path(std::move(call)); };
  return slot;
}

}  // namespace corvane
