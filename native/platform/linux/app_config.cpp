#include "platform/linux/app_config.h"

#include <cctype>
#include <initializer_list>

#include "platform/linux/config_reader.h"

namespace corvane {
namespace {

using config_reader::Json;

template <typename T>
Status put(Result<T> got, T& into) {
  if (!got) return std::move(got).take_error();
  into = std::move(got).value();
  return {};
}

// The first failure of a list of steps, read in the order written.
Status first_failure(std::initializer_list<Status> steps) {
  for (const Status& s : steps) {
    if (!s) return make_error(s.error());
  }
  return {};
}

bool is_hex_colour(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return false;
  for (size_t i = 1; i < s.size(); ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  }
  return true;
}

bool is_window_label(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

// "https://host" or "https://host:port": the services are addressed by origin,
// their paths are the front end's business.
bool is_https_origin(const std::string& s) {
  constexpr std::string_view kPrefix = "https://";
  if (s.rfind(kPrefix, 0) != 0 || s.size() == kPrefix.size()) return false;
  bool in_port = false;
  for (size_t i = kPrefix.size(); i < s.size(); ++i) {
    const char c = s[i];
    if (c == ':' && !in_port && i > kPrefix.size() && i + 1 < s.size()) {
      in_port = true;
      continue;
    }
    const bool ok = in_port ? std::isdigit(static_cast<unsigned char>(c)) != 0
                            : (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-');
    if (!ok) return false;
  }
  return true;
}

// The object at a dotted path ("plugins.updater"), or an empty object when a
// step is missing, so that the reader then names the missing key itself.
const Json& at_path(const Json& doc, std::string_view path) {
  static const Json kEmpty = Json::object();
  const Json* at = &doc;
  while (!path.empty()) {
    const size_t dot = path.find('.');
    const std::string key(path.substr(0, dot));
    if (!at->is_object() || !at->contains(key)) return kEmpty;
    at = &at->at(key);
    path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
  }
  return *at;
}

Result<WindowConfig> read_window(const Json& w, const std::string& where) {
  using namespace config_reader;
  WindowConfig out;
  Status read = first_failure({
      put(text(w, where, "label"), out.label),
      put(text(w, where, "page"), out.page),
      put(text(w, where, "title"), out.title),
      put(positive_int(w, where, "width"), out.width),
      put(positive_int(w, where, "height"), out.height),
      put(optional_positive_int(w, where, "min_width"), out.min_width),
      put(optional_positive_int(w, where, "min_height"), out.min_height),
      put(flag(w, where, "center"), out.center),
      put(flag(w, where, "decorations"), out.decorations),
      put(flag(w, where, "shadow"), out.shadow),
      put(flag(w, where, "resizable"), out.resizable),
      put(flag(w, where, "maximizable"), out.maximizable),
      put(flag(w, where, "visible"), out.visible),
      put(flag(w, where, "always_on_top"), out.always_on_top),
      put(flag(w, where, "skip_taskbar"), out.skip_taskbar),
      put(text(w, where, "background_color"), out.background_color),
  });
  if (!read) return std::move(read).take_error();
  if (!is_window_label(out.label)) return make_error("`" + where + ".label` must be a lower-case word");
  if (out.page.empty() || out.page[0] != '/') return make_error("`" + where + ".page` must start with /");
  if (!is_hex_colour(out.background_color)) {
    return make_error("`" + where + ".background_color` must be #RRGGBB");
  }
  return out;
}

}  // namespace

const WindowConfig* AppConfig::window(const std::string& label) const {
  for (const WindowConfig& w : windows) {
    if (w.label == label) return &w;
  }
  return nullptr;
}

Result<AppConfig> parse_app_config(const Json& doc) {
  using namespace config_reader;
  AppConfig c;
  auto section = [&doc](std::string_view path) -> const Json& { return at_path(doc, path); };
  Status read = first_failure({
      put(text(doc, "", "product_name"), c.product_name),
      put(text(doc, "", "version"), c.version),
      put(text(doc, "", "identifier"), c.identifier),
      put(text(doc, "", "package_name"), c.package_name),
      put(texts(doc, "", "authors"), c.authors),
      put(text(doc, "", "description"), c.description),
      put(text(section("build"), "build", "dev_url"), c.dev_url),
      put(text(section("build"), "build", "dist_dir"), c.dist_dir),
      put(texts(section("bundle"), "bundle", "icons"), c.icons),
      put(optional_text(section("security"), "security", "csp"), c.csp),
      put(texts(section("plugins.updater"), "plugins.updater", "endpoints"), c.updater.endpoints),
      put(text(section("plugins.updater"), "plugins.updater", "pubkey"), c.updater.pubkey),
      put(text(section("plugins.updater.windows"), "plugins.updater.windows", "install_mode"),
          c.updater.install_mode),
      put(texts(section("plugins.http"), "plugins.http", "allow"), c.http_allow),
      put(texts(section("plugins.fs"), "plugins.fs", "scope"), c.fs_scope),
      put(texts(section("plugins.opener"), "plugins.opener", "open_path"), c.open_path_scope),
      put(texts(section("plugins.opener"), "plugins.opener", "open_url"), c.open_url_scope),
      put(text(section("services"), "services", "api_base_url"), c.api_base_url),
      put(text(section("services"), "services", "release_base_url"), c.release_base_url),
  });
  if (!read) return std::move(read).take_error();

  auto windows = member(doc, "", "windows");
  if (!windows) return std::move(windows).take_error();
  if (!(*windows)->is_array()) return make_error("`windows` must be a list");
  for (size_t i = 0; i < (*windows)->size(); ++i) {
    auto w = read_window((**windows)[i], "windows[" + std::to_string(i) + "]");
    if (!w) return std::move(w).take_error();
    if (c.window(w->label) != nullptr) return make_error("window `" + w->label + "` is configured twice");
    c.windows.push_back(std::move(w).value());
  }
  if (c.identifier.empty()) return make_error("`identifier` must not be empty");
  if (c.window("main") == nullptr) return make_error("the window `main` is not configured");
  if (!is_https_origin(c.api_base_url)) {
    return make_error("`services.api_base_url` must be an https origin, got \"" + c.api_base_url + "\"");
  }
  if (!is_https_origin(c.release_base_url)) {
    return make_error("`services.release_base_url` must be an https origin, got \"" + c.release_base_url +
                      "\"");
  }
  if (c.updater.endpoints.empty()) return make_error("`plugins.updater.endpoints` must not be empty");
  for (const std::string& e : c.updater.endpoints) {
    if (e.rfind("https://", 0) != 0) return make_error("updater endpoint \"" + e + "\" must use https");
  }
  return c;
}

}  // namespace corvane
