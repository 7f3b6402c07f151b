#include "platform/linux/net/testing/release_host.h"

#include <sodium.h>

#include <fstream>
#include <sstream>

#include "platform/linux/net/testing/child_process.h"

namespace corvane::testing_support {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_file(const fs::path& p, std::string_view bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::string base64(std::string_view bytes) {
  std::string out(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();  // the terminating NUL
  return out;
}

Result<std::unique_ptr<ReleaseHost>> ReleaseHost::start() {
  auto dir = make_temp_dir("corvane-release-");
  if (!dir) return std::move(dir).take_error();
  std::unique_ptr<ReleaseHost> host(new ReleaseHost());
  host->dir_ = *dir;
  const fs::path& d = host->dir_;
  for (const std::string k : {"a", "b"}) {
    auto made = run_program({"minisign", "-G", "-W", "-p", (d / (k + ".pub")).string(), "-s", (d / (k + ".key")).string()});
    if (!made) return std::move(made).take_error();
  }
  std::string package = "#!/bin/sh\necho corvane 1.27.0\n";
  package += std::string(300000, '#');
  write_file(d / "package.bin", package);
  package[100] ^= 1;
  write_file(d / "tampered.bin", package);
  for (const auto& [name, legacy] : {std::pair{"package.ED", false}, std::pair{"package.Ed", true}}) {
    std::vector<std::string> argv = {"minisign", "-S", "-s", (d / "a.key").string(), "-m", (d / "package.bin").string(),
                                     "-x", (d / name).string()};
    if (legacy) argv.push_back("-l");
    auto signed_ = run_program(argv);
    if (!signed_) return std::move(signed_).take_error();
  }
  auto server = LoopbackHttps::start(LoopbackHttps::Options{d, false});
  if (!server) return std::move(server).take_error();
  host->server_ = std::move(server).value();
  return host;
}

ReleaseHost::~ReleaseHost() {
  server_.reset();
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

std::string ReleaseHost::pubkey(const std::string& name) const { return base64(read_file(dir_ / (name + ".pub"))); }

nlohmann::json ReleaseHost::feed(const std::string& version, const std::string& package_file,
                                 const std::string& signature_file) const {
  return nlohmann::json{
      {"version", version},
      {"notes", "Faster timer bar"},
      {"pub_date", "2026-12-01T10:00:00Z"},
      {"platforms",
       {{"linux-x86_64",
         {{"url", server_->url("/files/" + package_file)}, {"signature", base64(read_file(dir_ / signature_file))}}}}}};
}

std::string ReleaseHost::publish(const std::string& name, const nlohmann::json& feed) const {
  write_file(dir_ / name, feed.dump());
  return server_->url("/files/" + name);
}

}  // namespace corvane::testing_support
