// Test support: the HTTP client's tests' fixture, one loopback HTTPS server
// for the whole suite and a client of their own for each test, with the
// helpers that send a request and read its body to the end.
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/linux/net/http_client.h"
#include "platform/linux/net/testing/loopback_https.h"
#include "platform/linux/net/testing/waiter.h"

namespace corvane::testing_support {

// A port that is bound but never listens: connecting to it is refused at once.
class RefusingPort {
 public:
  RefusingPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~RefusingPort() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class HttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto started = LoopbackHttps::start();
    ASSERT_TRUE(started.ok()) << started.error();
    server_ = std::move(started).value().release();
    refusing_ = new RefusingPort();
  }
  static void TearDownTestSuite() {
    delete server_;
    delete refusing_;
  }

  void SetUp() override {
    ASSERT_NE(server_, nullptr);
    client_ = start_client(std::nullopt);
  }

  static HttpClientSettings settings(std::optional<std::filesystem::path> jar) {
    const std::string p = std::to_string(server_->port());
    HttpClientSettings s;
    s.allow = {"https://127.0.0.1:" + p + "/**", "https://localhost:" + p + "/open/**",
               "https://127.0.0.1:" + std::to_string(refusing_->port()) + "/**"};
    s.cookie_jar = std::move(jar);
    s.ca_file = server_->ca_file();
    s.connect_timeout_ms = 5000;
    return s;
  }

  static std::unique_ptr<HttpClient> start_client(std::optional<std::filesystem::path> jar) {
    auto c = HttpClient::start(settings(std::move(jar)));
    EXPECT_TRUE(c.ok()) << c.error();
    return c.ok() ? std::move(c).value() : nullptr;
  }

  static Result<HttpResponseHead> send(HttpClient& client, HttpRequest request) {
    auto id = client.open(std::move(request));
    if (!id) return std::move(id).take_error();
    Waiter<Result<HttpResponseHead>> head;
    client.send(*id, head.callback());
    auto got = head.wait();
    if (!got) return make_error("no answer to the send");
    return std::move(*got);
  }

  static Result<std::string> read_chunk(HttpClient& client, uint64_t body_id) {
    Waiter<Result<std::string>> chunk;
    client.read_body(body_id, chunk.callback());
    auto got = chunk.wait();
    if (!got) return make_error("no answer to the read");
    return std::move(*got);
  }

  // Reads a body to its end; every chunk must be well framed.
  static Result<std::string> read_all(HttpClient& client, uint64_t body_id, int* chunks = nullptr) {
    std::string body;
    for (int i = 0; i < 10000; ++i) {
      auto chunk = read_chunk(client, body_id);
      if (!chunk) return chunk;
      if (chunk->empty()) return make_error("an empty chunk");
      if (chunk->back() == '\1') {
        if (chunk->size() != 1) return make_error("the end chunk carries bytes");
        return body;
      }
      if (chunk->back() != '\0') return make_error("a chunk without its flag");
      if (chunks != nullptr) ++*chunks;
      body.append(*chunk, 0, chunk->size() - 1);
    }
    return make_error("the body never ended");
  }

  static nlohmann::json echo_of(HttpClient& client, HttpRequest request) {
    auto head = send(client, std::move(request));
    EXPECT_TRUE(head.ok()) << head.error();
    if (!head) return nlohmann::json();
    auto body = read_all(client, head->body_id);
    EXPECT_TRUE(body.ok()) << body.error();
    return body ? nlohmann::json::parse(*body, nullptr, false) : nlohmann::json();
  }

  static std::string header(const HttpResponseHead& head, std::string_view name) {
    for (const auto& [n, v] : head.headers) {
      if (same_header_name(n, name)) return v;
    }
    return "";
  }

  inline static LoopbackHttps* server_ = nullptr;
  inline static RefusingPort* refusing_ = nullptr;
  std::unique_ptr<HttpClient> client_;
};

}  // namespace corvane::testing_support
