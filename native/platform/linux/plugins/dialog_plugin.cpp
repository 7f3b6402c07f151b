#include "platform/linux/plugins/dialog_plugin.h"

#include "platform/linux/plugins/page_calls.h"
#include "platform/linux/plugins/plugin_args.h"

namespace corvane {
namespace {

using nlohmann::json;

bool has_nul(const std::string& s) { return s.find('\0') != std::string::npos; }

Result<FileFilter> read_filter(const json& v) {
  if (!v.is_object()) return make_error(json_read::invalid_type(v, "a filter {name, extensions}"));
  FileFilter out;
  auto name = v.contains("name") ? json_read::text(v.at("name")) : Result<std::string>(make_error("missing field `name`"));
  if (!name) return make_error("filter: " + name.error());
  out.name = *name;
  if (!v.contains("extensions")) return make_error("filter: missing field `extensions`");
  auto extensions = json_read::text_list(v.at("extensions"));
  if (!extensions) return make_error("filter `" + out.name + "`: " + extensions.error());
  for (const std::string& e : *extensions) {
    if (e.empty() || e.find('/') != std::string::npos || has_nul(e)) {
      return make_error("filter `" + out.name + "`: extension \"" + e + "\" is not a file extension");
    }
  }
  out.extensions = *extensions;
  return out;
}

Result<std::vector<FileFilter>> read_filters(const json& v) { return json_read::list_of<&read_filter>(v); }

Result<MessageKind> read_kind(const json& v) {
  auto text = json_read::text(v);
  if (!text) return std::move(text).take_error();
  if (*text == "info") return MessageKind::kInfo;
  if (*text == "warning") return MessageKind::kWarning;
  if (*text == "error") return MessageKind::kError;
  return make_error(json_read::invalid_value(v, "\"info\", \"warning\" or \"error\""));
}

}  // namespace

const std::string& dialog_page_script() {
  static const std::string kScript = page_calls_script() + R"JS(
(function () {
  function text(message) { return message === undefined ? "" : String(message); }
  window.alert = function (message) {
    window.__corvanePageCalls.send("plugin:dialog|message", { message: text(message) });
  };
  window.confirm = function (message) {
    return window.__corvanePageCalls.call("plugin:dialog|confirm", { message: text(message) }).then(
      function (answer) { return answer === true; },
      function (error) { console.warn("[shell] confirm failed:", error); return false; });
  };
})();
)JS";
  return kScript;
}

Result<SaveDialogRequest> read_save_request(const CommandCall& call) {
  const PluginArgs args(call, "dialog");
  SaveDialogRequest out;
  out.window_label = call.window_label;
  auto title = args.optional<&json_read::text>("title");
  if (!title) return std::move(title).take_error();
  out.title = *title;
  auto path = args.optional<&json_read::text>("defaultPath");
  if (!path) return std::move(path).take_error();
  if (*path && has_nul(**path)) return make_error(args.error("defaultPath", "holds a NUL byte"));
  out.default_path = *path;
  auto filters = args.optional<&read_filters>("filters");
  if (!filters) return std::move(filters).take_error();
  out.filters = filters->value_or(std::vector<FileFilter>{});
  return out;
}

Result<MessageDialogRequest> read_message_request(const CommandCall& call, bool confirmation) {
  const PluginArgs args(call, "dialog");
  MessageDialogRequest out;
  out.window_label = call.window_label;
  auto message = args.required<&json_read::text>("message");
  if (!message) return std::move(message).take_error();
  out.message = *message;
  auto title = args.optional<&json_read::text>("title");
  if (!title) return std::move(title).take_error();
  out.title = *title;
  auto kind = args.optional<&read_kind>("kind");
  if (!kind) return std::move(kind).take_error();
  out.kind = kind->value_or(MessageKind::kInfo);
  auto ok = args.optional<&json_read::text>("okLabel");
  if (!ok) return std::move(ok).take_error();
  out.ok_label = *ok;
  if (confirmation) {
    auto cancel = args.optional<&json_read::text>("cancelLabel");
    if (!cancel) return std::move(cancel).take_error();
    out.cancel_label = *cancel;
  }
  return out;
}

void DialogPlugin::save(CommandCall call) {
  auto request = read_save_request(call);
  if (!request) {
    call.respond(std::move(request).take_error());
    return;
  }
  if (backend_ == nullptr) {
    call.respond(make_error("dialogs are not available yet"));
    return;
  }
  Responder respond = call.respond;
  FileScope& files = files_;
  backend_->save(*request, [respond, &files](std::optional<std::string> chosen) {
    if (!chosen) {
      respond(std::string(null_reply()));
      return;
    }
    files.allow_file(*chosen);
    respond(json_reply(json(*chosen)));
  });
}

void DialogPlugin::confirm(CommandCall call) {
  auto request = read_message_request(call, true);
  if (!request) {
    call.respond(std::move(request).take_error());
    return;
  }
  if (backend_ == nullptr) {
    call.respond(make_error("dialogs are not available yet"));
    return;
  }
  Responder respond = call.respond;
  backend_->confirm(*request, [respond](bool yes) { respond(std::string(yes ? "true" : "false")); });
}

void DialogPlugin::message(CommandCall call) {
  auto request = read_message_request(call, false);
  if (!request) {
    call.respond(std::move(request).take_error());
    return;
  }
  if (backend_ == nullptr) {
    call.respond(make_error("dialogs are not available yet"));
    return;
  }
  Responder respond = call.respond;
  backend_->message(*request, [respond] { respond(std::string(null_reply())); });
}

PluginSlot DialogPlugin::slot() {
  PluginSlot slot{"dialog", dialog_page_script(), {}};
  slot.commands["save"] = [this](CommandCall call) { save(std::move(call)); };
  slot.commands["confirm"] = [this](CommandCall call) { confirm(std::move(call)); };
  slot.commands["message"] = [this](CommandCall call) { message(std::move(call)); };
  return slot;
}

}  // namespace corvane
