// The application configuration: identity, the window that exists at start,
// the plugins' settings and scopes. It is fixed at build time (native/config/)
// and read once while the start-up context is built; afterwards it is
// immutable and may be read from any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/result.h"

namespace corvane {

struct WindowConfig {
  std::string label;
  std::string page;  // path of the embedded front end, "/" or "/?window=..."
  std::string title;
  int width = 0;  // logical pixels
  int height = 0;
  std::optional<int> min_width;
  std::optional<int> min_height;
  bool center = false;
  bool decorations = true;
  bool shadow = true;
  bool resizable = true;
  bool maximizable = true;
  bool visible = true;
  bool always_on_top = false;
  bool skip_taskbar = false;
  std::string background_color;  // "#RRGGBB"
};

struct UpdaterConfig {
  std::vector<std::string> endpoints;
  std::string pubkey;  // minisign public key, Base64
  std::string install_mode;
};

struct AppConfig {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::string package_name;
  std::vector<std::string> authors;
  std::string description;
  std::string dev_url;
  std::string dist_dir;
  std::vector<std::string> icons;
  std::vector<WindowConfig> windows;
  std::optional<std::string> csp;
  UpdaterConfig updater;
  std::vector<std::string> http_allow;  // URL patterns, "**" for any path
  std::vector<std::string> fs_scope;
  std::vector<std::string> open_path_scope;
  std::vector<std::string> open_url_scope;
  std::string api_base_url;      // origin of the service
  std::string release_base_url;  // origin of the release host

  // The configured window of that label, or nullptr.
  const WindowConfig* window(const std::string& label) const;
};

// Reads the configuration document; the error names the offending key.
Result<AppConfig> parse_app_config(const nlohmann::json& doc);

}  // namespace corvane
