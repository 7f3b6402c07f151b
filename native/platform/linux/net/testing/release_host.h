// Test support: a release host on loopback HTTPS with two minisign key pairs
// ("a" signs, "b" is another key), a package signed by "a" with both
// algorithms ("package.ED", "package.Ed"), a tampered copy, and feeds the
// test publishes. Everything is made by openssl and minisign for this run.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "common/result.h"
#include "platform/linux/net/testing/loopback_https.h"

namespace corvane::testing_support {

std::string read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, std::string_view bytes);
std::string base64(std::string_view bytes);

class ReleaseHost {
 public:
  static Result<std::unique_ptr<ReleaseHost>> start();
  ~ReleaseHost();

  // The configured form of key "a" or "b": the Base64 of its .pub file.
  std::string pubkey(const std::string& name) const;
  std::string package() const { return read_file(dir_ / "package.bin"); }
  // A feed offering `version` of `package_file` ("package.bin" or
  // "tampered.bin") with the signature in `signature_file`.
  nlohmann::json feed(const std::string& version, const std::string& package_file = "package.bin",
                      const std::string& signature_file = "package.ED") const;
  // Publishes `feed` under `name`; answers its address.
  std::string publish(const std::string& name, const nlohmann::json& feed) const;

  const LoopbackHttps& server() const { return *server_; }

 private:
  ReleaseHost() = default;
  std::filesystem::path dir_;
  std::unique_ptr<LoopbackHttps> server_;
};

}  // namespace corvane::testing_support
