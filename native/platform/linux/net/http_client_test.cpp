#include "platform/linux/net/http_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/linux/net/testing/loopback_https.h"
#include "platform/linux/net/testing/waiter.h"

namespace corvane {
namespace {

using testing_support::LoopbackHttps;
using testing_support::Waiter;
using nlohmann::json;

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

// A port that listens but never accepts: the TCP connection stands (the
// kernel completes it), the TLS handshake is never answered.
class SilentPort {
 public:
  SilentPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 8);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~SilentPort() { close(fd_); }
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

  static json echo_of(HttpClient& client, HttpRequest request) {
    auto head = send(client, std::move(request));
    EXPECT_TRUE(head.ok()) << head.error();
    if (!head) return json();
    auto body = read_all(client, head->body_id);
    EXPECT_TRUE(body.ok()) << body.error();
    return body ? json::parse(*body, nullptr, false) : json();
  }

  static std::string header(const HttpResponseHead& head, std::string_view name) {
    for (const auto& [n, v] : head.headers) {
      if (same_header_name(n, name)) return v;
    }
    return "";
  }

  static LoopbackHttps* server_;
  static RefusingPort* refusing_;
  std::unique_ptr<HttpClient> client_;
};

LoopbackHttps* HttpClientTest::server_ = nullptr;
RefusingPort* HttpClientTest::refusing_ = nullptr;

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

TEST_F(HttpClientTest, CancelsARequestAndABody) {
  auto id = client_->open({"GET", server_->url("/hold"), {}, {}});
  ASSERT_TRUE(id.ok());
  Waiter<Result<HttpResponseHead>> held;
  client_->send(*id, held.callback());
  EXPECT_FALSE(held.answered());
  ASSERT_TRUE(client_->cancel(*id).ok());
  auto answer = held.wait();
  ASSERT_TRUE(answer.has_value());
  ASSERT_FALSE(answer->ok());
  EXPECT_NE(answer->error().find("cancelled"), std::string::npos);
  EXPECT_FALSE(client_->cancel(*id).ok());

  // An opened request can be dropped before it is sent.
  auto unsent = client_->open({"GET", server_->url("/echo"), {}, {}});
  ASSERT_TRUE(unsent.ok());
  EXPECT_TRUE(client_->cancel(*unsent).ok());
  Waiter<Result<HttpResponseHead>> gone;
  client_->send(*unsent, gone.callback());
  ASSERT_FALSE(gone.wait()->ok());

  auto head = send(*client_, {"GET", server_->url("/hold-body"), {}, {}});
  ASSERT_TRUE(head.ok()) << head.error();
  auto first = read_chunk(*client_, head->body_id);
  ASSERT_TRUE(first.ok()) << first.error();
  EXPECT_EQ(*first, std::string("hello") + '\0');
  Waiter<Result<std::string>> waiting;
  client_->read_body(head->body_id, waiting.callback());
  EXPECT_FALSE(waiting.answered());
  ASSERT_TRUE(client_->cancel_body(head->body_id).ok());
  auto last = waiting.wait();
  ASSERT_TRUE(last.has_value());
  EXPECT_FALSE(last->ok());
  EXPECT_FALSE(read_chunk(*client_, head->body_id).ok());
  EXPECT_FALSE(client_->cancel_body(head->body_id).ok());
}

TEST_F(HttpClientTest, KeepsCookiesInAPrivateJarAcrossRequestsAndRuns) {
  auto dir = testing_support::make_temp_dir("corvane-jar-");
  ASSERT_TRUE(dir.ok());
  const auto jar = *dir / "cookies.txt";
  {
    auto client = start_client(jar);
    ASSERT_NE(client, nullptr);
    auto set = send(*client, {"GET", server_->url("/set-cookie?name=sid&value=abc123"), {}, {}});
    ASSERT_TRUE(set.ok()) << set.error();
    ASSERT_TRUE(read_all(*client, set->body_id).ok());
    const json echo = echo_of(*client, {"GET", server_->url("/echo"), {}, {}});
    EXPECT_EQ(echo["headers"]["cookie"], "sid=abc123");
  }
  struct stat st {};
  ASSERT_EQ(stat(jar.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  {
    auto client = start_client(jar);
    const json echo = echo_of(*client, {"GET", server_->url("/echo"), {}, {}});
    EXPECT_EQ(echo["headers"]["cookie"], "sid=abc123");
    // A cookie of one host is not sent to another.
    const json other = echo_of(*client, {"GET", server_->url("/open/echo", "localhost"), {}, {}});
    EXPECT_FALSE(other["headers"].contains("cookie"));
  }
  std::filesystem::remove_all(*dir);
}

TEST_F(HttpClientTest, TrustsOnlyTheCertificatesItIsGiven) {
  auto other = LoopbackHttps::start();
  ASSERT_TRUE(other.ok()) << other.error();
  struct Case {
    const char* name;
    std::optional<std::filesystem::path> ca_file;
  };
  const Case cases[] = {
      {"the system's certificates", std::nullopt},
      {"another server's certificate", (*other)->ca_file()},
      {"a file that is not there", server_->folder() / "missing.pem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpClientSettings s = settings(std::nullopt);
    s.ca_file = c.ca_file;
    auto client = HttpClient::start(s);
    ASSERT_TRUE(client.ok()) << client.error();
    auto head = send(**client, {"GET", server_->url("/echo?untrusted"), {}, {}});
    ASSERT_FALSE(head.ok());
    EXPECT_NE(head.error().find("error sending request"), std::string::npos) << head.error();
  }
  // Nothing reached the server that was not trusted.
  const json log = echo_of(*client_, {"GET", server_->url("/log"), {}, {}});
  for (const auto& path : log) EXPECT_NE(path.get<std::string>(), "/echo?untrusted") << path;
}

TEST_F(HttpClientTest, TheConnectTimeoutEndsOnlyTheConnecting) {
  SilentPort silent;
  HttpClientSettings s = settings(std::nullopt);
  s.allow.push_back("https://127.0.0.1:" + std::to_string(silent.port()) + "/**");
  // Long enough for the handshake with the test server to stay inside it:
  // under a sanitizer, or at the low priority the test run gives the native
  // tests on a loaded machine, it passed a second.
  s.connect_timeout_ms = 3000;
  auto client = HttpClient::start(s);
  ASSERT_TRUE(client.ok());

  auto stuck = send(**client, {"GET", "https://127.0.0.1:" + std::to_string(silent.port()) + "/", {}, {}});
  ASSERT_FALSE(stuck.ok());
  EXPECT_NE(stuck.error().find("error sending request"), std::string::npos) << stuck.error();

  // An answer that is slower than the connect timeout is still waited for.
  auto id = (*client)->open({"GET", server_->url("/hold"), {}, {}});
  ASSERT_TRUE(id.ok());
  Waiter<Result<HttpResponseHead>> held;
  (*client)->send(*id, held.callback());
  const auto early = held.wait(std::chrono::milliseconds(4500));
  EXPECT_FALSE(early.has_value()) << (early->ok() ? std::string("answered") : early->error());
  ASSERT_TRUE((*client)->cancel(*id).ok());
  auto answer = held.wait();
  ASSERT_TRUE(answer.has_value());
  ASSERT_FALSE(answer->ok());
  EXPECT_NE(answer->error().find("cancelled"), std::string::npos) << answer->error();
}

// An HTTP/1.1 server gets a few connections per host; an abandoned exchange
// must not keep one.
TEST_F(HttpClientTest, AbandonedExchangesGiveTheirConnectionsBack) {
  auto started = LoopbackHttps::start(LoopbackHttps::Options{std::nullopt, true});
  ASSERT_TRUE(started.ok()) << started.error();
  const LoopbackHttps& h1 = **started;
  HttpClientSettings s;
  s.allow = {"https://127.0.0.1:" + std::to_string(h1.port()) + "/**"};
  s.ca_file = h1.ca_file();
  auto client = HttpClient::start(s);
  ASSERT_TRUE(client.ok());

  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    auto id = (*client)->open({"GET", h1.url("/hold"), {}, {}});
    ASSERT_TRUE(id.ok());
    Waiter<Result<HttpResponseHead>> held;
    (*client)->send(*id, held.callback());
    ASSERT_TRUE((*client)->cancel(*id).ok());
    ASSERT_TRUE(held.wait().has_value());

    auto head = send(**client, {"GET", h1.url("/hold-body"), {}, {}});
    ASSERT_TRUE(head.ok()) << head.error();
    ASSERT_TRUE(read_chunk(**client, head->body_id).ok());
    ASSERT_TRUE((*client)->cancel_body(head->body_id).ok());

    auto redirected = send(**client, {"GET", h1.url("/redirect?to=/status/200"), {}, {}});
    ASSERT_TRUE(redirected.ok()) << redirected.error();
    ASSERT_TRUE(read_all(**client, redirected->body_id).ok());
  }
  const json echo = echo_of(**client, {"GET", h1.url("/echo"), {}, {}});
  EXPECT_EQ(echo["path"], "/echo");
}

TEST_F(HttpClientTest, StoppingAnswersWhatIsStillWaiting) {
  auto client = start_client(std::nullopt);
  ASSERT_NE(client, nullptr);
  auto id = client->open({"GET", server_->url("/hold"), {}, {}});
  ASSERT_TRUE(id.ok());
  Waiter<Result<HttpResponseHead>> held;
  client->send(*id, held.callback());
  auto head = send(*client, {"GET", server_->url("/hold-body"), {}, {}});
  ASSERT_TRUE(head.ok()) << head.error();
  ASSERT_TRUE(read_chunk(*client, head->body_id).ok());
  Waiter<Result<std::string>> reading;
  client->read_body(head->body_id, reading.callback());
  // One more that is sent and never looked at again.
  auto unread = client->open({"GET", server_->url("/bytes?n=300000"), {}, {}});
  ASSERT_TRUE(unread.ok());
  client->send(*unread, [](Result<HttpResponseHead>) {});

  client.reset();
  auto answer = held.wait(std::chrono::seconds(0));
  ASSERT_TRUE(answer.has_value());
  ASSERT_FALSE(answer->ok());
  EXPECT_NE(answer->error().find("stopped"), std::string::npos) << answer->error();
  auto chunk = reading.wait(std::chrono::seconds(0));
  ASSERT_TRUE(chunk.has_value());
  EXPECT_FALSE(chunk->ok());
}

// The jar file is the Netscape format that other HTTP stacks write too, with
// HttpOnly cookies marked "#HttpOnly_".
TEST_F(HttpClientTest, ReadsAJarFileInTheNetscapeFormat) {
  auto dir = testing_support::make_temp_dir("corvane-jar-");
  ASSERT_TRUE(dir.ok());
  const auto jar = *dir / "cookies.txt";
  {
    std::ofstream out(jar);
    out << "# Netscape HTTP Cookie File\n\n"
        << "#HttpOnly_127.0.0.1\tFALSE\t/\tTRUE\t4102444800\tsid\tabc123\n"
        << "127.0.0.1\tFALSE\t/\tTRUE\t946684800\told\tgone\n";
  }
  auto client = start_client(jar);
  ASSERT_NE(client, nullptr);
  const json echo = echo_of(*client, {"GET", server_->url("/echo"), {}, {}});
  EXPECT_EQ(echo["headers"]["cookie"], "sid=abc123");  // the expired one is not sent
  std::filesystem::remove_all(*dir);
}

}  // namespace
}  // namespace corvane
