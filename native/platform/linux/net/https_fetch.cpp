#include "platform/linux/net/https_fetch.h"

#include <curl/curl.h>

#include <memory>

#include "platform/linux/net/curl_global.h"

namespace corvane {
namespace {

struct Transfer {
  CURL* easy = nullptr;
  const HttpsFetchOptions* options = nullptr;
  const HttpsFetchSink* sink = nullptr;
  bool started = false;
  std::optional<std::string> failure;  // why a callback ended the transfer
};

void start_once(Transfer& t) {
  if (t.started) return;
  t.started = true;
  curl_off_t length = -1;
  curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (t.sink->on_start) t.sink->on_start(length >= 0 ? std::optional<uint64_t>(length) : std::nullopt);
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) return n;  // an error page: read and dropped
  start_once(t);
  if (!t.sink->on_piece) return n;
  if (Status s = t.sink->on_piece(std::string_view(data, n)); !s) {
    t.failure = s.error();
    return 0;
  }
  return n;
}

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& t = *static_cast<Transfer*>(user);
  if (t.options->abandoned && t.options->abandoned()) {
    t.failure = "the transfer was abandoned";
    return 1;
  }
  return 0;
}

struct EasyFree {
  void operator()(CURL* e) const { curl_easy_cleanup(e); }
};

}  // namespace

Status https_get(const std::string& url, const HttpsFetchOptions& options, const HttpsFetchSink& sink) {
  if (Status s = ensure_curl_global(); !s) return s;
  std::unique_ptr<CURL, EasyFree> easy(curl_easy_init());
  if (!easy) return make_error("cannot set up libcurl");
  CURL* e = easy.get();
  Transfer t;
  t.easy = e;
  t.options = &options;
  t.sink = &sink;
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
  // A server that stops sending for a minute will not send the rest either.
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 60L);
  if (options.timeout_ms) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, *options.timeout_ms);
  if (options.ca_file) curl_easy_setopt(e, CURLOPT_CAINFO, options.ca_file->c_str());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &on_progress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);

  const CURLcode rc = curl_easy_perform(e);
  if (t.failure) return make_error(*t.failure);
  if (rc != CURLE_OK) return make_error(std::string(error[0] != '\0' ? error : curl_easy_strerror(rc)));
  long status = 0;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) return make_error("the server answered " + std::to_string(status));
  start_once(t);
  return {};
}

}  // namespace corvane
