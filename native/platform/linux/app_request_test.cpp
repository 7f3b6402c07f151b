#include "platform/linux/app_request.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/log.h"
#include "platform/linux/app_url.h"
#include "platform/linux/mime_types.h"

namespace corvane {
namespace {

std::string brotli(const std::string& input) {
  size_t size = BrotliEncoderMaxCompressedSize(input.size()) + 16;
  std::string out(size, '\0');
  EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, input.size(),
                                    reinterpret_cast<const uint8_t*>(input.data()), &size,
                                    reinterpret_cast<uint8_t*>(out.data())));
  out.resize(size);
  return out;
}

// A small packed front end, stored out of order as the table must not care.
class AppRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    add("/locales/en/common.json", R"({"hello":"Здравей"})");
    add("/index.html", "<!doctype html><title>Corvane</title>");
    add("/assets/index-abc.js", "console.log('[boot]')");
    add("/assets/my file.css", "body{}");
    add("/empty.txt", "");
    for (size_t i = 0; i < sources_.size(); ++i) {
      assets_.push_back(EmbeddedAsset{paths_[i], packed_[i], sources_[i].size()});
    }
    table_ = AssetTable(assets_);
  }

  void add(std::string path, std::string content) {
    paths_.push_back(std::move(path));
    packed_.push_back(brotli(content));
    sources_.push_back(std::move(content));
  }

  std::vector<std::string> paths_, packed_, sources_;
  std::vector<EmbeddedAsset> assets_;
  AssetTable table_;
};

TEST_F(AppRequestTest, ServesDecompressedFilesByPathWithTheirType) {
  struct Case {
    const char* uri;
    const char* body;
    const char* mime;
  };
  const Case cases[] = {
      {"corvane://app/index.html", "<!doctype html><title>Corvane</title>", "text/html"},
      {"corvane://app/", "<!doctype html><title>Corvane</title>", "text/html"},
      {"corvane://app", "<!doctype html><title>Corvane</title>", "text/html"},
      {"corvane://app/?window=dashboard", "<!doctype html><title>Corvane</title>", "text/html"},
      {"corvane://app/#/settings", "<!doctype html><title>Corvane</title>", "text/html"},
      {"corvane://app/assets/index-abc.js?v=2", "console.log('[boot]')", "text/javascript"},
      {"corvane://app/locales/en/common.json", R"({"hello":"Здравей"})", "application/json"},
      {"corvane://app/assets/my%20file.css", "body{}", "text/css"},
      {"corvane://app/empty.txt", "", "text/plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    AppResponse r = serve_app_request(table_, c.uri);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(r.mime, c.mime);
  }
}

TEST_F(AppRequestTest, AnswersNotFoundForMissingFilesAndOtherOrigins) {
  for (const char* uri : {"corvane://app/missing.js", "corvane://app/assets/", "corvane://app/INDEX.HTML",
                          "corvane://app/assets/index-abc.js/", "corvane://other/index.html",
                          "corvane://app.evil/index.html", "https://app/index.html", "corvane://app/%zz",
                          "corvane://app/index.html%00", "corvane://app/%2"}) {
    SCOPED_TRACE(uri);
    AppResponse r = serve_app_request(table_, uri);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.reason, "Not Found");
  }
}

TEST_F(AppRequestTest, ACorruptAssetIsAServerErrorNotGarbage) {
  const std::string junk = "not brotli at all";
  const EmbeddedAsset broken[] = {{"/index.html", junk, 100}, {"/short.js", packed_[2], 5}};
  AssetTable table(broken);
  std::vector<std::string> logged;
  LogSink previous = set_log_sink([&](std::string_view line) { logged.emplace_back(line); });
  EXPECT_EQ(serve_app_request(table, "corvane://app/").status, 500);
  // The stored size must match exactly: a truncated or padded file is corrupt.
  EXPECT_EQ(serve_app_request(table, "corvane://app/short.js").status, 500);
  set_log_sink(std::move(previous));
  EXPECT_EQ(logged, (std::vector<std::string>{"[shell] corrupt embedded asset: /index.html",
                                               "[shell] corrupt embedded asset: /short.js"}));
  EXPECT_FALSE(table.read("/nothing").ok());
  EXPECT_EQ(table.read("/nothing").error(), "not found: /nothing");
}

TEST(MimeTypes, ByExtensionIgnoringCase) {
  struct Case {
    const char* path;
    const char* mime;
  };
  const Case cases[] = {
      {"/index.html", "text/html"},         {"/a/b.MJS", "text/javascript"}, {"/x.css", "text/css"},
      {"/logo.svg", "image/svg+xml"},       {"/i/32x32.png", "image/png"},   {"/f.woff2", "font/woff2"},
      {"/favicon.ico", "image/x-icon"},     {"/m.wasm", "application/wasm"},
      {"/fonts/LiberationSans-Regular.ttf", "font/ttf"},
      {"/noext", "application/octet-stream"}, {"/dir.v1/file", "application/octet-stream"},
      {"/trailing.", "application/octet-stream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(mime_type_for(c.path), c.mime);
  }
}

TEST(AppUrl, OnlyOurOwnOriginCounts) {
  for (const char* uri : {"corvane://app", "corvane://app/", "corvane://app/?window=dashboard", "corvane://app#x"}) {
    EXPECT_TRUE(is_app_origin(uri)) << uri;
  }
  for (const char* uri : {"corvane://apps/", "corvane://app.evil.com/", "corvane://app:80/", "corvane://app@evil/",
                          "corvane://evil/app/", "https://app/", "CORVANE://APP/", "", "corvane:app/",
                          "about:blank"}) {
    EXPECT_FALSE(is_app_origin(uri)) << uri;
  }
}

TEST(AppUrl, PagesOfOtherProgramsOpenExternally) {
  for (const char* uri : {"https://example.com/", "http://x", "HTTPS://EXAMPLE.COM", "mailto:a@b.c", "tel:+3591"}) {
    EXPECT_TRUE(opens_externally(uri)) << uri;
  }
  for (const char* uri : {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,x", "corvane://app/",
                          "ftp://x", "httpx://y", "about:blank"}) {
    EXPECT_FALSE(opens_externally(uri)) << uri;
  }
}

}  // namespace
}  // namespace corvane
