#include "platform/linux/net/http_client.h"
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/linux/net/testing/http_client_fixture.h"
#include "platform/linux/net/testing/loopback_https.h"
#include "platform/linux/net/testing/waiter.h"

namespace corvane {
namespace {

using testing_support::HttpClientTest;
using testing_support::LoopbackHttps;
using testing_support::Waiter;
using nlohmann::json;

TEST_F(HttpClientTest, AnswersStatusesOverHttp2) {
  struct Case {
    int status;
    const char* text;
    bool has_body;
  };
  const Case cases[] = {{200, "OK", true},           {201, "Created", true}, {404, "Not Found", true},
                        {500, "Internal Server Error", true}, {204, "No Content", false},
                        {304, "Not Modified", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    auto head = send(*client_, {"GET", server_->url("/status/" + std::to_string(c.status)), {}, {}});
    ASSERT_TRUE(head.ok()) << head.error();
    EXPECT_EQ(head->status, c.status);
    EXPECT_EQ(head->status_text, c.text);
    EXPECT_EQ(head->url, server_->url("/status/" + std::to_string(c.status)));
    EXPECT_EQ(header(*head, "content-type"), "text/plain");
    auto body = read_all(*client_, head->body_id);
    // A bodiless answer has nothing to read; the front end never asks.
    EXPECT_EQ(body.ok(), c.has_body);
    if (c.has_body && body) {
      EXPECT_EQ(*body, "status " + std::to_string(c.status));
    }
  }
  const json echo = echo_of(*client_, {"GET", server_->url("/echo"), {}, {}});
  EXPECT_EQ(echo["httpVersion"], "2.0");
}

TEST_F(HttpClientTest, SpeaksHttp11WithChunkedBodiesToo) {
  auto started = LoopbackHttps::start(LoopbackHttps::Options{std::nullopt, true});
  ASSERT_TRUE(started.ok()) << started.error();
  const LoopbackHttps& h1 = **started;
  HttpClientSettings s;
  s.allow = {"https://127.0.0.1:" + std::to_string(h1.port()) + "/**"};
  s.ca_file = h1.ca_file();
  auto client = HttpClient::start(s);
  ASSERT_TRUE(client.ok());

  const json echo = echo_of(**client, {"GET", h1.url("/echo"), {}, {}});
  EXPECT_EQ(echo["httpVersion"], "1.1");
  auto missing = send(**client, {"GET", h1.url("/nothing-here"), {}, {}});
  ASSERT_TRUE(missing.ok()) << missing.error();
  EXPECT_EQ(missing->status, 404);
  EXPECT_EQ(missing->status_text, "Not Found");  // the server's own reason phrase
  ASSERT_TRUE(read_all(**client, missing->body_id).ok());

  auto chunked = send(**client, {"GET", h1.url("/chunks?n=4&size=2"), {}, {}});
  ASSERT_TRUE(chunked.ok()) << chunked.error();
  EXPECT_EQ(header(*chunked, "transfer-encoding"), "chunked");
  auto body = read_all(**client, chunked->body_id);
  ASSERT_TRUE(body.ok()) << body.error();
  EXPECT_EQ(*body, "aabbccdd");
}

TEST_F(HttpClientTest, SendsTheMethodHeadersAndBody) {
  const json post = echo_of(*client_, {"post",
                                       server_->url("/echo"),
                                       {{"Content-Type", "application/json"}, {"x-tenant-id", "acme"}},
                                       std::string("{\"hours\":2}")});
  EXPECT_EQ(post["method"], "POST");
  EXPECT_EQ(post["headers"]["content-type"], "application/json");
  EXPECT_EQ(post["headers"]["x-tenant-id"], "acme");
  EXPECT_EQ(post["body"], "{\"hours\":2}");

  // No body type is made up when the caller gave none.
  const json patch = echo_of(*client_, {"PATCH", server_->url("/echo"), {}, std::string("raw")});
  EXPECT_EQ(patch["method"], "PATCH");
  EXPECT_FALSE(patch["headers"].contains("content-type"));
  EXPECT_EQ(patch["body"], "raw");

  const json del = echo_of(*client_, {"DELETE", server_->url("/echo?id=1"), {}, {}});
  EXPECT_EQ(del["method"], "DELETE");
  EXPECT_EQ(del["path"], "/echo?id=1");
}

TEST_F(HttpClientTest, RefusesWhatItMustNotSend) {
  struct Case {
    HttpRequest request;
    const char* error_part;
  };
  const Case cases[] = {
      {{"GET", "https://example.com/", {}, {}}, "not allowed"},
      {{"GET", server_->url("/echo", "localhost"), {}, {}}, "not allowed"},
      {{"GET", "file:///etc/passwd", {}, {}}, "not allowed"},
      {{"GET", server_->url("/echo"), {{"X-Evil", "a\r\nHost: other"}}, {}}, "invalid value"},
      {{"GET", server_->url("/echo"), {{"Bad Name", "x"}}, {}}, "invalid header name"},
      {{"GE T", server_->url("/echo"), {}, {}}, "invalid HTTP method"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.url);
    auto id = client_->open(c.request);
    ASSERT_FALSE(id.ok());
    EXPECT_NE(id.error().find(c.error_part), std::string::npos) << id.error();
  }
  Waiter<Result<HttpResponseHead>> unknown;
  client_->send(999999, unknown.callback());
  auto got = unknown.wait();
  ASSERT_TRUE(got && !got->ok());
}

TEST_F(HttpClientTest, ReadsChunkedAndLargeBodiesInFramedChunks) {
  auto head = send(*client_, {"GET", server_->url("/chunks?n=5&size=3"), {}, {}});
  ASSERT_TRUE(head.ok()) << head.error();
  auto body = read_all(*client_, head->body_id);
  ASSERT_TRUE(body.ok()) << body.error();
  EXPECT_EQ(*body, "aaabbbcccdddeee");
  // Once ended, the body is gone.
  EXPECT_FALSE(read_chunk(*client_, head->body_id).ok());

  constexpr int kSize = 700000;
  auto big = send(*client_, {"GET", server_->url("/bytes?n=" + std::to_string(kSize)), {}, {}});
  ASSERT_TRUE(big.ok()) << big.error();
  int chunks = 0;
  auto bytes = read_all(*client_, big->body_id, &chunks);
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  ASSERT_EQ(bytes->size(), static_cast<size_t>(kSize));
  for (int i = 0; i < kSize; ++i) {
    if (static_cast<unsigned char>((*bytes)[i]) != i % 251) FAIL() << "byte " << i;
  }
  EXPECT_GE(chunks, 3);  // no chunk is larger than the bridge's limit
}

TEST_F(HttpClientTest, FollowsRedirectsInsideTheAllowList) {
  const std::string open_echo = server_->url("/open/echo", "localhost");
  struct Case {
    const char* name;
    std::string to;
    int status;
    const char* method;
    std::string final_url;
    const char* final_method;
    bool keeps_session;
  };
  const Case cases[] = {
      {"same origin", "/echo", 302, "GET", server_->url("/echo"), "GET", true},
      {"same origin, 307 keeps POST", server_->url("/echo"), 307, "POST", server_->url("/echo"), "POST", true},
      {"same origin, 303 turns POST into GET", "/echo", 303, "POST", server_->url("/echo"), "GET", true},
      {"another allowed origin", open_echo, 308, "GET", open_echo, "GET", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string start = server_->url("/redirect?status=" + std::to_string(c.status) + "&to=" + c.to);
    HttpRequest request{c.method,
                        start,
                        {{"Authorization", "Bearer secret"}, {"x-tenant-id", "acme"}, {"x-timer-agent", "1"}},
                        std::string(c.method) == "POST" ? std::optional<std::string>("{}") : std::nullopt};
    auto head = send(*client_, request);
    ASSERT_TRUE(head.ok()) << head.error();
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->url, c.final_url);
    auto body = read_all(*client_, head->body_id);
    ASSERT_TRUE(body.ok()) << body.error();
    const json echo = json::parse(*body);
    EXPECT_EQ(echo["method"], c.final_method);
    EXPECT_EQ(echo["headers"].contains("authorization"), c.keeps_session);
    EXPECT_EQ(echo["headers"].contains("x-tenant-id"), c.keeps_session);
    EXPECT_EQ(echo["headers"]["x-timer-agent"], "1");
  }
}

TEST_F(HttpClientTest, RefusesARedirectOutOfTheAllowList) {
  for (const std::string& to : {server_->url("/leak/echo", "localhost"), std::string("https://example.com/leak"),
                                std::string("http://127.0.0.1:") + std::to_string(server_->port()) + "/leak/echo"}) {
    SCOPED_TRACE(to);
    auto head = send(*client_, {"GET", server_->url("/redirect?to=" + to), {{"Authorization", "Bearer s"}}, {}});
    ASSERT_FALSE(head.ok());
    EXPECT_NE(head.error().find("redirect refused"), std::string::npos) << head.error();
  }
  // The refused hop never left the process.
  const json log = echo_of(*client_, {"GET", server_->url("/log"), {}, {}});
  for (const auto& path : log) EXPECT_NE(path.get<std::string>().rfind("/leak", 0), 0u) << path;
}

TEST_F(HttpClientTest, TransportFailuresFailTheSend) {
  auto refused = send(*client_, {"GET", "https://127.0.0.1:" + std::to_string(refusing_->port()) + "/", {}, {}});
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().find("error sending request"), std::string::npos) << refused.error();

  // Without the test's certificate the server is not trusted.
  HttpClientSettings s = settings(std::nullopt);
  s.ca_file = server_->folder() / "key.pem";
  auto untrusting = HttpClient::start(s);
  ASSERT_TRUE(untrusting.ok());
  auto tls = send(**untrusting, {"GET", server_->url("/status/200"), {}, {}});
  ASSERT_FALSE(tls.ok());
  EXPECT_NE(tls.error().find("error sending request"), std::string::npos) << tls.error();
}

// Without desktop proxy settings, the system resolver takes them from the environment.
TEST_F(HttpClientTest, GoesThroughTheProxyOfTheEnvironment) {
  auto proxy = testing_support::start_program({"node", CORVANE_NET_TESTING_DIR "/connect_proxy.mjs"});
  ASSERT_TRUE(proxy.ok()) << proxy.error();
  auto line = testing_support::read_line(*proxy, 15000);
  ASSERT_TRUE(line.ok()) << line.error();
  const std::string proxy_url = "http://127.0.0.1:" + std::to_string(json::parse(*line)["port"].get<int>());

  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved;
  for (const char* name : {"https_proxy", "HTTPS_PROXY", "no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY"}) {
    const char* v = std::getenv(name);
    saved.push_back({name, v != nullptr ? std::optional<std::string>(v) : std::nullopt});
    unsetenv(name);
  }
  setenv("https_proxy", proxy_url.c_str(), 1);
  HttpClientSettings s = settings(std::nullopt);
  s.allow.push_back(proxy_url + "/**");
  auto client = HttpClient::start(s);
  ASSERT_TRUE(client.ok());
  const json echo = echo_of(**client, {"GET", server_->url("/echo"), {}, {}});
  const json connects = echo_of(**client, {"GET", proxy_url + "/connects", {}, {}});
  for (const Saved& v : saved) {
    if (v.value) {
      setenv(v.name, v.value->c_str(), 1);
    } else {
      unsetenv(v.name);
    }
  }
  testing_support::stop_program(*proxy);
  EXPECT_EQ(echo["path"], "/echo");
  EXPECT_EQ(connects, json::array({"127.0.0.1:" + std::to_string(server_->port())}));
}

}  // namespace
}  // namespace corvane
