#include "platform/linux/net/http_client.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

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
