#include "platform/linux/net/curl_global.h"

#include <curl/curl.h>

#include <mutex>

namespace corvane {

Status ensure_curl_global() {
  static std::once_flag once;
  static CURLcode result = CURLE_OK;
  std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (result != CURLE_OK) return make_error(std::string("cannot set up libcurl: ") + curl_easy_strerror(result));
  return {};
}

}  // namespace corvane
