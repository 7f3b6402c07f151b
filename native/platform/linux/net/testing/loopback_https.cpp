#include "platform/linux/net/testing/loopback_https.h"

#include <nlohmann/json.hpp>

namespace corvane::testing_support {

Result<std::unique_ptr<LoopbackHttps>> LoopbackHttps::start(Options options) {
  auto dir = make_temp_dir("corvane-https-");
  if (!dir) return std::move(dir).take_error();
  std::unique_ptr<LoopbackHttps> out(new LoopbackHttps());
  out->dir_ = *dir;
  out->cert_ = *dir / "cert.pem";
  const std::string key = (*dir / "key.pem").string();
  auto made = run_program({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                           "-nodes", "-keyout", key, "-out", out->cert_.string(), "-days", "1", "-subj",
                           "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"});
  if (!made) return std::move(made).take_error();

  std::vector<std::string> argv = {"node", CORVANE_NET_TESTING_DIR "/https_test_server.mjs", "--cert",
                                   out->cert_.string(), "--key", key};
  if (options.files) {
    argv.push_back("--files");
    argv.push_back(options.files->string());
  }
  if (options.http1_only) {
    argv.push_back("--http1");
    argv.push_back("yes");
  }
  auto server = start_program(argv);
  if (!server) return std::move(server).take_error();
  out->server_ = *server;
  auto line = read_line(out->server_, 15000);
  if (!line) return make_error("the test server did not start: " + line.error());
  const auto ready = nlohmann::json::parse(*line, nullptr, false);
  if (!ready.is_object() || !ready.contains("port")) return make_error("the test server said: " + *line);
  out->port_ = ready["port"].get<int>();
  return out;
}

LoopbackHttps::~LoopbackHttps() {
  stop_program(server_);
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::string LoopbackHttps::url(std::string_view path, std::string_view host) const {
  return "https://" + std::string(host) + ":" + std::to_string(port_) + std::string(path);
}

}  // namespace corvane::testing_support
