#include "platform/linux/net/http_plugin.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/linux/net/body_chunks.h"
#include "platform/linux/net/testing/loopback_https.h"
#include "platform/linux/net/testing/waiter.h"

namespace corvane {
namespace {

using nlohmann::json;
using testing_support::LoopbackHttps;
using testing_support::Waiter;

// The front end's four steps, as JSON over the plugin's slot.
class HttpPluginTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto started = LoopbackHttps::start();
    ASSERT_TRUE(started.ok()) << started.error();
    server_ = std::move(started).value().release();
  }
  static void TearDownTestSuite() { delete server_; }

  void SetUp() override {
    ASSERT_NE(server_, nullptr);
    HttpClientSettings s;
    s.allow = {"https://127.0.0.1:" + std::to_string(server_->port()) + "/**"};
    s.ca_file = server_->ca_file();
    auto client = HttpClient::start(s);
    ASSERT_TRUE(client.ok());
    plugin_.attach(std::move(client).value());
    slot_ = plugin_.slot();
  }

  Result<std::string> call(const std::string& command, json args) {
    Waiter<Result<std::string>> answer;
    slot_.commands.at(command)(CommandCall{command, std::move(args), "main", answer.callback()});
    auto got = answer.wait();
    return got ? std::move(*got) : Result<std::string>(make_error("no answer"));
  }

  static LoopbackHttps* server_;
  HttpPlugin plugin_;
  PluginSlot slot_;
};

LoopbackHttps* HttpPluginTest::server_ = nullptr;

TEST_F(HttpPluginTest, SpeaksTheFrontEndsShapes) {
  EXPECT_EQ(slot_.name, "http");
  auto id = call("fetch", {{"method", "POST"},
                           {"url", server_->url("/echo")},
                           // Built by hand: nlohmann would read a list of pairs as an object.
                           {"headers", json::array({json::array({"content-type", "application/json"}),
                                                    json::array({"x-tenant-id", "acme"})})},
                           {"data", {123, 125}}});
  ASSERT_TRUE(id.ok()) << id.error();
  const json request_id = json::parse(*id);
  ASSERT_TRUE(request_id.is_number_unsigned());

  auto sent = call("fetch_send", {{"requestId", request_id}});
  ASSERT_TRUE(sent.ok()) << sent.error();
  const json head = json::parse(*sent);
  EXPECT_EQ(head["status"], 200);
  EXPECT_EQ(head["statusText"], "OK");
  EXPECT_EQ(head["url"], server_->url("/echo"));
  ASSERT_TRUE(head["headers"].is_array());
  EXPECT_EQ(head["headers"][0].size(), 2u);
  ASSERT_TRUE(head["bodyId"].is_number_unsigned());

  std::string body;
  for (int i = 0; i < 100; ++i) {
    auto chunk = call("fetch_read_body", {{"bodyId", head["bodyId"]}});
    ASSERT_TRUE(chunk.ok()) << chunk.error();
    const json bytes = json::parse(*chunk);
    ASSERT_TRUE(bytes.is_array() && !bytes.empty());
    if (bytes.back() == 1) {
      EXPECT_EQ(bytes.size(), 1u);
      break;
    }
    ASSERT_EQ(bytes.back(), 0);
    for (size_t b = 0; b + 1 < bytes.size(); ++b) body.push_back(static_cast<char>(bytes[b].get<int>()));
  }
  const json echo = json::parse(body);
  EXPECT_EQ(echo["body"], "{}");
  EXPECT_EQ(echo["headers"]["x-tenant-id"], "acme");

  // Cancels answer null; an unknown id is an error.
  auto opened = call("fetch", {{"method", "GET"}, {"url", server_->url("/echo")}, {"headers", json::array()}});
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(call("fetch_cancel", {{"requestId", json::parse(*opened)}}).value(), "null");
  EXPECT_FALSE(call("fetch_cancel", {{"requestId", json::parse(*opened)}}).ok());
  EXPECT_FALSE(call("fetch_cancel_body", {{"bodyId", 987654}}).ok());
}

