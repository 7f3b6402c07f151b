// Test support: the loopback HTTPS server (https_test_server.mjs) with a
// self-signed certificate for 127.0.0.1 and localhost made by openssl for
// this run. One per test suite; it ends when the object goes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"
#include "platform/linux/net/testing/child_process.h"

namespace corvane::testing_support {

class LoopbackHttps {
 public:
  struct Options {
    std::optional<std::filesystem::path> files;  // served under /files/ when given
    bool http1_only = false;                      // no HTTP/2 offered
  };
  static Result<std::unique_ptr<LoopbackHttps>> start(Options options);
  static Result<std::unique_ptr<LoopbackHttps>> start() { return start(Options{}); }
  ~LoopbackHttps();

  int port() const { return port_; }
  const std::filesystem::path& ca_file() const { return cert_; }
  const std::filesystem::path& folder() const { return dir_; }
  // "https://<host>:<port><path>".
  std::string url(std::string_view path, std::string_view host = "127.0.0.1") const;

 private:
  LoopbackHttps() = default;
  std::filesystem::path dir_;
  std::filesystem::path cert_;
  RunningProgram server_;
  int port_ = 0;
};

}  // namespace corvane::testing_support
