#include "platform/linux/plugins/window_plugin.h"

#include <cctype>
#include <cmath>
#include <map>

#include "common/log.h"
#include "platform/linux/plugins/plugin_args.h"

namespace corvane {
namespace {

using nlohmann::json;

// X11 keeps window sizes in 16 bits.
constexpr double kMaxWindowPixels = 32767;

Result<std::string> null_or(const Status& s) {
  if (!s) return make_error(s.error());
  return std::string(null_reply());
}

template <typename T, typename F>
Result<std::string> reply_with(Result<T> got, F to_json) {
  if (!got) return std::move(got).take_error();
  return json_reply(to_json(got.value()));
}

Result<double> window_length(const PluginArgs& args, std::string_view key) {
  auto v = args.required<&read_number>(key);
  if (!v) return v;
  if (*v < 1 || *v > kMaxWindowPixels) return make_error(args.error(key, "must lie between 1 and 32767"));
  return v;
}

Result<double> coordinate(const PluginArgs& args, std::string_view key) {
  auto v = args.required<&read_number>(key);
  if (!v) return v;
  if (std::fabs(*v) > 1e7) return make_error(args.error(key, "lies far off every screen"));
  return v;
}

Result<PixelPoint> point_arg(const PluginArgs& args) {
  auto x = coordinate(args, "x");
  if (!x) return std::move(x).take_error();
  auto y = coordinate(args, "y");
  if (!y) return std::move(y).take_error();
  return PixelPoint{std::llround(*x), std::llround(*y)};
}

Result<RequestedSize> size_arg(const PluginArgs& args) {
  auto w = window_length(args, "width");
  if (!w) return std::move(w).take_error();
  auto h = window_length(args, "height");
  if (!h) return std::move(h).take_error();
  auto unit = args.optional<&json_read::text>("unit");
  if (!unit) return std::move(unit).take_error();
  RequestedSize out{*w, *h, PixelUnit::kLogical};
  if (!*unit || **unit == "logical") return out;
  if (**unit == "physical") {
    out.unit = PixelUnit::kPhysical;
    return out;
  }
  return make_error(args.error("unit", "must be \"logical\" or \"physical\""));
}

bool is_hex_colour(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return false;
  for (size_t i = 1; i < s.size(); ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}

struct Command {
  Result<std::string> (*run)(WindowBackend& w, const std::string& label, const PluginArgs& args);
};

template <WindowAction A>
Result<std::string> action(WindowBackend& w, const std::string& label, const PluginArgs&) {
  return null_or(w.act(label, A));
}

template <WindowSwitch S>
Result<std::string> toggle(WindowBackend& w, const std::string& label, const PluginArgs& args) {
  auto on = args.required<&json_read::boolean>("value");
  if (!on) return std::move(on).take_error();
  return null_or(w.set_switch(label, S, *on));
}

template <WindowQuery Q>
Result<std::string> ask(WindowBackend& w, const std::string& label, const PluginArgs&) {
  return reply_with(w.query(label, Q), [](bool b) { return json(b); });
}

const std::map<std::string, Command, std::less<>>& window_commands() {
  static const std::map<std::string, Command, std::less<>> kCommands = {
      {"hide", {&action<WindowAction::kHide>}},
      {"show", {&action<WindowAction::kShow>}},
      {"close", {&action<WindowAction::kClose>}},
      {"minimize", {&action<WindowAction::kMinimize>}},
      {"toggle_maximize", {&action<WindowAction::kToggleMaximize>}},
      {"center", {&action<WindowAction::kCenter>}},
      {"set_focus", {&action<WindowAction::kFocus>}},
      {"start_dragging", {&action<WindowAction::kStartDragging>}},
      {"set_decorations", {&toggle<WindowSwitch::kDecorations>}},
      {"set_always_on_top", {&toggle<WindowSwitch::kAlwaysOnTop>}},
      {"set_skip_taskbar", {&toggle<WindowSwitch::kSkipTaskbar>}},
      {"set_resizable", {&toggle<WindowSwitch::kResizable>}},
      {"is_maximized", {&ask<WindowQuery::kMaximized>}},
      {"is_minimized", {&ask<WindowQuery::kMinimized>}},
      {"is_focused", {&ask<WindowQuery::kFocused>}},
      {"set_title",
       {[](WindowBackend& w, const std::string& label, const PluginArgs& args) -> Result<std::string> {
         auto title = args.required<&json_read::text>("value");
         if (!title) return std::move(title).take_error();
         return null_or(w.set_title(label, *title));
       }}},
      {"set_size",
       {[](WindowBackend& w, const std::string& label, const PluginArgs& args) -> Result<std::string> {
         auto size = size_arg(args);
         if (!size) return std::move(size).take_error();
         return null_or(w.set_size(label, *size));
       }}},
      {"set_position",
       {[](WindowBackend& w, const std::string& label, const PluginArgs& args) -> Result<std::string> {
         auto at = point_arg(args);
         if (!at) return std::move(at).take_error();
         return null_or(w.set_position(label, *at));
       }}},
      {"scale_factor",
       {[](WindowBackend& w, const std::string& label, const PluginArgs&) -> Result<std::string> {
         return reply_with(w.scale_factor(label), [](double s) { return json(s); });
       }}},
      {"inner_size",
       {[](WindowBackend& w, const std::string& label, const PluginArgs&) -> Result<std::string> {
         return reply_with(w.inner_size(label), &size_json);
       }}},
      {"outer_size",
       {[](WindowBackend& w, const std::string& label, const PluginArgs&) -> Result<std::string> {
         return reply_with(w.outer_rect(label), [](const PixelRect& r) { return size_json(r.size); });
       }}},
      {"outer_position",
       {[](WindowBackend& w, const std::string& label, const PluginArgs&) -> Result<std::string> {
         return reply_with(w.outer_rect(label), [](const PixelRect& r) { return point_json(r.origin); });
       }}},
      {"current_monitor",
       {[](WindowBackend& w, const std::string& label, const PluginArgs&) -> Result<std::string> {
         auto rect = w.outer_rect(label);
         if (!rect) return std::move(rect).take_error();
         return json_reply(monitor_json(monitor_for_rect(w.monitors(), *rect)));
       }}},
  };
  return kCommands;
}

}  // namespace

void WindowPlugin::attach(WindowBackend& backend, const CapabilitySet& capabilities, EventEmitter emit) {
  backend_ = &backend;
  capabilities_ = &capabilities;
  emit_ = std::move(emit);
}

Result<std::string> WindowPlugin::target_label(const CommandCall& call) const {
  const PluginArgs args(call, "window");
  auto named = args.optional<&json_read::text>("label");
  if (!named) return std::move(named).take_error();
  const std::string label = named->value_or(call.window_label);
  if (!capabilities_->names_window(label)) return make_error("window `" + label + "` is not one of ours");
  for (const std::string& open : backend_->labels()) {
    if (open == label) return label;
  }
  return make_error("no window labelled `" + label + "` is open");
}

Result<std::string> WindowPlugin::window_command(const CommandCall& call) {
  if (backend_ == nullptr) return make_error("the window system is not ready");
  const PluginArgs args(call, "window");
  if (call.name == "cursor_position") {
    return reply_with(backend_->cursor_position(), &point_json);
  }
  if (call.name == "monitor_from_point") {
    auto at = point_arg(args);
    if (!at) return std::move(at).take_error();
    return json_reply(monitor_json(monitor_at_point(backend_->monitors(), *at)));
  }
  if (call.name == "get_all_windows") {
    json labels = json::array();
    for (const std::string& label : backend_->labels()) {
      if (capabilities_->names_window(label)) labels.push_back(label);
    }
    return json_reply(labels);
  }
  auto command = window_commands().find(call.name);
  if (command == window_commands().end()) return make_error("command " + args.command() + " not found");
  auto label = target_label(call);
  if (!label) return std::move(label).take_error();
  return command->second.run(*backend_, *label, args);
}

PluginSlot WindowPlugin::window_slot() {
  PluginSlot slot{"window", {}, {}};
  auto run = [this](CommandCall call) { call.respond(window_command(call)); };
  for (const auto& [name, command] : window_commands()) slot.commands[name] = run;
  for (const char* name : {"cursor_position", "monitor_from_point", "get_all_windows"}) slot.commands[name] = run;
  return slot;
}

Result<WindowConfig> WindowPlugin::read_window_spec(const CommandCall& call) const {
  const PluginArgs args(call, "webview");
  WindowConfig spec;
  auto label = args.required<&json_read::text>("label");
  if (!label) return std::move(label).take_error();
  if (!capabilities_->names_window(*label)) {
    return make_error(args.error("label", "window `" + *label + "` is not one of ours"));
  }
  spec.label = *label;
  auto url = args.required<&json_read::text>("url");
  if (!url) return std::move(url).take_error();
  if (url->empty() || (*url)[0] != '/' || url->rfind("//", 0) == 0) {
    return make_error(args.error("url", "must be a page of the front end, starting with one /"));
  }
  spec.page = *url;
  auto title = args.optional<&json_read::text>("title");
  if (!title) return std::move(title).take_error();
  spec.title = title->value_or("");
  auto width = window_length(args, "width");
  if (!width) return std::move(width).take_error();
  auto height = window_length(args, "height");
  if (!height) return std::move(height).take_error();
  spec.width = static_cast<int>(std::lround(*width));
  spec.height = static_cast<int>(std::lround(*height));
  for (auto [key, into] : {std::pair{"minWidth", &spec.min_width}, std::pair{"minHeight", &spec.min_height}}) {
    if (!call.args.contains(key) || call.args.at(key).is_null()) continue;
    auto v = window_length(args, key);
    if (!v) return std::move(v).take_error();
    *into = static_cast<int>(std::lround(*v));
  }
  struct Flag {
    const char* key;
    bool* into;
    bool absent;
  };
  spec.visible = true;
  for (const Flag& f : {Flag{"center", &spec.center, false}, Flag{"decorations", &spec.decorations, true},
                        Flag{"resizable", &spec.resizable, true}}) {
    auto v = args.optional<&json_read::boolean>(f.key);
    if (!v) return std::move(v).take_error();
    *f.into = v->value_or(f.absent);
  }
  auto colour = args.optional<&json_read::text>("backgroundColor");
  if (!colour) return std::move(colour).take_error();
  if (*colour && !is_hex_colour(**colour)) return make_error(args.error("backgroundColor", "must be #RRGGBB"));
  spec.background_color = colour->value_or("");
  return spec;
}

void WindowPlugin::create_webview_window(const CommandCall& call) {
  if (backend_ == nullptr) {
    call.respond(make_error("the window system is not ready"));
    return;
  }
  auto spec = read_window_spec(call);
  if (!spec) {
    call.respond(std::move(spec).take_error());
    return;
  }
  Status opened = backend_->open(*spec);
  json payload = {{"label", spec->label}};
  if (!opened) {
    log_line("[shell] window '" + spec->label + "' not created: " + opened.error());
    payload["error"] = opened.error();
  }
  // The answer first, then the notification, so a caller that starts to
  // listen only once its call returned still hears it.
  call.respond(std::string(null_reply()));
  if (emit_) emit_(opened ? "created" : "error", json_reply(payload), call.window_label);
}

PluginSlot WindowPlugin::webview_slot() {
  PluginSlot slot{"webview", {}, {}};
  slot.commands["create_webview_window"] = [this](CommandCall call) { create_webview_window(call); };
  return slot;
}

void WindowPlugin::on_window_event(const std::string& label, WindowEvent event) {
  if (backend_ == nullptr) return;
  backend_->on_event(label, event);
  if (!emit_) return;
  switch (event) {
    case WindowEvent::kMoved: {
      auto rect = backend_->outer_rect(label);
      if (rect) emit_("moved", json_reply(point_json(rect->origin)), label);
      return;
    }
    case WindowEvent::kResized: {
      auto size = backend_->inner_size(label);
      if (size) emit_("resized", json_reply(size_json(*size)), label);
      return;
    }
    case WindowEvent::kFocusChanged: {
      auto focused = backend_->query(label, WindowQuery::kFocused);
      if (focused) emit_("focus", json_reply(json{{"focused", *focused}}), label);
      return;
    }
    default:
      return;
  }
}

}  // namespace corvane