// The page's road: the body as Base64, opened and sent in one call, and a
// body that has come whole read in one call with its end.
TEST_F(HttpPluginTest, SendsAtOnceAndReadsBase64) {
  auto sent = call("fetch", {{"method", "PATCH"},
                             {"url", server_->url("/echo")},
                             {"headers", json::array({json::array({"content-type", "application/json"})})},
                             {"data", nullptr},
                             {"dataBase64", encode_base64("{\"a\":\"\xc3\xa9\"}")},
                             {"send", true}});
  ASSERT_TRUE(sent.ok()) << sent.error();
  const json head = json::parse(*sent);
  EXPECT_EQ(head["status"], 200);
  EXPECT_EQ(head["url"], server_->url("/echo"));
  ASSERT_TRUE(head["requestId"].is_number_unsigned());
  ASSERT_TRUE(head["bodyId"].is_number_unsigned());

  std::string body;
  bool ended = false;
  for (int i = 0; i < 100 && !ended; ++i) {
    auto piece = call("fetch_read_body", {{"bodyId", head["bodyId"]}, {"encoding", "base64"}});
    ASSERT_TRUE(piece.ok()) << piece.error();
    const json got = json::parse(*piece);
    ASSERT_TRUE(got["bytes"].is_string() && got["end"].is_boolean()) << *piece;
    const std::optional<std::string> bytes = decode_base64(got["bytes"].get<std::string>());
    ASSERT_TRUE(bytes.has_value());
    body += *bytes;
    ended = got["end"].get<bool>();
  }
  ASSERT_TRUE(ended);
  const json echo = json::parse(body);
  EXPECT_EQ(echo["method"], "PATCH");
  EXPECT_EQ(echo["body"], "{\"a\":\"\xc3\xa9\"}");
  // The body was let go with its end.
  EXPECT_FALSE(call("fetch_read_body", {{"bodyId", head["bodyId"]}, {"encoding", "base64"}}).ok());
  // Sent already: there is nothing left to send.
  EXPECT_FALSE(call("fetch_send", {{"requestId", head["requestId"]}}).ok());

  // Reading as it sends, the answer carries the body's first piece; a body
  // that came whole by then is done in that one call.
  auto read = call("fetch", {{"method", "GET"},
                             {"url", server_->url("/echo")},
                             {"headers", json::array()},
                             {"send", true},
                             {"read", "base64"}});
  ASSERT_TRUE(read.ok()) << read.error();
  const json with_piece = json::parse(*read);
  EXPECT_EQ(with_piece["status"], 200);
  ASSERT_TRUE(with_piece["piece"]["bytes"].is_string() && with_piece["piece"]["end"].is_boolean()) << *read;
  std::string read_body = decode_base64(with_piece["piece"]["bytes"].get<std::string>()).value_or("?");
  ended = with_piece["piece"]["end"].get<bool>();
  for (int i = 0; i < 100 && !ended; ++i) {
    auto piece = call("fetch_read_body", {{"bodyId", with_piece["bodyId"]}, {"encoding", "base64"}});
    ASSERT_TRUE(piece.ok()) << piece.error();
    const json got = json::parse(*piece);
    read_body += decode_base64(got["bytes"].get<std::string>()).value_or("?");
    ended = got["end"].get<bool>();
  }
  ASSERT_TRUE(ended);
  EXPECT_EQ(json::parse(read_body)["method"], "GET");

  // A status without a body carries no piece and does not wait for one.
  auto bodiless = call("fetch", {{"method", "GET"},
                                 {"url", server_->url("/status/204")},
                                 {"headers", json::array()},
                                 {"send", true},
                                 {"read", "base64"}});
  ASSERT_TRUE(bodiless.ok()) << bodiless.error();
  EXPECT_EQ(json::parse(*bodiless)["status"], 204);
  EXPECT_FALSE(json::parse(*bodiless).contains("piece"));
}

TEST_F(HttpPluginTest, RefusesMalformedArguments) {
  const std::string url = server_->url("/echo");
  struct Case {
    const char* command;
    json args;
    const char* error;
  };
  const Case cases[] = {
      {"fetch", {{"method", "GET"}}, "invalid args `url` for command `plugin:http|fetch`: missing field `url`"},
      {"fetch", {{"url", url}}, "invalid args `method` for command `plugin:http|fetch`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"headers", json::array({json::array({"a"})})}}, "invalid args `headers`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"headers", json::array({json::array({"a", 1})})}},
       "invalid args `headers`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"headers", {{"a", "b"}}}}, "invalid args `headers`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"data", {256}}}, "invalid args `data`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"data", "text"}}, "invalid args `data`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"dataBase64", "not base64!"}}, "invalid args `dataBase64`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"dataBase64", "aGk"}}, "invalid args `dataBase64`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"dataBase64", "aGk= "}}, "invalid args `dataBase64`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"dataBase64", json::array({1})}}, "invalid args `dataBase64`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"data", {1}}, {"dataBase64", "aGk="}}, "given together with `data`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"send", "yes"}}, "invalid args `send`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"read", "base64"}}, "invalid args `read`"},
      {"fetch", {{"method", "GET"}, {"url", url}, {"send", true}, {"read", "hex"}}, "invalid args `read`"},
      {"fetch", {{"method", "GET"}, {"url", "https://example.com/"}, {"send", true}}, "not allowed"},
      {"fetch", {{"method", "GET"}, {"url", "https://example.com/"}}, "not allowed"},
      {"fetch_send", {{"requestId", "1"}}, "invalid args `requestId` for command `plugin:http|fetch_send`"},
      {"fetch_send", json::object(), "missing field `requestId`"},
      {"fetch_read_body", {{"bodyId", -1}}, "invalid args `bodyId`"},
      {"fetch_read_body", {{"bodyId", 424242}}, "no body with id 424242"},
      {"fetch_read_body", {{"bodyId", 424242}, {"encoding", "base64"}}, "no body with id 424242"},
      {"fetch_read_body", {{"bodyId", 1}, {"encoding", "hex"}}, "invalid args `encoding`"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + c.args.dump());
    auto got = call(c.command, c.args);
    ASSERT_FALSE(got.ok());
    EXPECT_NE(got.error().find(c.error), std::string::npos) << got.error();
  }
}

TEST(HttpPlugin, RefusesCommandsWhileNotRunning) {
  HttpPlugin plugin;
  PluginSlot slot = plugin.slot();
  for (const char* command : {"fetch", "fetch_send", "fetch_read_body", "fetch_cancel", "fetch_cancel_body"}) {
    SCOPED_TRACE(command);
    std::optional<Result<std::string>> got;
    slot.commands.at(command)(CommandCall{command, json::object(), "main", [&](Result<std::string> r) { got = r; }});
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->ok());
  }
}

}  // namespace
}  // namespace corvane
